#pragma once
// The application core: owns the CV document, its store and every operation. The host forwards
// each dispatch from the view here and sends the answer (a patch) back; work finished later is
// pushed as a patch of its own.
#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "export/annex_bytes.h"
#include "frame/patch.h"
#include "frame/preview_panel.h"
#include "state/json.h"
#include "state/persistence.h"
#include "state/store.h"

namespace cv {

class ExportRuns;

struct MediaReply {
  std::string mimeType;
  std::string bytes;
};

class AppCore : public QObject {
  Q_OBJECT
 public:
  // `dataDir` holds the store file and the diagnostic log; it is created when missing.
  explicit AppCore(const std::string& dataDir, QObject* parent = nullptr);
  ~AppCore() override;

  // Runs one operation: `payload` is {"fields": {...}, "args": {...}}. Returns the patch as JSON.
  std::string dispatch(const std::string& op, const std::string& payload);
  Patch run(const std::string& op, const Json& fields, const Json& args);

  // Bytes under app://localhost/media/…: the portrait and the annex images of the preview.
  std::optional<MediaReply> media(const std::string& path) const;

  void flush();  // final save, when the window closes

  Json& state() { return state_; }
  Store& store() { return store_; }
  Persistence& persistence() { return *persistence_; }
  PreviewSheet& preview() { return preview_; }
  ExportRuns& exports() { return *exports_; }
  // How an export working on `snapshot` reads annex bytes (called from worker threads).
  AnnexBytes annexBytes(std::shared_ptr<const Json> snapshot) const;
  const Store::OpenResult& storeOpenResult() const { return storeOpen_; }
  std::string storePath() const { return storePath_; }

 signals:
  void patchPushed(const QString& patchJson);

 private:
  Json state_;
  Store store_;
  Store::OpenResult storeOpen_;
  std::string storePath_;
  std::unique_ptr<Persistence> persistence_;
  PreviewSheet preview_;
  std::unique_ptr<ExportRuns> exports_;  // last: destroyed first, after its exports finished
};

}  // namespace cv

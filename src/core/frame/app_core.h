#pragma once
// The application core: owns the CV document, its stores and every operation. The host forwards
// each dispatch from the view here and sends the answer (a patch) back; work finished later is
// pushed as a patch of its own.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/annex_bytes.h"
#include "frame/operations.h"
#include "frame/panel_views.h"
#include "frame/patch.h"
#include "frame/preview_panel.h"
#include "state/annex_store.h"
#include "state/json.h"
#include "state/persistence.h"
#include "state/store.h"

namespace cv {

class ExportRuns;
class PdfRenders;

struct MediaReply {
  std::string mimeType;
  std::string bytes;
  std::string filePath;  // when set, the reply is this file's content (read by the host)
};

class AppCore : public QObject {
  Q_OBJECT
 public:
  // `dataDir` holds the stores and the diagnostic log; it is created when missing.
  explicit AppCore(const std::string& dataDir, QObject* parent = nullptr);
  ~AppCore() override;

  // Runs one operation: `payload` is {"fields": {...}, "args": {...}}. Returns the patch as JSON.
  std::string dispatch(const std::string& op, const std::string& payload);
  Patch run(const std::string& op, const Json& fields, const Json& args);
  // Runs work that finished later (an import, a file choice) as an operation without form fields
  // and pushes its patch to the view.
  void push(const std::function<void(OpContext&)>& fn);
  // The same from any thread (work done on a worker): `fn` runs on the interface thread, later;
  // it is dropped when the core is gone by then.
  void pushLater(std::function<void(OpContext&)> fn);

  // Bytes under app://localhost/media/…: the portrait, the annex images of the preview and the
  // picture being framed.
  std::optional<MediaReply> media(const std::string& path) const;
  // The bytes of one annex, by its record's id; nothing when it has none. Safe from any thread
  // (the exports read annexes this way, one at a time).
  std::optional<AnnexContent> readAnnex(const std::string& id) const { return annexes_->read(id); }

  // File choosers: the core says which one it opened; the host takes that name when the page asks
  // for files (empty when the core opened none) and hands the chosen paths back.
  void expectFiles(const std::string& chooser) { expectedChooser_ = chooser; }
  std::string takeExpectedChooser() { return std::exchange(expectedChooser_, std::string()); }
  void filesChosen(const std::string& chooser, const std::vector<std::string>& paths);

  // The picture chosen for the portrait, served under a fresh URL while it is being framed.
  std::string showChosenPhoto(const std::string& path);
  void dropChosenPhoto() { chosenPhotoPath_.clear(), chosenPhotoToken_.clear(); }

  // Gives every attachment record of the document just loaded (or imported) its content version
  // from the annex store, and moves the data URLs it may carry into the store. Bytes of annexes
  // that leave the document are deleted once a document without them is written.
  void bindAnnexContents();
  // Puts a document read from a data file (annex records without data URLs, their bytes already
  // in the annex store) in place of the one in memory. The bytes of the replaced document go once
  // a document that no longer names them is written.
  void replaceDocument(Json document);

  void flush();  // final save, when the window closes

  Json& state() { return state_; }
  Store& store() { return store_; }
  AnnexStore& annexes() { return *annexes_; }
  Persistence& persistence() { return *persistence_; }
  PreviewSheet& preview() { return preview_; }
  PanelViews& views() { return views_; }
  ExportRuns& exports() { return *exports_; }
  PdfRenders& pdfRenders() { return *pdfRenders_; }
  // How an export working on `snapshot` reads annex bytes (called from worker threads).
  AnnexBytes annexBytes(std::shared_ptr<const Json> snapshot) const;
  const Store::OpenResult& storeOpenResult() const { return storeOpen_; }
  std::string storePath() const { return storePath_; }
  std::string annexStorePath() const { return annexStorePath_; }

 signals:
  void patchPushed(const QString& patchJson);

 private:
  Json state_;
  Store store_;
  Store::OpenResult storeOpen_;
  std::string storePath_, annexStorePath_;
  std::unique_ptr<AnnexStore> annexes_;
  std::unique_ptr<Persistence> persistence_;
  void markAnnexVersions();
  PreviewSheet preview_;
  PanelViews views_;
  std::unique_ptr<PdfRenders> pdfRenders_;
  std::unique_ptr<ExportRuns> exports_;  // last: destroyed first, after its exports finished
  std::string expectedChooser_;
  std::string chosenPhotoPath_, chosenPhotoToken_;
  std::set<std::string> savedAnnexIds_;  // the annexes the last document written names
};

// The ids of the document's attachment records.
std::set<std::string> attachmentIds(const Json& state);

}  // namespace cv

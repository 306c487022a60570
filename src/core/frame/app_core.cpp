#include "frame/app_core.h"

#include <QDir>

#include "compose/media_paths.h"
#include "export/export_runs.h"
#include "frame/operations.h"
#include "frame/static_fields.h"
#include "state/cv_state.h"
#include "state/data_url.h"
#include "state/diagnostic_log.h"

namespace cv {

AppCore::AppCore(const std::string& dataDir, QObject* parent) : QObject(parent), state_(emptyState()) {
  QDir().mkpath(QString::fromStdString(dataDir));
  setDiagnosticLogFile(dataDir + "/vernadil-cv-didactic.log");
  storePath_ = dataDir + "/vernadil-cv-didactic.sqlite";
  storeOpen_ = store_.open(storePath_);
  if (!storeOpen_.error.empty()) {
    logDiagnostic("Fișierul de date local nu a putut fi folosit (" + storeOpen_.error + ")" +
                  (storeOpen_.movedAside.empty() ? std::string()
                                                 : "; a fost mutat în " + storeOpen_.movedAside));
  }
  persistence_ = std::make_unique<Persistence>(store_, [this] { return stateSnapshot(state_, false); }, this);
  exports_ = std::make_unique<ExportRuns>();
}

AppCore::~AppCore() = default;

Patch AppCore::run(const std::string& op, const Json& fields, const Json& args) {
  Patch patch;
  for (const OpSpec& spec : operationTable()) {
    if (op != spec.name) continue;
    try {
      if (spec.readBack) readStaticFields(state_, fields);
      OpContext ctx{*this, state_, fields, args, patch};
      spec.fn(ctx);
    } catch (const std::exception& e) {
      // A record of an unexpected shape (an imported file) must not end the program.
      logDiagnostic("Operația " + op + " nu a putut fi încheiată: " + e.what());
      return Patch();
    }
    return patch;
  }
  logDiagnostic("Operație necunoscută: " + op);
  return patch;
}

std::string AppCore::dispatch(const std::string& op, const std::string& payload) {
  const Json parsed = Json::parse(payload, nullptr, false);
  const Json& fields = map(parsed, "fields");
  const Json& args = map(parsed, "args");
  return run(op, fields, args).dump();
}

std::optional<MediaReply> AppCore::media(const std::string& path) const {
  const std::string photo = text(map(state_, "profile"), "photo");
  if (!photo.empty() && path == photoMediaPath(photo)) {
    DecodedDataUrl d = decodeDataUrl(photo);
    return MediaReply{std::move(d.mimeType), std::move(d.bytes)};
  }
  for (const Json& a : list(state_, "attachments")) {
    const std::string dataUrl = text(a, "dataUrl");
    if (!dataUrl.empty() && path == annexMediaPath(text(a, "id"), dataUrl)) {
      DecodedDataUrl d = decodeDataUrl(dataUrl);
      return MediaReply{std::move(d.mimeType), std::move(d.bytes)};
    }
  }
  return std::nullopt;
}

AnnexBytes AppCore::annexBytes(std::shared_ptr<const Json> snapshot) const {
  // Annex bytes travel in the document for now, as the attachment records' data URLs.
  return [snapshot = std::move(snapshot)](const std::string& id) -> std::optional<std::string> {
    for (const Json& a : list(*snapshot, "attachments")) {
      if (text(a, "id") != id) continue;
      const auto url = a.find("dataUrl");
      if (url == a.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) return std::nullopt;
      return decodeDataUrl(url->get_ref<const std::string&>()).bytes;
    }
    return std::nullopt;
  };
}

void AppCore::flush() { persistence_->flush(); }

}  // namespace cv

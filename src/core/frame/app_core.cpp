/*
 * Runs operations against the one document in memory and answers with patches for the view.
 * dispatch parses a request and run finds its handler in the operation table, while push and
 * pushLater bring in work that started elsewhere and emit its patch as a signal. Annex bytes live
 * in their own store: the document's records keep an id and a content version, which media uses to
 * resolve paths. After each save the ids written are compared with the previous ones to decide
 * when stored bytes can go.
 */
#include "frame/app_core.h"

#include <QDir>
#include <algorithm>
#include <QRandomGenerator>

#include "compose/media_paths.h"
#include "frame/export_runs.h"
#include "frame/pdf_renders.h"
#include "frame/operations.h"
#include "frame/static_fields.h"
#include "state/annex_file.h"
#include "state/cv_state.h"
#include "state/data_url.h"
#include "state/diagnostic_log.h"

namespace cv {

// The order matters: the folder must exist before the log and the stores are placed in it, and the
// log file is set before the store opens so that a failure to open can be recorded. Persistence
// comes after the store it writes to.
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
  annexStorePath_ = dataDir + "/vernadil-cv-didactic-annexes.sqlite";
  annexes_ = std::make_unique<AnnexStore>(annexStorePath_, this);
  persistence_ = std::make_unique<Persistence>(store_, [this] { return stateSnapshot(state_, false); }, this);
  exports_ = std::make_unique<ExportRuns>();
  pdfRenders_ = std::make_unique<PdfRenders>(dataDir + "/pdf-render");
  // When a written document names fewer annexes than the one written before it (a removal, a
  // replaced document), bytes named by neither it nor the document in memory can go.
  persistence_->setAfterSave([this](const Json& saved) {
    std::set<std::string> ids = attachmentIds(saved);
    // With {a, b} written before and {a} now, b counts as dropped and the cleanup runs; a save
    // that only adds ids leaves the annex store alone.
    const bool dropped = std::any_of(savedAnnexIds_.begin(), savedAnnexIds_.end(),
                                     [&](const std::string& id) { return !ids.count(id); });
    // Remembered before the merge below, so it holds the ids of the written document alone.
    savedAnnexIds_ = ids;
    if (!dropped) return;
    // The document in memory may already name annexes added since this save; without the merge
    // their bytes would be deleted.
    ids.merge(attachmentIds(state_));
    annexes_->keepOnly(std::move(ids));
  });
}

AppCore::~AppCore() = default;

Patch AppCore::run(const std::string& op, const Json& fields, const Json& args) {
  Patch patch;
  for (const OpSpec& spec : operationTable()) {
    if (op != spec.name) continue;
    try {
      // The form values go in first so that the handler works on what the view currently shows.
      if (spec.readBack) readStaticFields(state_, fields);
      OpContext ctx{*this, state_, fields, args, patch};
      spec.fn(ctx);
    } catch (const std::exception& e) {
      // A record of an unexpected shape (an imported file) must not end the program.
      logDiagnostic("Operația " + op + " nu a putut fi încheiată: " + e.what());
      // Whatever the handler had put in the patch is discarded, so the view gets an empty patch
      // instead of part of a redraw.
      return Patch();
    }
    return patch;
  }
  logDiagnostic("Operație necunoscută: " + op);
  return patch;
}

std::string AppCore::dispatch(const std::string& op, const std::string& payload) {
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  const Json parsed = Json::parse(payload, nullptr, false);
  const Json& fields = map(parsed, "fields");
  const Json& args = map(parsed, "args");
  return run(op, fields, args).dump();
}

// A queued call always goes through the event loop of this object's thread, even when made from
// that same thread. Qt removes calls still pending when the object is destroyed, which keeps the
// captured `this` valid.
void AppCore::pushLater(std::function<void(OpContext&)> fn) {
  QMetaObject::invokeMethod(this, [this, fn = std::move(fn)] { push(fn); }, Qt::QueuedConnection);
}

void AppCore::push(const std::function<void(OpContext&)>& fn) {
  Patch patch;
  const Json none = Json::object();
  try {
    OpContext ctx{*this, state_, none, none, patch};
    fn(ctx);
  } catch (const std::exception& e) {
    logDiagnostic(std::string("Lucrarea în fundal nu a putut fi încheiată: ") + e.what());
    return;
  }
  // Work that changed nothing visible sends no signal.
  if (!patch.empty()) emit patchPushed(QString::fromStdString(patch.dump()));
}

void AppCore::filesChosen(const std::string& chooser, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  for (const FileChoiceSpec& spec : fileChoiceTable()) {
    if (chooser == spec.chooser) push([&](OpContext& c) { spec.fn(c, paths); });
  }
}

// Each choice draws a new token of 16 characters, so the path differs from the previous one and
// the view cannot show a cached picture. media stops answering the old path as soon as the token
// is replaced.
std::string AppCore::showChosenPhoto(const std::string& path) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  chosenPhotoPath_ = path;
  chosenPhotoToken_.clear();
  for (int i = 0; i < 16; ++i) chosenPhotoToken_ += digits[QRandomGenerator::global()->bounded(36)];
  return chosenMediaPath(chosenPhotoToken_);
}

std::set<std::string> attachmentIds(const Json& state) {
  std::set<std::string> ids;
  for (const Json& a : list(state, "attachments")) {
    if (const std::string id = text(a, "id"); !id.empty()) ids.insert(id);
  }
  return ids;
}

void AppCore::bindAnnexContents() {
  Json& records = listRef(state_, "attachments");
  for (Json& a : records) {
    if (!a.is_object()) continue;
    auto url = a.find("dataUrl");
    if (url == a.end()) continue;
    const std::string id = text(a, "id");
    if (!url->is_string() || id.empty()) continue;  // no id to keep the bytes under
    // Decoded before the erase, because `url` points into the record and is invalid afterwards.
    DecodedDataUrl d = decodeDataUrl(url->get_ref<const std::string&>());
    a.erase(url);
    if (d.bytes.empty()) continue;
    const long long size = a.value("size", Json()).is_number() ? a["size"].get<long long>() : 0;
    annexes_->storeNow(id, StoredAttachment{{}, text(a, "name"), text(a, "type"), size, d.mimeType, {}}, d.bytes);
  }
  // The starting point for the comparison after the next save: a written document that lacks one
  // of these ids triggers the cleanup.
  savedAnnexIds_ = attachmentIds(state_);
  // Runs after the bytes are stored, so that annexes just moved out of their data URLs get a
  // version too.
  markAnnexVersions();
}

// Unlike bindAnnexContents, this leaves savedAnnexIds_ as it was, so the next save still notices
// the ids of the replaced document that are gone.
void AppCore::replaceDocument(Json document) {
  state_ = std::move(document);
  markAnnexVersions();
}

// Every record whose bytes the annex store holds carries their version; the others none.
void AppCore::markAnnexVersions() {
  const std::map<std::string, std::string> versions = annexes_->versions();
  for (Json& a : listRef(state_, "attachments")) {
    if (!a.is_object()) continue;
    auto it = versions.find(text(a, "id"));
    if (it != versions.end()) {
      a[CONTENT_VERSION_KEY] = it->second;
    } else {
      a.erase(CONTENT_VERSION_KEY);
    }
  }
}

std::optional<MediaReply> AppCore::media(const std::string& path) const {
  const std::string photo = text(map(state_, "profile"), "photo");
  if (!photo.empty() && path == photoMediaPath(photo)) {
    DecodedDataUrl d = decodeDataUrl(photo);
    return MediaReply{std::move(d.mimeType), std::move(d.bytes), {}};
  }
  // The token is empty when no picture is being framed. The reply then carries a file path and no
  // bytes, leaving the reading to the host.
  if (!chosenPhotoToken_.empty() && path == chosenMediaPath(chosenPhotoToken_)) {
    return MediaReply{fileMimeType(chosenPhotoPath_), {}, chosenPhotoPath_};
  }
  for (const Json& a : list(state_, "attachments")) {
    const std::string version = text(a, CONTENT_VERSION_KEY);
    const std::string id = text(a, "id");
    // The path includes the version, so one made for earlier content of the same annex no longer
    // matches.
    if (version.empty() || path != annexMediaPath(id, version)) continue;
    std::optional<AnnexContent> content = annexes_->read(id);
    if (!content) return std::nullopt;
    return MediaReply{std::move(content->mimeType), std::move(content->bytes), {}};
  }
  return std::nullopt;
}

AnnexBytes AppCore::annexBytes(std::shared_ptr<const Json> snapshot) const {
  // The bytes of the annexes the snapshot names, read from the annex store one at a time (the
  // store's reads are safe from the export's worker threads).
  return [this, snapshot = std::move(snapshot)](const std::string& id) -> std::optional<std::string> {
    const Json& records = list(*snapshot, "attachments");
    // Only ids named by the snapshot are served, even if the store holds others. The function
    // shares ownership of the snapshot but captures the core by plain pointer, so it must not be
    // called after the core is gone.
    const bool named = std::any_of(records.begin(), records.end(), [&](const Json& a) { return text(a, "id") == id; });
    if (!named) return std::nullopt;
    std::optional<AnnexContent> content = readAnnex(id);
    if (!content) return std::nullopt;
    return std::move(content->bytes);
  };
}

void AppCore::flush() { persistence_->flush(); }

}  // namespace cv

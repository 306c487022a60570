/*
 * Turns a document into a compressed, dated record in the store and back. Keeping copies the
 * document on the caller's thread; a queued job then serializes, compresses, stores and prunes,
 * and posts the annex ids read back from the store to this object's thread. Listing and reading
 * first wait for that queue, so they see versions kept just before. The time of the last keep,
 * seeded from the store, spaces out the editing versions.
 */
#include "runtime/document_versions.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>

#include "base/diagnostic_log.h"
#include "state/annex_records.h"
#include "state/cv_state.h"

namespace cv {

namespace {

std::string annexList(const Json& document) {
  Json ids = Json::array();
  for (const std::string& id : cv::annexIds(document)) ids.push_back(id);
  return dumpJson(ids);
}

// The annex ids the stored versions name; `newest` is raised to the newest version's time.
std::set<std::string> storedAnnexIds(Store& store, long long* newest) {
  std::set<std::string> out;
  std::string error;
  const auto versions = store.versions(&error);
  if (!versions) {
    if (!error.empty()) logDiagnostic("Versiunile anterioare nu au putut fi citite: " + error);
    return out;
  }
  // Counts on the store listing the newest version first; the maximum never lowers a later time
  // already held.
  if (!versions->empty()) *newest = std::max(*newest, versions->front().created);
  for (const StoredVersion& v : *versions) {
    const Json ids = parseJson(v.annexes);
    for (const Json& id : ids.is_array() ? ids : Json::array()) {
      if (id.is_string()) out.insert(id.get<std::string>());
    }
  }
  return out;
}

}  // namespace

DocumentVersions::DocumentVersions(Store& store, Persistence& persistence, QObject* parent)
    : QObject(parent), store_(store), persistence_(persistence) {}

void DocumentVersions::readStored() { annexIds_ = storedAnnexIds(store_, &lastKept_); }

DocumentVersions::~DocumentVersions() { persistence_.waitWritten(); }

void DocumentVersions::keep(const Json& document, const std::string& description) {
  lastKept_ = QDateTime::currentSecsSinceEpoch();
  const std::set<std::string> ids = cv::annexIds(document);
  // Added at once, since the store names this version's annexes only after the queued write.
  annexIds_.insert(ids.begin(), ids.end());
  // The copy is made here; its text, compressing and writing happen on the store's writer.
  auto copy = std::make_shared<const Json>(stateSnapshot(document, false));
  StoredVersion v{0, QDateTime::currentSecsSinceEpoch(), description, annexList(document)};
  persistence_.enqueue([this, copy, v] {
    const std::string text = dumpJson(*copy);
    // fromRawData shares the bytes of `text` without copying them, so `text` has to outlive the
    // call.
    const QByteArray packed = qCompress(QByteArray::fromRawData(text.data(), qsizetype(text.size())), 6);
    std::string error;
    const long long oldest = v.created - std::chrono::duration_cast<std::chrono::seconds>(MAX_VERSION_AGE).count();
    // Pruning runs only after a successful write, so a failed one drops no older version.
    if (!store_.putVersion(v, std::string_view(packed.constData(), size_t(packed.size())), &error) ||
        !store_.pruneVersions(MAX_VERSIONS, oldest, &error)) {
      logDiagnostic("Versiunea anterioară a documentului nu a putut fi păstrată: " + error);
      return;
    }
    // The ids are read here, on the writer, after the prune; the window only takes the result.
    long long newest = 0;
    auto ids = std::make_shared<std::set<std::string>>(storedAnnexIds(store_, &newest));
    // Queued, so `annexIds_` is replaced on this object's thread and not on the writer.
    QMetaObject::invokeMethod(this, [this, ids] {
      annexIds_ = std::move(*ids);
      if (afterPrune_) afterPrune_();
    }, Qt::QueuedConnection);
  });
}

void DocumentVersions::keepWhileEditing(const Json& document) {
  const long long every = std::chrono::duration_cast<std::chrono::seconds>(EDITING_VERSION_EVERY).count();
  // Five minutes are 300 seconds: 299 after the last keep returns, 300 keeps. With nothing kept or
  // stored, `lastKept_` is 0 and the first call keeps.
  if (QDateTime::currentSecsSinceEpoch() - lastKept_ < every) return;
  keep(document, "editare");
}

std::vector<VersionEntry> DocumentVersions::list() const {
  persistence_.waitWritten();  // the versions asked for so far are in the store
  std::vector<VersionEntry> out;
  std::string error;
  if (const auto versions = store_.versions(&error)) {
    for (const StoredVersion& v : *versions) out.push_back({v.id, v.created, v.description});
  }
  return out;
}

std::optional<Json> DocumentVersions::read(long long id) const {
  persistence_.waitWritten();
  std::string error;
  const std::optional<std::string> packed = store_.versionDocument(id, &error);
  if (!packed) return std::nullopt;
  // Damaged data unpacks to an empty array; whatever does not parse to an object yields nothing.
  const QByteArray text = qUncompress(QByteArray::fromRawData(packed->data(), qsizetype(packed->size())));
  Json document = parseJson(std::string_view(text.constData(), size_t(text.size())));
  if (!document.is_object()) return std::nullopt;
  return normalizeState(std::move(document));
}

}  // namespace cv

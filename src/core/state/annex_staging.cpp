/*
 * Gathers the annexes of a data file while it is read, then makes them current or undoes them. An
 * instance starts from a snapshot of the stored index, and put() compares each annex with it to
 * decide where the bytes go. commit() follows a complete reading; rollback() follows a failed
 * reading or a failed commit.
 */
#include "state/annex_staging.h"

#include <QMutexLocker>

#include "base/diagnostic_log.h"
#include "state/annex_file.h"

namespace cv {

AnnexStaging::AnnexStaging(AnnexStore& store, Store& db) : store_(store), db_(db) {
  std::string error;
  if (db_.isOpen()) {
    if (auto index = db_.annexIndex(&error)) {
      for (StoredAnnexInfo& a : *index) stored_.emplace(a.id, std::move(a));
    }
  }
  QMutexLocker lock(&store_.memoryMutex_);
  // Memory entries override the file's index, and length -1 matches no real size, so put() never
  // takes such an annex as already stored.
  for (const auto& [id, kept] : store_.memory_) stored_[id] = StoredAnnexInfo{id, -1, kept.content.mimeType, {}};
}

bool AnnexStaging::stopping() const { return store_.stopping_; }

bool AnnexStaging::put(const std::string& id, const StoredAnnex& record, std::string_view bytes) {
  StoredAnnex row = record;
  row.version = bytesVersion(bytes);
  ids_.insert(id);
  if (!db_.isOpen()) {
    memory_[id] = {AnnexContent{row.mime.empty() ? row.type : row.mime, std::string(bytes)}, row.version};
    return true;
  }
  std::string error;
  auto held = stored_.find(id);
  // An unknown id is written in place, since that overwrites nothing stored and rollback() can
  // remove it.
  if (added_.count(id) || held == stored_.end()) {
    if (!db_.putAnnex(id, row, bytes, &error)) {
      logDiagnostic(std::string(kAnnexStoreFailed) + " (" + record.name + "): " + error);
      lastError_ = error;
      return false;
    }
    added_.insert(id);
    return true;
  }
  if (held->second.length == static_cast<long long>(bytes.size()) && held->second.version == row.version &&
      held->second.mime == row.mime) {
    // Equal length, version and MIME type are only a hint, because bytesVersion() samples long
    // data; the stored bytes decide.
    const std::optional<StoredAnnex> same = db_.annex(id, &error);
    if (same && same->bytes == bytes) return true;  // already stored as they are
  }
  if (!db_.putAnnex(id, row, bytes, &error, AnnexTable::Incoming)) {
    logDiagnostic(std::string(kAnnexStoreFailed) + " (" + record.name + "): " + error);
    lastError_ = error;
    return false;
  }
  replaced_.insert(id);
  return true;
}

bool AnnexStaging::commit(std::string* error) {
  if (!replaced_.empty() && !db_.swapInIncoming(error)) return false;
  QMutexLocker lock(&store_.memoryMutex_);
  for (const std::string& id : ids_) {
    // read() looks in memory first, so a copy left there would hide the bytes just committed.
    if (added_.count(id) || replaced_.count(id)) store_.memory_.erase(id);
  }
  for (auto& [id, kept] : memory_) store_.memory_[id] = AnnexStore::Kept{std::move(kept.first), kept.second};
  store_.staged_ = ids_;
  return true;
}

void AnnexStaging::rollback() {
  if (!db_.isOpen()) return;
  std::string error;
  bool ok = db_.clearIncoming(&error);
  for (auto id = added_.begin(); ok && id != added_.end(); ++id) ok = db_.removeAnnex(*id, &error);
  if (!ok) logDiagnostic("Anexele unui fișier de date neimportat nu au putut fi șterse: " + error);
  db_.releaseFreePages();
}

}  // namespace cv

/*
 * Keeps annex bytes in a file, and in memory when the file refuses them or cannot be opened.
 * Imports, deletions and retries run in order on the worker's connection through onWorker(), while
 * read() opens its own and storeNow() writes on its caller's thread. The memory map is shared
 * under a mutex and wins over the file on reading. Results come back to the object's thread as
 * queued calls, and a generation counter discards import results that arrive after a cancel.
 */
#include "state/annex_store.h"

#include <QFile>
#include <QFileInfo>

#include "base/diagnostic_log.h"
#include "base/serial_worker.h"
#include "state/annex_file.h"
#include "state/annex_staging.h"
#include "state/persistence.h"

namespace cv {

namespace {

constexpr const char* kReadFailed = "Anexele salvate nu au putut fi reîncărcate";
constexpr const char* kDeletionsHeld =
    "Anexele neutilizate nu se șterg cât timp un fișier de date deteriorat este păstrat în dosarul de date.";

}  // namespace

AnnexStore::AnnexStore(const std::string& path, QObject* parent) : QObject(parent), path_(path) {
  // Until this ends, opened_, db_ and onDisk_ belong to the opening thread; other code must wait
  // on opening_ first, as onDisk() does.
  opening_ = std::async(std::launch::async, [this] {
    opened_ = db_.open(path_, StoreLayout::Annexes);
    onDisk_ = opened_.ok && !opened_.inMemory;
    // Rows set aside by a data file whose reading was cut short.
    if (onDisk_) db_.clearIncoming();
    if (!opened_.error.empty()) {
      logDiagnostic(std::string(kReadFailed) + ": " + opened_.error +
                    (opened_.movedAside.empty() ? std::string() : "; fișierul a fost mutat în " + opened_.movedAside));
    }
  }).share();
  worker_ = std::make_unique<SerialWorker>(SerialWorker::AtStop::Drop, SerialWorker::Priority::Background);
  retry_.setSingleShot(true);
  retry_.setInterval(SAVE_RETRY_MS);
  // The timer only posts a job. Being single-shot, it fires again only when keepUnwritten() or a
  // round that left bytes behind starts it.
  connect(&retry_, &QTimer::timeout, this, [this] { onWorker([this](Store&) { retryUnwritten(); }); });
}

// A closed connection is tried again before each job. The job runs even when that fails, so it
// must check isOpen() itself before using the database.
void AnnexStore::onWorker(std::function<void(Store&)> job) {
  worker_->post([this, job = std::move(job)] {
    if (!workerDb_.isOpen() && onDisk()) {
      std::string error;
      if (!workerDb_.connect(path_, false, &error)) logDiagnostic(std::string(kAnnexStoreFailed) + ": " + error);
    }
    rewriteOnWorker();
    job(workerDb_);
  });
}

void AnnexStore::rewriteIfMoved() {
  onWorker([](Store&) {});
}

void AnnexStore::rewriteOnWorker() {
  if (!workerDb_.isOpen() || workerDb_.atItsPath()) return;
  std::string error;
  logDiagnostic("Fișierul anexelor nu mai este în dosarul de date; se scrie din nou.");
  if (!workerDb_.rewriteAtItsPath(&error)) {
    logDiagnostic(std::string(kAnnexStoreFailed) + ": " + error);
    return;
  }
  // db_ and rewriteReport_ are used on the object's thread, so the reconnection is queued there.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // This thread's connection follows the file to its new place.
        std::string error;
        if (!db_.atItsPath() && !db_.connect(path_, false, &error)) logDiagnostic(std::string(kReadFailed) + ": " + error);
        if (rewriteReport_) rewriteReport_();
      },
      Qt::QueuedConnection);
}

// Waits for the opening thread first, since it writes to members. Both flags are set before the
// worker goes, so that the job in hand sees them and stops at its next check.
AnnexStore::~AnnexStore() {
  opening_.wait();
  ++generation_;
  stopping_ = true;
  worker_.reset();
}

std::map<std::string, std::string> AnnexStore::versions() const {
  std::map<std::string, std::string> out;
  if (onDisk()) {
    std::string error;
    if (auto index = db_.annexIndex(&error)) {
      for (StoredAnnexInfo& a : *index) {
        // A row without a version gets a substitute from its id and length: id "a1" with 2048
        // bytes hashes "a1:2048", the same on each call.
        std::string version = a.version.empty() ? bytesVersion(a.id + ':' + std::to_string(a.length)) : a.version;
        out.emplace(std::move(a.id), std::move(version));
      }
    } else {
      logDiagnostic(std::string(kReadFailed) + ": " + error);
    }
  }
  QMutexLocker lock(&memoryMutex_);
  for (const auto& [id, kept] : memory_) out[id] = kept.version;
  return out;
}

std::optional<AnnexContent> AnnexStore::read(const std::string& id) const {
  {
    QMutexLocker lock(&memoryMutex_);
    auto it = memory_.find(id);
    if (it != memory_.end()) return it->second.content;
  }
  if (!onDisk()) return std::nullopt;
  // A connection of its own: readers on other threads never share one, and a reader never waits
  // for the worker's write in progress.
  Store reader;
  std::string error;
  std::optional<StoredAnnex> a;
  if (reader.connect(path_, true, &error)) a = reader.annex(id, &error);
  if (!error.empty()) logDiagnostic(std::string(kReadFailed) + ": " + error);
  if (!a) return std::nullopt;
  return AnnexContent{a->mime.empty() ? std::move(a->type) : std::move(a->mime), std::move(a->bytes)};
}

void AnnexStore::keepInMemory(const std::string& id, AnnexContent content, const std::string& version) {
  QMutexLocker lock(&memoryMutex_);
  memory_[id] = Kept{std::move(content), version, std::nullopt};
}

void AnnexStore::deliver(unsigned long long generation, std::function<void()> fn) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, fn = std::move(fn)] {
        // Compared when the call runs, not when it is queued, so a cancel in between still drops
        // results already waiting in the event loop.
        if (generation == generation_) fn();
      },
      Qt::QueuedConnection);
}

// The outcome starts as Unreadable, so a plain early return reports a missing file or a failed
// read. Stored is set before the write, because bytes the database refuses are still kept in
// memory.
AnnexImportResult AnnexStore::importOne(Store& db, const ChosenAnnex& file, size_t index) {
  AnnexImportResult r;
  r.index = index;
  const QString path = QString::fromStdString(file.path);
  const QFileInfo info(path);
  if (!info.isFile()) return r;
  r.size = info.size();
  if (r.size > MAX_FILE_BYTES) {
    r.outcome = AnnexImportResult::Outcome::TooLarge;
    return r;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return r;
  // One byte beyond the limit is asked for, so a file that grew shows up as MAX_FILE_BYTES + 1
  // without being read whole.
  QByteArray bytes = f.read(MAX_FILE_BYTES + 1);
  if (f.error() != QFileDevice::NoError) return r;
  r.size = bytes.size();
  if (r.size > MAX_FILE_BYTES) {  // it grew since it was chosen
    r.outcome = AnnexImportResult::Outcome::TooLarge;
    return r;
  }
  std::string mime = file.type;
  if (isImageType(file.type)) {
    OptimizedImage image = optimizeImage(bytes, file.type);
    if (!image.refused.empty()) {
      r.outcome = AnnexImportResult::Outcome::Refused;
      r.reason = std::move(image.refused);
      return r;
    }
    // r.size stays the size of the file as read: a picture of 4,000,000 bytes reduced to 600,000
    // is recorded as 4,000,000, with the MIME type and version of the reduced bytes.
    bytes = std::move(image.bytes);
    mime = std::move(image.mimeType);
    // Only a picture that decodes becomes an annex: anything else would be an empty page.
    r.reason = pictureNotDecoded(bytes, file.type);
    if (!r.reason.empty()) {
      r.outcome = AnnexImportResult::Outcome::Refused;
      return r;
    }
  }
  const std::string_view view(bytes.constData(), size_t(bytes.size()));
  r.version = bytesVersion(view);
  r.outcome = AnnexImportResult::Outcome::Stored;
  const StoredAnnex record{{}, file.name, file.type, r.size, mime, r.version};
  // This text stands when the database is closed, since && then skips putAnnex() and nothing
  // replaces it.
  std::string error = "baza de date a anexelor nu este disponibilă";
  if (db.isOpen() && db.putAnnex(file.id, record, view, &error)) return r;
  logDiagnostic(std::string(kAnnexStoreFailed) + " (" + file.name + "): " + error);
  if (onDisk()) {
    r.onDisk = false;
    r.error = error;
    keepUnwritten(file.id, record, view);
  } else {
    keepInMemory(file.id, AnnexContent{mime, std::string(view)}, r.version);
  }
  return r;
}

// Call it on the object's thread, which owns pending_. The ids enter it before the job is queued,
// so a keepOnly() called meanwhile spares bytes the document does not name yet. An empty list
// still leads to done().
void AnnexStore::importFiles(std::vector<ChosenAnnex> files, AnnexImportCallbacks callbacks) {
  const unsigned long long generation = generation_;
  std::vector<std::string> ids;
  for (const ChosenAnnex& f : files) {
    pending_.insert(f.id);
    ids.push_back(f.id);
  }
  auto cb = std::make_shared<AnnexImportCallbacks>(std::move(callbacks));
  auto job = [this, files = std::move(files), ids = std::move(ids), cb, generation](Store& db) {
    for (size_t i = 0; i < files.size(); ++i) {
      if (generation != generation_) return;
      deliver(generation, [cb, i] {
        if (cb->starting) cb->starting(i);
      });
      const AnnexImportResult r = importOne(db, files[i], i);
      deliver(generation, [cb, r] {
        if (cb->finished) cb->finished(r);
      });
    }
    deliver(generation, [this, cb, ids] {
      for (const std::string& id : ids) pending_.erase(id);
      if (cb->done) cb->done();
    });
  };
  onWorker(std::move(job));
}

std::string AnnexStore::storeNow(const std::string& id, const StoredAnnex& record, std::string_view bytes) {
  const std::string version = bytesVersion(bytes);
  StoredAnnex stored = record;
  stored.version = version;
  std::string error = "baza de date a anexelor nu este disponibilă";
  if (onDisk() && db_.putAnnex(id, stored, bytes, &error)) {
    // An older memory copy must go now: read() would return it instead of these bytes, and a retry
    // would write it over them.
    QMutexLocker lock(&memoryMutex_);
    memory_.erase(id);
    return version;
  }
  logDiagnostic(std::string(kAnnexStoreFailed) + " (" + record.name + "): " + error);
  if (onDisk()) {
    keepUnwritten(id, stored, bytes);
  } else {
    keepInMemory(id, AnnexContent{record.mime.empty() ? record.type : record.mime, std::string(bytes)}, version);
  }
  return version;
}

// Clearing pending_ also ends the protection of these ids: the next keepOnly() may delete bytes
// the cancelled imports have already written.
void AnnexStore::cancelImports() {
  ++generation_;
  pending_.clear();
}

void AnnexStore::importStaged(std::function<bool(AnnexStaging&)> read, std::function<void(StagedImport)> done) {
  const unsigned long long generation = generation_;
  onWorker([this, read = std::move(read), done = std::move(done), generation](Store& db) {
    AnnexStaging staging(*this, db);
    bool ok = !stopping_ && read(staging);
    std::string error;
    if (ok && !stopping_ && !staging.commit(&error)) {
      logDiagnostic(std::string(kAnnexStoreFailed) + ": " + error);
      ok = false;
    }
    if (!ok && !stopping_) staging.rollback();  // when closing, the next start clears them
    // Posted directly, because deliver() would drop the call after a cancel; done must run then
    // too, with Abandoned whatever ok says.
    QMetaObject::invokeMethod(
        this,
        [this, done, ok, generation] {
          done(generation != generation_ ? StagedImport::Abandoned : ok ? StagedImport::Imported : StagedImport::Failed);
        },
        Qt::QueuedConnection);
  });
}

void AnnexStore::releaseStaged() {
  // Goes through the queue so that keepOnly() jobs posted earlier, whose ids may lack the new
  // annexes, still find them in staged_.
  onWorker([this](Store&) {
    QMutexLocker lock(&memoryMutex_);
    staged_.clear();
  });
}

void AnnexStore::clear() {
  if (deletionsHeld_) {
    logDiagnostic(kDeletionsHeld);
    return;
  }
  onWorker([this](Store& db) {
    {
      QMutexLocker lock(&memoryMutex_);
      memory_.clear();
      staged_.clear();
    }
    std::string error;
    if (!db.isOpen()) return;
    if (db.clearAnnexes(&error)) {
      db.releaseFreePages();
    } else {
      logDiagnostic("Anexele salvate nu au putut fi șterse: " + error);
    }
  });
}

void AnnexStore::keepOnly(std::set<std::string> ids) {
  if (deletionsHeld_) {
    logDiagnostic(kDeletionsHeld);
    return;
  }
  // pending_ is read here, on its own thread; staged_ is read inside the job, since a data file
  // queued earlier fills it there. With ids {a}, pending {b}, staged {c} and rows a, b, c, d, only
  // d is deleted.
  ids.insert(pending_.begin(), pending_.end());
  onWorker([this, ids = std::move(ids)](Store& db) mutable {
    {
      QMutexLocker lock(&memoryMutex_);
      ids.insert(staged_.begin(), staged_.end());
      std::erase_if(memory_, [&](const auto& entry) { return !ids.count(entry.first); });
    }
    if (!db.isOpen()) return;
    std::string error;
    const auto index = db.annexIndex(&error);
    bool removed = false;
    // An index that could not be read counts as empty, so an error deletes nothing.
    for (const StoredAnnexInfo& a : index ? *index : std::vector<StoredAnnexInfo>()) {
      if (ids.count(a.id)) continue;
      if (stopping_) return;
      if (!db.removeAnnex(a.id, &error)) break;
      removed = true;
    }
    if (!error.empty()) logDiagnostic("Anexele neutilizate nu au putut fi șterse: " + error);
    if (removed) db.releaseFreePages();
  });
}

void AnnexStore::waitIdle() { worker_->waitIdle(); }

std::set<std::string> AnnexStore::unsaved() const {
  std::set<std::string> ids;
  QMutexLocker lock(&memoryMutex_);
  for (const auto& [id, kept] : memory_) {
    if (kept.unwritten) ids.insert(id);
  }
  return ids;
}

void AnnexStore::keepUnwritten(const std::string& id, const StoredAnnex& record, std::string_view bytes) {
  {
    QMutexLocker lock(&memoryMutex_);
    memory_[id] = Kept{AnnexContent{record.mime.empty() ? record.type : record.mime, std::string(bytes)},
                       record.version, record};
  }
  // The worker gets here too, but a QTimer must be started on its own thread, hence the queued
  // call. Starting a running timer restarts its interval, so refusals in quick succession share
  // one retry.
  QMetaObject::invokeMethod(this, [this] { retry_.start(); }, Qt::QueuedConnection);
}

// Each turn searches the map from the start, since it may change while the lock is free, and
// `written` keeps an id from being taken twice. Bytes replaced during their own write wait for the
// retry that their keepUnwritten() call starts.
void AnnexStore::retryUnwritten() {
  std::vector<std::string> written;
  bool left = false;
  std::string error;
  for (;;) {
    // One at a time, the lock released while the bytes are written.
    std::optional<std::pair<std::string, Kept>> next;
    {
      QMutexLocker lock(&memoryMutex_);
      for (const auto& [id, kept] : memory_) {
        if (kept.unwritten && std::find(written.begin(), written.end(), id) == written.end()) {
          next.emplace(id, kept);
          break;
        }
      }
    }
    if (!next) break;
    const auto& [id, kept] = *next;
    // The first refusal ends the round: with a, b and c waiting and b refused, a is reported as
    // saved, while b and c are tried again after SAVE_RETRY_MS.
    if (!workerDb_.isOpen() || !workerDb_.putAnnex(id, *kept.unwritten, kept.content.bytes, &error)) {
      left = true;
      break;
    }
    written.push_back(id);
    QMutexLocker lock(&memoryMutex_);
    // Unless deleted or replaced meanwhile, the bytes now live in the file only.
    auto it = memory_.find(id);
    if (it != memory_.end() && it->second.version == kept.version) memory_.erase(it);
  }
  if (left) logDiagnostic(std::string(kAnnexStoreFailed) + " (din nou): " + error);
  QMetaObject::invokeMethod(
      this,
      [this, written = std::move(written), left] {
        if (left) retry_.start();
        if (!written.empty() && savedReport_) savedReport_(written);
      },
      Qt::QueuedConnection);
}

}  // namespace cv

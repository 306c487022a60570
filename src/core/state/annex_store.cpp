#include "state/annex_store.h"

#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "state/annex_file.h"
#include "state/diagnostic_log.h"

namespace cv {

namespace {

constexpr const char* kStoreFailed = "Anexa nu a putut fi salvată persistent";
constexpr const char* kReadFailed = "Anexele salvate nu au putut fi reîncărcate";

}  // namespace

// One thread running jobs in the order they were posted, each with the thread's own connection.
class AnnexStore::Worker {
 public:
  using Job = std::function<void(Store&)>;

  Worker(std::string path, bool onDisk) : path_(std::move(path)), onDisk_(onDisk) {
    thread_ = std::thread([this] { loop(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();  // whatever is left is redone at the next start
    }
    wake_.notify_all();
    thread_.join();
  }
  void post(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
  }
  void waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }
 private:
  void loop() {
#ifdef __linux__
    // Imports are background work: the window's thread and the page come first for the processor.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
#endif
    Store db;
    bool connected = false;
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
      }
      if (!connected && onDisk_) {
        std::string error;
        connected = db.connect(path_, false, &error);
        if (!connected) logDiagnostic(std::string(kStoreFailed) + ": " + error);
      }
      job(db);
      {
        std::lock_guard lock(mutex_);
        busy_ = false;
      }
      idle_.notify_all();
    }
    std::lock_guard lock(mutex_);
    busy_ = false;
    idle_.notify_all();
  }

  std::string path_;
  bool onDisk_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  std::atomic<bool> stopping_{false};
};

AnnexStore::AnnexStore(const std::string& path, QObject* parent) : QObject(parent), path_(path) {
  opened_ = db_.open(path, StoreLayout::Annexes);
  onDisk_ = opened_.ok && !opened_.inMemory;
  // Rows set aside by a data file whose reading was cut short.
  if (onDisk_) db_.clearIncoming();
  if (!opened_.error.empty()) {
    logDiagnostic(std::string(kReadFailed) + ": " + opened_.error +
                  (opened_.movedAside.empty() ? std::string() : "; fișierul a fost mutat în " + opened_.movedAside));
  }
  worker_ = std::make_unique<Worker>(path_, onDisk_);
}

AnnexStore::~AnnexStore() {
  ++generation_;
  stopping_ = true;
  worker_.reset();
}

std::map<std::string, std::string> AnnexStore::versions() const {
  std::map<std::string, std::string> out;
  if (onDisk_) {
    std::string error;
    if (auto index = db_.attachmentIndex(&error)) {
      for (StoredAttachmentInfo& a : *index) {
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
  if (!onDisk_) return std::nullopt;
  // A connection of its own: readers on other threads never share one, and a reader never waits
  // for the worker's write in progress.
  Store reader;
  std::string error;
  std::optional<StoredAttachment> a;
  if (reader.connect(path_, true, &error)) a = reader.attachment(id, &error);
  if (!error.empty()) logDiagnostic(std::string(kReadFailed) + ": " + error);
  if (!a) return std::nullopt;
  return AnnexContent{a->mime.empty() ? std::move(a->type) : std::move(a->mime), std::move(a->bytes)};
}

void AnnexStore::keepInMemory(const std::string& id, AnnexContent content, const std::string& version) {
  QMutexLocker lock(&memoryMutex_);
  memory_[id] = Kept{std::move(content), version};
}

void AnnexStore::deliver(unsigned long long generation, std::function<void()> fn) {
  QMetaObject::invokeMethod(
      this,
      [this, generation, fn = std::move(fn)] {
        if (generation == generation_) fn();
      },
      Qt::QueuedConnection);
}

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
    bytes = std::move(image.bytes);
    mime = std::move(image.mimeType);
  }
  const std::string_view view(bytes.constData(), size_t(bytes.size()));
  r.version = bytesVersion(view);
  r.outcome = AnnexImportResult::Outcome::Stored;
  const StoredAttachment record{{}, file.name, file.type, r.size, mime, r.version};
  std::string error = "baza de date a anexelor nu este disponibilă";
  if (db.isOpen() && db.putAttachment(file.id, record, view, &error)) return r;
  logDiagnostic(std::string(kStoreFailed) + " (" + file.name + "): " + error);
  keepInMemory(file.id, AnnexContent{mime, std::string(view)}, r.version);
  return r;
}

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
  worker_->post(std::move(job));
}

std::string AnnexStore::storeNow(const std::string& id, const StoredAttachment& record, std::string_view bytes) {
  const std::string version = bytesVersion(bytes);
  StoredAttachment stored = record;
  stored.version = version;
  std::string error = "baza de date a anexelor nu este disponibilă";
  if (onDisk_ && db_.putAttachment(id, stored, bytes, &error)) {
    QMutexLocker lock(&memoryMutex_);
    memory_.erase(id);
    return version;
  }
  logDiagnostic(std::string(kStoreFailed) + " (" + record.name + "): " + error);
  keepInMemory(id, AnnexContent{record.mime.empty() ? record.type : record.mime, std::string(bytes)}, version);
  return version;
}

void AnnexStore::cancelImports() {
  ++generation_;
  pending_.clear();
}

AnnexStaging::AnnexStaging(AnnexStore& store, Store& db) : store_(store), db_(db) {
  std::string error;
  if (db_.isOpen()) {
    if (auto index = db_.attachmentIndex(&error)) {
      for (StoredAttachmentInfo& a : *index) stored_.emplace(a.id, std::move(a));
    }
  }
  QMutexLocker lock(&store_.memoryMutex_);
  for (const auto& [id, kept] : store_.memory_) stored_[id] = StoredAttachmentInfo{id, -1, kept.content.mimeType, {}};
}

bool AnnexStaging::stopping() const { return store_.stopping_; }

bool AnnexStaging::put(const std::string& id, const StoredAttachment& record, std::string_view bytes) {
  StoredAttachment row = record;
  row.version = bytesVersion(bytes);
  ids_.insert(id);
  if (!db_.isOpen()) {
    memory_[id] = {AnnexContent{row.mime.empty() ? row.type : row.mime, std::string(bytes)}, row.version};
    return true;
  }
  std::string error;
  auto held = stored_.find(id);
  if (added_.count(id) || held == stored_.end()) {
    if (!db_.putAttachment(id, row, bytes, &error)) {
      logDiagnostic(std::string(kStoreFailed) + " (" + record.name + "): " + error);
      return false;
    }
    added_.insert(id);
    return true;
  }
  if (held->second.length == static_cast<long long>(bytes.size()) && held->second.version == row.version &&
      held->second.mime == row.mime) {
    const std::optional<StoredAttachment> same = db_.attachment(id, &error);
    if (same && same->bytes == bytes) return true;  // already stored as they are
  }
  if (!db_.putAttachment(id, row, bytes, &error, AnnexTable::Incoming)) {
    logDiagnostic(std::string(kStoreFailed) + " (" + record.name + "): " + error);
    return false;
  }
  replaced_.insert(id);
  return true;
}

bool AnnexStaging::commit(std::string* error) {
  if (!replaced_.empty() && !db_.swapInIncoming(error)) return false;
  QMutexLocker lock(&store_.memoryMutex_);
  for (const std::string& id : ids_) {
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
  for (auto id = added_.begin(); ok && id != added_.end(); ++id) ok = db_.removeAttachment(*id, &error);
  if (!ok) logDiagnostic("Anexele unui fișier de date neimportat nu au putut fi șterse: " + error);
  db_.releaseFreePages();
}

void AnnexStore::importStaged(std::function<bool(AnnexStaging&)> read, std::function<void(StagedImport)> done) {
  const unsigned long long generation = generation_;
  worker_->post([this, read = std::move(read), done = std::move(done), generation](Store& db) {
    AnnexStaging staging(*this, db);
    bool ok = !stopping_ && read(staging);
    std::string error;
    if (ok && !stopping_ && !staging.commit(&error)) {
      logDiagnostic(std::string(kStoreFailed) + ": " + error);
      ok = false;
    }
    if (!ok && !stopping_) staging.rollback();  // when closing, the next start clears them
    QMetaObject::invokeMethod(
        this,
        [this, done, ok, generation] {
          done(generation != generation_ ? StagedImport::Abandoned : ok ? StagedImport::Imported : StagedImport::Failed);
        },
        Qt::QueuedConnection);
  });
}

void AnnexStore::releaseStaged() {
  worker_->post([this](Store&) {
    QMutexLocker lock(&memoryMutex_);
    staged_.clear();
  });
}

void AnnexStore::clear() {
  worker_->post([this](Store& db) {
    {
      QMutexLocker lock(&memoryMutex_);
      memory_.clear();
      staged_.clear();
    }
    std::string error;
    if (!db.isOpen()) return;
    if (db.clearAttachments(&error)) {
      db.releaseFreePages();
    } else {
      logDiagnostic("Anexele salvate nu au putut fi șterse: " + error);
    }
  });
}

void AnnexStore::keepOnly(std::set<std::string> ids) {
  ids.insert(pending_.begin(), pending_.end());
  worker_->post([this, ids = std::move(ids)](Store& db) mutable {
    {
      QMutexLocker lock(&memoryMutex_);
      ids.insert(staged_.begin(), staged_.end());
      std::erase_if(memory_, [&](const auto& entry) { return !ids.count(entry.first); });
    }
    if (!db.isOpen()) return;
    std::string error;
    const auto index = db.attachmentIndex(&error);
    bool removed = false;
    for (const StoredAttachmentInfo& a : index ? *index : std::vector<StoredAttachmentInfo>()) {
      if (ids.count(a.id)) continue;
      if (stopping_) return;
      if (!db.removeAttachment(a.id, &error)) break;
      removed = true;
    }
    if (!error.empty()) logDiagnostic("Anexele neutilizate nu au putut fi șterse: " + error);
    if (removed) db.releaseFreePages();
  });
}

void AnnexStore::waitIdle() { worker_->waitIdle(); }

}  // namespace cv

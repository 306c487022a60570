#pragma once
// The annexes' bytes. They live in an SQLite file of their own beside the document's store, never
// in the document: a record in the document names its bytes by its `id`. One worker thread does
// every write (imports, deletions) one job after the other, with its own connection, so the
// window never waits for megabytes to reach the disk and the document's saves never wait for an
// annex. Anyone may read one annex at a time, from any thread.
//
// Crash safety: an imported file's bytes are committed before its record reaches the document,
// and bytes are deleted only once no saved document can name them (see keepOnly), so a process
// killed at any moment leaves every record of the saved document with its bytes, or, when the
// store itself failed, listed without content.
#include <QObject>
#include <QMutex>
#include <QTimer>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/store.h"

namespace cv {

class AnnexStaging;
class SerialWorker;

// The log line of bytes that could not be written (the store keeps them in memory for the run).
inline constexpr const char* kAnnexStoreFailed = "Anexa nu a putut fi salvată persistent";

struct AnnexContent {
  std::string mimeType;  // of the bytes (a reduced picture is a JPEG)
  std::string bytes;
};

// One file of an import, as the annex panel accepted it: the record's id is chosen beforehand.
struct ChosenAnnex {
  std::string id, path, name, type;
};

struct AnnexImportResult {
  enum class Outcome { Stored, TooLarge, Unreadable, Refused };
  size_t index = 0;  // position of the file in its import
  Outcome outcome = Outcome::Unreadable;
  long long size = 0;   // bytes of the chosen file
  std::string version;  // Stored: the version of the bytes kept
  bool onDisk = true;   // Stored: false while the bytes wait in memory for the disk (see unsaved)
  std::string error;    // then: why the disk refused them
  std::string reason;   // Refused: why (a picture with too many pixels)
};

// Called on the thread that owns the AnnexStore, in this order for each file.
struct AnnexImportCallbacks {
  std::function<void(size_t index)> starting;                // file `index` is being read
  std::function<void(const AnnexImportResult&)> finished;    // its bytes are committed, or it was refused
  std::function<void()> done;                                // after the last file
};

// How the reading of a data file's annexes ended.
enum class StagedImport {
  Imported,   // the whole file was read; its annexes took the place of the stored ones
  Failed,     // nothing stored changed
  Abandoned,  // the imports were cancelled meanwhile (a new document)
};

class AnnexStore : public QObject {
  Q_OBJECT
 public:
  // Opens (or creates) the annex file at `path`; a damaged one is moved aside like the document's
  // store. When nothing can be opened on disk, annexes are kept in memory for this run. The file is
  // opened on a thread of its own (creating it costs several syncs); whatever needs it waits.
  explicit AnnexStore(const std::string& path, QObject* parent = nullptr);
  // Stops after the job in hand: imports in progress are abandoned (their bytes are unreferenced
  // and go with the next start's keepOnly), queued deletions are left to the next start.
  ~AnnexStore() override;

  const Store::OpenResult& openResult() const {
    opening_.wait();
    return opened_;
  }

  // Every annex with bytes: id -> version of its bytes. Reads no bytes.
  std::map<std::string, std::string> versions() const;
  // The bytes of one annex; nothing when it has none. Safe from any thread.
  std::optional<AnnexContent> read(const std::string& id) const;

  // Reads, checks (size), reduces (pictures) and stores the files one after the other on the
  // worker; each file's bytes are committed before the next one is read. A failing store keeps the
  // bytes in memory for this run and logs the failure; the import goes on.
  void importFiles(std::vector<ChosenAnnex> files, AnnexImportCallbacks callbacks);
  bool importing() const { return !pending_.empty(); }
  // Stores bytes at once, on the calling thread (the data URLs of a document being loaded).
  // Returns the version of the bytes kept.
  std::string storeNow(const std::string& id, const StoredAnnex& record, std::string_view bytes);
  // Abandons every import queued or running: no more of their results are delivered.
  void cancelImports();
  // Reads a data file's annexes on the worker: `read` hands each one to the staging area and
  // says whether the whole file was read. Only then do the annexes put take the place of the
  // stored ones, in one transaction; otherwise nothing stored changes. `done` runs on this
  // object's thread. The ids put stay safe from keepOnly until releaseStaged.
  void importStaged(std::function<bool(AnnexStaging&)> read, std::function<void(StagedImport)> done);
  // The document naming the annexes of the last data file is in memory: keepOnly knows them now.
  void releaseStaged();
  // Deletes every annex's bytes.
  void clear();
  // While a damaged document file lies aside, its annexes may still be needed to recover it:
  // clear and keepOnly then delete nothing.
  void holdDeletions() { deletionsHeld_ = true; }
  bool deletionsHeld() const { return deletionsHeld_; }
  // Deletes the bytes of every annex not named in `ids`, nor in an import still running. Call it
  // once the document naming `ids` is saved, so that no saved document names what it deletes.
  void keepOnly(std::set<std::string> ids);
  // Blocks until the worker has no job left (tests and measurements).
  void waitIdle();
  // The annexes whose bytes the file refused (a full disk): kept in memory and written again on
  // the worker every SAVE_RETRY_MS until they reach the file; `setSavedReport`'s function is told
  // on this object's thread which ones did.
  std::set<std::string> unsaved() const;
  void setSavedReport(std::function<void(const std::vector<std::string>& ids)> fn) { savedReport_ = std::move(fn); }
  // Looks, on the worker, whether the file is still at its path; each job of the worker looks
  // first too. A file gone or replaced is written there again from the connection still open on
  // it (Store::rewriteAtItsPath), and `setRewriteReport`'s function is told on this object's thread.
  void rewriteIfMoved();
  void setRewriteReport(std::function<void()> fn) { rewriteReport_ = std::move(fn); }

 private:
  friend class AnnexStaging;
  // Runs `job` on the worker thread with the worker's own connection (closed when nothing opens).
  void onWorker(std::function<void(Store&)> job);
  struct Kept {
    AnnexContent content;
    std::string version;
    std::optional<StoredAnnex> unwritten;  // the record of bytes the file refused, to write again
  };
  // Bytes the file refused: kept in memory, and the retry started.
  void keepUnwritten(const std::string& id, const StoredAnnex& record, std::string_view bytes);
  void retryUnwritten();  // on the worker
  std::function<void(const std::vector<std::string>&)> savedReport_;
  QTimer retry_;
  AnnexImportResult importOne(Store& db, const ChosenAnnex& file, size_t index);
  void rewriteOnWorker();
  std::function<void()> rewriteReport_;
  void keepInMemory(const std::string& id, AnnexContent content, const std::string& version);
  // Runs `fn` on this object's thread, unless the imports were cancelled since `generation`.
  void deliver(unsigned long long generation, std::function<void()> fn);

  std::string path_;
  Store::OpenResult opened_;
  Store db_;  // this thread's connection (index, storeNow)
  bool onDisk_ = false;
  std::shared_future<void> opening_;  // sets opened_, db_ and onDisk_
  bool onDisk() const {
    opening_.wait();
    return onDisk_;
  }
  std::atomic<unsigned long long> generation_{0};
  std::atomic<bool> stopping_{false};
  std::set<std::string> pending_;  // ids of imports not yet done (this thread only)
  bool deletionsHeld_ = false;
  mutable QMutex memoryMutex_;
  std::map<std::string, Kept> memory_;  // bytes the store refused, for this run
  std::set<std::string> staged_;        // a data file's annexes not yet named in memory (memoryMutex_)
  Store workerDb_;  // the worker thread's connection
  std::unique_ptr<SerialWorker> worker_;
};

}  // namespace cv

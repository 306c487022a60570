#pragma once
// Keeps the CV document in the store from one run to the next: the silent save 450 ms after the
// last edit (one pending at a time), the explicit save, the final flush, start-up loading with
// the take-over of the two older layout generations, and the reset of the current key.
//
// The document is written by a thread of its own: the window takes the snapshot (the document as
// it is at that moment) and never waits for the disk on a silent save, which matters while large
// annexes are being written elsewhere and a sync can take a tenth of a second. The explicit save,
// the final flush and the reset wait for their write. Writes happen in the order requested; a
// silent save overtaken by a newer one is skipped.
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "state/json.h"
#include "state/store.h"

namespace cv {

class SerialWorker;

inline constexpr const char* STORAGE_KEY = "vernadil_cv_didactic_final_v3";
inline constexpr const char* OLD_STORAGE_KEY = "vernadil_cv_didactic_v2_2";
inline constexpr const char* LEGACY_STORAGE_KEY = "vernadil_cv_didactic_v2";
inline constexpr int SAVE_DELAY_MS = 450;
inline constexpr int SAVE_RETRY_MS = 5000;
// Told when a store's file was found gone or replaced and the store written to its path again.
inline constexpr const char* STORE_REWRITTEN_NOTICE =
    "Fișierele de date ale programului au fost șterse sau înlocuite în timp ce rula: dosarul de date a fost "
    "refăcut și tot documentul, cu anexele și versiunile păstrate, a fost scris din nou.";

struct LoadResult {
  std::optional<Json> state;  // the normalised stored document, when one was read
  bool migrated = false;      // it came from one of the older keys
  std::size_t textsCut = 0;   // texts beyond their fields' bounds, cut (state/text_bounds)
  bool failed = false;        // a stored document exists but could not be read or parsed
  std::string unreadable;     // then: its text, when it could be read but is not a document
  std::string error;          // then: why
};

class Persistence : public QObject {
  Q_OBJECT
 public:
  // `snapshot` yields the document to write (without annex contents) at the moment of writing.
  Persistence(Store& store, std::function<Json()> snapshot, QObject* parent = nullptr);
  ~Persistence() override;  // writes whatever was requested, then stops the writer

  LoadResult load();            // before any save
  void scheduleSave();          // silent: a failure is reported (setSaveReport) and tried again
  bool saveNow();               // explicit: cancels the pending save; false when the write failed
  void saveInBackground();      // at once, without waiting for the disk (like a silent save)
  void flush();                 // final save when the window closes
  // Removes the document (current key and the older layout generations, so that none of them
  // comes back at the next start); the annexes have a store of their own.
  bool resetStore();
  bool savePending() const { return timer_.isActive() || retry_.isActive(); }
  // While held, nothing is written (a stored document that could not be read must not be saved
  // over before the user decides); a save asked for meanwhile is written when released.
  void hold(bool held);
  bool held() const { return held_; }
  // Told on this object's thread how each silent write ended, in the order requested; a failed
  // one is tried again after SAVE_RETRY_MS while nothing newer is asked for.
  void setSaveReport(std::function<void(bool ok, const std::string& error)> fn) { saveReport_ = std::move(fn); }
  // Called on this object's thread after successful writes, with the document written, in the
  // order the writes were requested (a report older than one already made is dropped).
  void setAfterSave(std::function<void(const Json& saved)> fn) { afterSave_ = std::move(fn); }
  // Told on this object's thread when a save found the store's file gone or replaced and wrote
  // the store whole to its path again (Store::rewriteAtItsPath) before the document.
  void setRewriteReport(std::function<void()> fn) { rewriteReport_ = std::move(fn); }
  // Checks, after the writes asked for, that the store's file is still at its path; when not, the
  // document is saved at once (which writes the store there again).
  void saveIfMoved();
  // Runs `job` on the writer's thread, after the writes asked for before it (other records of the
  // document's store, kept in order with its saves).
  void enqueue(std::function<void()> job);
  // Blocks until every requested write is done (tests).
  void waitWritten();

 private:
  bool write(bool wait);
  void reportWrite(const Json& saved, bool ok, bool rewritten, const std::string& error, unsigned long long order);
  bool rewrite(std::string* error);  // on the writer's thread
  std::function<void()> rewriteReport_;
  Store& store_;
  std::function<Json()> snapshot_;
  std::function<void(const Json&)> afterSave_;
  std::function<void(bool, const std::string&)> saveReport_;
  QTimer timer_, retry_;
  bool held_ = false, heldSave_ = false;
  unsigned long long requested_ = 0, reported_ = 0;  // writes in the order requested
  // Silent saves are numbered; one overtaken by a newer request is not written.
  std::atomic<unsigned long long> latestSilent_{0};
  std::unique_ptr<SerialWorker> writer_;
};

}  // namespace cv

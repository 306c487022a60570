/*
 * Moves the document between memory and the store: load() reads and normalises it at the start,
 * and later saves serialise a snapshot on the writer's thread. The timer, the retry and the
 * explicit calls meet in write(), which takes the snapshot on the calling thread and posts the
 * store work to writer_. Results come back through reportWrite(), queued for a silent save and
 * called directly after the wait for an explicit one. The request numbers let a late result be
 * recognised, and hold() stops a write before its snapshot is taken.
 */
#include "state/persistence.h"

#include "base/diagnostic_log.h"
#include "base/serial_worker.h"
#include "state/cv_state.h"
#include "state/text_bounds.h"

namespace cv {

Persistence::Persistence(Store& store, std::function<Json()> snapshot, QObject* parent)
    : QObject(parent),
      store_(store),
      snapshot_(std::move(snapshot)),
      writer_(std::make_unique<SerialWorker>(SerialWorker::AtStop::Finish, SerialWorker::Priority::Normal)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  timer_.setInterval(SAVE_DELAY_MS);
  connect(&timer_, &QTimer::timeout, this, [this] { saveInBackground(); });
  retry_.setSingleShot(true);
  retry_.setInterval(SAVE_RETRY_MS);
  connect(&retry_, &QTimer::timeout, this, [this] { saveInBackground(); });
}

// Defined here because the unique_ptr needs SerialWorker complete. writer_ is declared last in the
// class and so is destroyed first, while the store reference and the counter its remaining jobs
// use still exist.
Persistence::~Persistence() = default;

LoadResult Persistence::load() {
  LoadResult result;
  std::string error;
  std::optional<std::string> value = store_.get(STORAGE_KEY, &error);
  // No value with an empty error counts as an absent key. A read error skips the older keys, so an
  // older document is not taken for the one that could not be read.
  if (!value && error.empty()) {
    for (const char* key : {OLD_STORAGE_KEY, LEGACY_STORAGE_KEY}) {
      value = store_.get(key, &error);
      if (value) {
        result.migrated = true;
        break;
      }
    }
  }
  if (!error.empty()) {
    logDiagnostic("Datele salvate nu au putut fi citite: " + error);
    result.failed = true;
    result.error = error;
  }
  if (!value) return result;
  Json parsed = parseJson(*value);
  if (parsed.is_discarded() || !parsed.is_object()) {
    logDiagnostic("Datele salvate nu sunt un document; rămân în fișier, neatinse.");
    result.failed = true;
    result.error = "documentul salvat nu este JSON valid";
    result.unreadable = std::move(*value);
    return result;
  }
  result.state = normalizeState(std::move(parsed));
  // A document stored before its fields were bounded may hold a pasted book.
  result.textsCut = boundDocument(*result.state).textsCut;
  return result;
}

bool Persistence::write(bool wait) {
  if (held_) {
    heldSave_ = true;
    return false;
  }
  retry_.stop();
  // The window takes the snapshot; its text is written on the writer's thread.
  auto saved = std::make_shared<const Json>(snapshot_());
  // An explicit save leaves the number alone, so a silent save queued before it is not skipped on
  // its account.
  const unsigned long long silent = wait ? 0 : ++latestSilent_;
  // Shared, because a silent write and its queued report outlive this call.
  auto ok = std::make_shared<bool>(false), rewritten = std::make_shared<bool>(false);
  auto error = std::make_shared<std::string>();
  const unsigned long long order = ++requested_;
  writer_->post([this, saved, silent, ok, rewritten, error, wait, order] {
    if (!wait && silent != latestSilent_) return;  // a newer save follows
    // A save reaches the file at the store's path, or fails: never the deleted file still open.
    *ok = store_.atItsPath() || (*rewritten = rewrite(error.get()));
    *ok = *ok && store_.put(STORAGE_KEY, dumpJson(*saved), error.get());
    if (!*ok) logDiagnostic("Salvarea locală a eșuat: " + *error);
    if (wait) return;
    QMetaObject::invokeMethod(
        this, [this, saved, order, ok, rewritten, error] {
          reportWrite(*saved, *ok, *rewritten, *error, order);
        }, Qt::QueuedConnection);
  });
  if (!wait) return true;
  writer_->waitIdle();
  reportWrite(*saved, *ok, *rewritten, *error, order);
  return *ok;
}

bool Persistence::rewrite(std::string* error) {
  logDiagnostic("Fișierul de date local nu mai este în dosarul de date; se scrie din nou.");
  if (!store_.rewriteAtItsPath(error)) return false;
  if (!store_.replacedAside().empty()) {
    logDiagnostic("Fișierul care îi luase locul a fost păstrat în " + store_.replacedAside());
  }
  return true;
}

void Persistence::saveIfMoved() {
  writer_->post([this] {
    if (store_.atItsPath()) return;
    QMetaObject::invokeMethod(this, [this] { saveInBackground(); }, Qt::QueuedConnection);
  });
}

// Reports arrive late for silent saves: one older than a write already reported is stale.
void Persistence::reportWrite(const Json& saved, bool ok, bool rewritten, const std::string& error,
                              unsigned long long order) {
  // Told before the stale check: the rewrite happened even when a newer write has reported first.
  // With silent save 4 queued and explicit save 5 waited for, 5 reports directly and the late
  // report of 4 then stops at the check.
  if (ok && rewritten && rewriteReport_) rewriteReport_();
  if (order <= reported_) return;
  reported_ = order;
  if (ok && afterSave_) afterSave_(saved);
  if (!ok && !timer_.isActive()) retry_.start();
  if (saveReport_) saveReport_(ok, error);
}

void Persistence::hold(bool held) {
  held_ = held;
  // Several saves asked for while held become one, taken from the document as it is at release.
  if (!held_ && std::exchange(heldSave_, false)) saveInBackground();
}

void Persistence::saveInBackground() {
  timer_.stop();
  write(false);
}

void Persistence::scheduleSave() { timer_.start(); }

bool Persistence::saveNow() {
  timer_.stop();
  return write(true);
}

void Persistence::flush() {
  timer_.stop();
  write(true);
}

void Persistence::waitWritten() { writer_->waitIdle(); }

void Persistence::enqueue(std::function<void()> job) { writer_->post(std::move(job)); }

bool Persistence::resetStore() {
  timer_.stop();
  bool ok = false;
  std::string error;
  retry_.stop();
  ++latestSilent_;  // a silent save still queued belongs to the replaced document
  // The job may capture locals by reference because waitIdle() below returns after it has run. A
  // missing key counts as removed; the first real failure skips the keys after it.
  writer_->post([&] {
    ok = true;
    for (const char* key : {STORAGE_KEY, OLD_STORAGE_KEY, LEGACY_STORAGE_KEY}) ok = ok && store_.remove(key, &error);
  });
  writer_->waitIdle();
  if (!ok) logDiagnostic("Ștergerea datelor locale a eșuat: " + error);
  return ok;
}

}  // namespace cv

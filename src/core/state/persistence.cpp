#include "state/persistence.h"

#include "base/diagnostic_log.h"
#include "base/serial_worker.h"
#include "state/cv_state.h"

namespace cv {

Persistence::Persistence(Store& store, std::function<Json()> snapshot, QObject* parent)
    : QObject(parent), store_(store), snapshot_(std::move(snapshot)), writer_(std::make_unique<SerialWorker>(SerialWorker::AtStop::Finish, SerialWorker::Priority::Normal)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  timer_.setInterval(SAVE_DELAY_MS);
  connect(&timer_, &QTimer::timeout, this, [this] { saveInBackground(); });
}

Persistence::~Persistence() = default;

LoadResult Persistence::load() {
  LoadResult result;
  std::string error;
  std::optional<std::string> value = store_.get(STORAGE_KEY, &error);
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
  }
  if (!value) return result;
  Json parsed = Json::parse(*value, nullptr, false);
  if (parsed.is_discarded()) {
    logDiagnostic("Datele salvate nu sunt JSON valid și au fost ignorate; rămân în fișier până la următoarea salvare.");
    result.failed = true;
    return result;
  }
  result.state = normalizeState(std::move(parsed));
  return result;
}

bool Persistence::write(bool wait) {
  auto saved = std::make_shared<Json>(snapshot_());
  auto text = std::make_shared<std::string>(dumpJson(*saved));
  const unsigned long long silent = wait ? 0 : ++latestSilent_;
  auto ok = std::make_shared<bool>(false);
  const unsigned long long order = ++requested_;
  writer_->post([this, saved, text, silent, ok, wait, order] {
    if (!wait && silent != latestSilent_) return;  // a newer save follows
    std::string error;
    *ok = store_.put(STORAGE_KEY, *text, &error);
    if (!*ok) logDiagnostic("Salvarea locală a eșuat: " + error);
    if (!wait && *ok) QMetaObject::invokeMethod(this, [this, saved, order] { reportSaved(*saved, order); }, Qt::QueuedConnection);
  });
  if (!wait) return true;
  writer_->waitIdle();
  if (*ok) reportSaved(*saved, order);
  return *ok;
}

// Reports arrive late for silent saves: one older than a write already reported is stale.
void Persistence::reportSaved(const Json& saved, unsigned long long order) {
  if (order <= reported_) return;
  reported_ = order;
  if (afterSave_) afterSave_(saved);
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

bool Persistence::resetStore() {
  timer_.stop();
  bool ok = false;
  std::string error;
  ++latestSilent_;  // a silent save still queued belongs to the replaced document
  writer_->post([&] { ok = store_.remove(STORAGE_KEY, &error); });
  writer_->waitIdle();
  if (!ok) logDiagnostic("Ștergerea datelor locale a eșuat: " + error);
  return ok;
}

}  // namespace cv

#include "state/persistence.h"

#include "state/cv_state.h"
#include "state/diagnostic_log.h"

namespace cv {

Persistence::Persistence(Store& store, std::function<Json()> snapshot, QObject* parent)
    : QObject(parent), store_(store), snapshot_(std::move(snapshot)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
  timer_.setInterval(SAVE_DELAY_MS);
  connect(&timer_, &QTimer::timeout, this, [this] { persistNow(); });
}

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

bool Persistence::persistNow() {
  std::string error;
  if (store_.put(STORAGE_KEY, dumpJson(snapshot_()), &error)) {
    if (afterSave_) afterSave_();
    return true;
  }
  logDiagnostic("Salvarea locală a eșuat: " + error);
  return false;
}

void Persistence::scheduleSave() { timer_.start(); }

bool Persistence::saveNow() {
  timer_.stop();
  return persistNow();
}

void Persistence::flush() {
  timer_.stop();
  persistNow();
}

bool Persistence::resetStore() {
  timer_.stop();
  std::string error;
  const bool ok = store_.remove(STORAGE_KEY, &error);
  if (!ok) logDiagnostic("Ștergerea datelor locale a eșuat: " + error);
  return ok;
}

}  // namespace cv

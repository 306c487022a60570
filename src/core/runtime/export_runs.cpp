/*
 * Tracks running exports in one set and the page-marking ones in a second, so the body class
 * changes only when that second set gains its first kind or loses its last.
 */
#include "runtime/export_runs.h"

#include "platform/platform.h"

namespace cv {

ExportRuns::ExportRuns() { pool_.setMaxThreadCount(2); }

ExportRuns::~ExportRuns() {
  stop_.request_stop();
  pool_.waitForDone();
}

bool ExportRuns::begin(const std::string& kind, Patch& patch) {
  if (!begin(kind)) return false;
  if (marked_.empty()) patch.cls("body", "exporting", true);
  marked_.insert(kind);
  return true;
}

void ExportRuns::end(const std::string& kind, Patch& patch) {
  end(kind);
  // With Word and PDF marked, ending Word leaves one kind, so the class stays.
  if (marked_.erase(kind) && marked_.empty()) patch.cls("body", "exporting", false);
}

bool ExportRuns::begin(const std::string& kind) { return running_.insert(kind).second; }

void ExportRuns::end(const std::string& kind) { running_.erase(kind); }

void ExportRuns::start(std::function<void()> task) {
  pool_.start([task = std::move(task)] {
    platform::lowerThreadPriority();
    task();
  });
}

}  // namespace cv

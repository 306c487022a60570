/*
 * Allows one running export of each kind and runs the tasks on a pool of two threads, which the
 * destructor waits for.
 */
#include "frame/export_runs.h"

#include "frame/worker_priority.h"

namespace cv {

ExportRuns::ExportRuns() { pool_.setMaxThreadCount(2); }

ExportRuns::~ExportRuns() { pool_.waitForDone(); }

bool ExportRuns::begin(const std::string& kind, Patch& patch) {
  if (running_.count(kind)) return false;
  // Only the first run sets the class, and the last to end clears it.
  if (running_.empty()) patch.cls("body", "exporting", true);
  running_.insert(kind);
  return true;
}

void ExportRuns::end(const std::string& kind, Patch& patch) {
  if (running_.erase(kind) && running_.empty()) patch.cls("body", "exporting", false);
}

void ExportRuns::start(std::function<void()> task) {
  pool_.start([task = std::move(task)] {
    yieldToInterface();
    task();
  });
}

}  // namespace cv

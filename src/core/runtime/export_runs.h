#pragma once
// The exports that are running, and the worker threads they run on. Each kind ("word", "pdf",
// the data file) runs at most once at a time; the page's body carries the class `exporting` while
// any export that draws the sheet runs, from the start of the first until the end of the last, so
// overlapping Word and PDF exports never clear each other's mark. Used from the interface thread
// only, except the pool, whose tasks must not touch the document.
#include <QThreadPool>
#include <functional>
#include <set>
#include <stop_token>
#include <string>

#include "runtime/patch.h"

namespace cv {

class ExportRuns {
 public:
  ExportRuns();
  // Asks the running tasks to stop, then waits for them: a task that heeds the request ends
  // without its file, one that does not finishes it.
  ~ExportRuns();
  ExportRuns(const ExportRuns&) = delete;
  ExportRuns& operator=(const ExportRuns&) = delete;

  // Marks `kind` running (false, and nothing changes, when it runs already) and adds the
  // `exporting` mark to the patch when it is the first export running.
  bool begin(const std::string& kind, Patch& patch);
  // Marks `kind` ended; removes the mark when no export runs any more.
  void end(const std::string& kind, Patch& patch);
  // The same for work that draws nothing (the data file): the page is not marked.
  bool begin(const std::string& kind);
  void end(const std::string& kind);
  bool running(const std::string& kind) const { return running_.count(kind) > 0; }
  bool any() const { return !running_.empty(); }

  // Runs `task` on a worker thread.
  void start(std::function<void()> task);
  // Requested when the program closes: long work checks it and stops.
  std::stop_token stopToken() const { return stop_.get_token(); }
  void waitForDone() { pool_.waitForDone(); }

 private:
  std::set<std::string> running_;
  std::set<std::string> marked_;  // the running kinds that mark the page
  std::stop_source stop_;
  QThreadPool pool_;
};

}  // namespace cv

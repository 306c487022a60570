#pragma once
// One thread running jobs one after the other, in the order they were posted: the document's
// writes, the annex store's imports and deletions. Background workers run at a lower priority, so
// the window's thread and the page come first for the processor.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cv {

class SerialWorker {
 public:
  enum class AtStop {
    Finish,  // the jobs still queued run before the thread ends
    Drop,    // they are dropped: the job in hand is the last
  };
  enum class Priority { Normal, Background };

  SerialWorker(AtStop atStop, Priority priority);
  ~SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  void post(std::function<void()> job);
  // Blocks until no job is queued or running.
  void waitIdle();

 private:
  void loop(Priority priority);
  const AtStop atStop_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: started once the rest is ready
};

}  // namespace cv

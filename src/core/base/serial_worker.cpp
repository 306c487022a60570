/*
 * Jobs queue under the mutex and run with it released, so a job may post further jobs. It must not
 * call waitIdle(), which would wait for that same job to end.
 */
#include "base/serial_worker.h"

#include "platform/platform.h"

namespace cv {

SerialWorker::SerialWorker(AtStop atStop, Priority priority)
    : atStop_(atStop), thread_([this, priority] { loop(priority); }) {}

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (atStop_ == AtStop::Drop) jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void SerialWorker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void SerialWorker::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void SerialWorker::loop(Priority priority) {
  if (priority == Priority::Background) platform::lowerThreadPriority();
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      // Going idle and taking the next job happen under the same mutex, so waitIdle() cannot see
      // an empty queue with a job taken but not yet marked busy.
      busy_ = false;
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to run
      job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    job();
  }
}

}  // namespace cv

/*
 * Counts pixels under one mutex: a Hold's constructor blocks until its share fits, and its
 * destructor gives that share back.
 */
#include "export/pixel_budget.h"

namespace cv {

PixelBudget::Hold::Hold(PixelBudget& budget, int64_t pixels) : budget_(budget), pixels_(pixels) {
  std::unique_lock lock(budget_.mutex_);
  budget_.freed_.wait(lock, [&] { return budget_.held_ == 0 || budget_.held_ + pixels_ <= budget_.budget_; });
  budget_.held_ += pixels_;
}

PixelBudget::Hold::~Hold() {
  {
    std::lock_guard lock(budget_.mutex_);
    budget_.held_ -= pixels_;
  }
  // Waiters need different amounts, so each must recheck its own condition.
  budget_.freed_.notify_all();
}

int64_t PixelBudget::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

}  // namespace cv

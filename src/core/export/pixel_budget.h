#pragma once
// The pixels that threads decoding pictures hold at once, within a budget: a picture waits until
// the pictures being decoded leave room for it. One alone always goes, whatever its size, so a
// picture larger than the budget is decoded once the others are done.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace cv {

class PixelBudget {
 public:
  explicit PixelBudget(int64_t pixels) : budget_(pixels) {}
  PixelBudget(const PixelBudget&) = delete;
  PixelBudget& operator=(const PixelBudget&) = delete;

  // Pixels taken from the budget until it is destroyed.
  class Hold {
   public:
    Hold(PixelBudget& budget, int64_t pixels);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    PixelBudget& budget_;
    int64_t pixels_;
  };

  int64_t held() const;

 private:
  const int64_t budget_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  int64_t held_ = 0;
};

}  // namespace cv

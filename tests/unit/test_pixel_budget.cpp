// The budget of pixels the Word export's decoding threads hold at once: a picture waits while the
// others leave no room for it, and one alone always goes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "export/pixel_budget.h"

namespace cv {
namespace {

TEST(PixelBudget, APictureWaitsForRoomUnlessNothingElseIsHeld) {
  PixelBudget budget(100);
  auto first = std::make_unique<PixelBudget::Hold>(budget, 60);
  {
    PixelBudget::Hold beside(budget, 40);  // fits beside the first
    EXPECT_EQ(budget.held(), 100);
  }
  std::atomic<bool> taken{false};
  std::thread second([&] {
    PixelBudget::Hold hold(budget, 60);
    taken = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(taken);  // 60 + 60 would exceed the budget
  first.reset();
  second.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(budget.held(), 0);
  PixelBudget::Hold alone(budget, 500);  // larger than the budget, nothing else held
  EXPECT_EQ(budget.held(), 500);
}

}  // namespace
}  // namespace cv

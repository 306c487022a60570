#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace {

#ifdef __GLIBC__
// The pages of memory the process holds, from /proc/self/statm.
long residentPages() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident;
}
#endif

TEST(Platform, FreedMemoryGoesBackToTheSystem) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the C library here keeps no freed memory to give back";
#else
  // Small blocks come from the heap; one still in use after them keeps the heap from shrinking
  // by itself when they are freed, as a long-lived document does after a start-up's work.
  constexpr size_t kBlocks = 200000, kBlockBytes = 256;
  std::vector<std::unique_ptr<char[]>> blocks;
  blocks.reserve(kBlocks);
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.emplace_back(new char[kBlockBytes]);
    blocks.back()[0] = char(i);
  }
  auto kept = std::make_unique<char[]>(kBlockBytes);
  kept[0] = 1;
  for (auto& block : blocks) block.reset();
  const long held = residentPages();
  cv::platform::releaseFreeMemory();
  const long pageBytes = 4096;
  const long freedPages = long(kBlocks * kBlockBytes) / pageBytes;
  EXPECT_GT(held - residentPages(), freedPages / 2);
#endif
}

}  // namespace

/*
 * Moves the text size along a fixed ascending table, hands the new size to the host if one is
 * attached, and shows it.
 */
#include "panels/text_size.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "runtime/app_core.h"

namespace cv {

int nextTextSize(int percent, int step) {
  if (step == 0) return 100;
  const int* sizes = std::begin(kTextSizes);
  const int* end = std::end(kTextSizes);
  if (step > 0) {
    // The first size strictly above: 100 gives 110, 105 also gives 110, and 200 stays.
    const int* larger = std::upper_bound(sizes, end, percent);
    return larger == end ? end[-1] : *larger;
  }
  // Steps to the size before the first one not below: 105 gives 100, and 50 stays.
  const int* notSmaller = std::lower_bound(sizes, end, percent);
  return notSmaller == sizes ? *sizes : notSmaller[-1];
}

void showTextSize(OpContext& c) {
  c.patch.text("textSizeValue", std::to_string(c.core.part<TextSize>().percent) + " %");
}

void stepTextSize(OpContext& c, int step) {
  TextSize& size = c.core.part<TextSize>();
  size.percent = nextTextSize(size.percent, step);
  if (size.apply) size.apply(size.percent);
  showTextSize(c);
}

void opTextSize(OpContext& c) {
  const std::string step = text(c.args, "step");
  // Any other or missing step resets to 100.
  stepTextSize(c, step == "1" ? 1 : step == "-1" ? -1 : 0);
}

}  // namespace cv

// The steps of the program's text size.
#include <gtest/gtest.h>

#include "panels/text_size.h"

TEST(TextSize, StepsThroughTheSizesAndStopsAtTheEnds) {
  struct Case { int from, step, to; };
  for (const Case& c : {Case{100, 1, 110}, Case{100, -1, 90}, Case{175, 1, 200}, Case{200, 1, 200},
                        Case{50, -1, 50}, Case{67, -1, 50}, Case{150, 0, 100},
                        // A size between two steps (a settings file edited by hand) goes to the next one.
                        Case{120, 1, 125}, Case{120, -1, 110}}) {
    EXPECT_EQ(cv::nextTextSize(c.from, c.step), c.to) << c.from << " " << c.step;
  }
}

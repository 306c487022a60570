#pragma once
// The program's own text size ("Mărime text"): the factor by which the window's page is drawn,
// 50–200 %, set from the sidebar's buttons, Ctrl+plus/minus/0 (the buttons' shortcuts) and
// Ctrl+wheel (the host). The host keeps it between runs and applies it to the web view.
#include <functional>

#include "runtime/operations.h"

namespace cv {

// A part of the core: the size shown, and how the host applies a new one (nothing without a
// host: the tests of the core).
struct TextSize {
  int percent = 100;
  std::function<void(int percent)> apply;
};

// The sizes the steps go through, in per cent.
inline constexpr int kTextSizes[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};

// The size one step larger (1) or smaller (-1) than `percent`, or 100 % (0); the ends stay.
int nextTextSize(int percent, int step);
// Steps the size, applies it and shows it.
void stepTextSize(OpContext& c, int step);
// Writes the size into the sidebar's control.
void showTextSize(OpContext& c);
void opTextSize(OpContext& c);

}  // namespace cv

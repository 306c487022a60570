#pragma once
// The page's file choosers: a control with data-op="openFileChooser" data-chooser="<input id>"
// makes the core expect files for that chooser and the view open it; the host then hands the
// chosen paths to AppCore::filesChosen.
#include "runtime/operations.h"

namespace cv {

void opOpenFileChooser(OpContext& c);

}  // namespace cv

#pragma once
#include "runtime/operations.h"

namespace cv {

// The full refresh: every view redrawn from the document.
void renderAll(OpContext& c);

}  // namespace cv

#pragma once
#include "frame/patch.h"
#include "state/json.h"

namespace cv {

// The full refresh: every view redrawn from the document.
void renderAll(Json& state, Patch& patch);

}  // namespace cv

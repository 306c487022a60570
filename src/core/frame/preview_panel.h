#pragma once
#include "frame/patch.h"
#include "state/json.h"

namespace cv {

// Composes the Europass model of the document and replaces the content of the preview sheet.
void renderPreview(const Json& state, Patch& patch);

}  // namespace cv

#pragma once
// The preview sheet, a list drawn with its panel that follows every change of the document: drawn
// while the preview panel is shown, and by what prints or rasterises it; while another panel is
// shown nothing is drawn, so typing stays cheap on a large CV. The page keeps the sheet it was
// last given, so a drawing sends only the rows and annex pages whose markup changed since.
#include "runtime/operations.h"

namespace cv {

// The view "preview": what changed in the sheet since the page last got it. What prints or
// rasterises the sheet calls it whichever panel is shown.
void renderPreview(OpContext& c);

}  // namespace cv

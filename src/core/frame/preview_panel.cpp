#include "frame/preview_panel.h"

#include "compose/europass_model.h"
#include "compose/preview_markup.h"

namespace cv {

void renderPreview(const Json& state, Patch& patch) {
  patch.html("cvPaper", renderPreviewHtml(europassData(state)));
}

}  // namespace cv

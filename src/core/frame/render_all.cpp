#include "frame/render_all.h"

#include "frame/preview_panel.h"
#include "frame/profile_panel.h"
#include "frame/static_fields.h"

namespace cv {

void renderAll(Json& state, Patch& patch) {
  writeStaticFields(state, patch);
  applyProfileDefaults(state, false, patch);
  renderPreview(state, patch);
}

}  // namespace cv

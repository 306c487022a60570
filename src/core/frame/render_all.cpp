/*
 * Writes the form fields, then the profile defaults, then the preview, which draws only while
 * shown.
 */
#include "frame/render_all.h"

#include "frame/app_core.h"
#include "frame/profile_panel.h"
#include "frame/static_fields.h"

namespace cv {

void renderAll(OpContext& c) {
  writeStaticFields(c.state, c.patch);
  applyProfileDefaults(c.state, false, c.patch);
  c.core.preview().refresh(c.state, c.patch);
}

}  // namespace cv

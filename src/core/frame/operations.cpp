/*
 * Refreshes the preview through the caller's patch, then schedules a save.
 */
#include "frame/operations.h"

#include "frame/app_core.h"

namespace cv {

void previewAndSave(OpContext& c) {
  c.core.preview().refresh(c.state, c.patch);
  c.core.persistence().scheduleSave();
}

}  // namespace cv

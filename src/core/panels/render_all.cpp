#include "panels/render_all.h"

#include "runtime/app_core.h"
#include "panels/static_fields.h"
#include "panels/annex_panel.h"
#include "panels/criteria_panel.h"
#include "panels/education_panel.h"
#include "panels/experience_panel.h"
#include "panels/library_panel.h"
#include "panels/photo_panel.h"
#include "panels/profile_panel.h"

namespace cv {

void renderAll(OpContext& c) {
  writeStaticFields(c.state, c.patch);
  updateTargetHint(c.state, c.patch);
  applyProfileDefaults(c.state, false, c.patch);
  drawAllViews(c);
  renderJobSelectors(c);
  renderEducation(c.state, c.patch);
  renderAchievements(c.state, c.patch);
  renderSkills(c.state, c.patch);
  renderPhotoControl(c.state, c.patch);
  renderAttachments(c.state, c.patch);
}

}  // namespace cv

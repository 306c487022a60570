/*
 * Brings the page in line with the document, either whole or for a set of changed top-level keys.
 * The full refresh is the partial one with an empty set, which matches every test. Static controls
 * are filled first, then the views and lists.
 */
#include "panels/render_all.h"

#include <algorithm>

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

void renderAll(OpContext& c) { renderParts(c, {}); }

void renderParts(OpContext& c, const std::set<std::string>& parts) {
  const auto touched = [&](auto matches) {
    return parts.empty() || std::any_of(parts.begin(), parts.end(), matches);
  };
  const auto named = [&](const char* key) { return touched([&](const std::string& p) { return p == key; }); };
  if (touched([](const std::string& p) { return staticFieldsShow(p); })) writeStaticFields(c.state, c.patch);
  if (named("profile")) {
    updateTargetHint(c.state, c.patch);
    applyProfileDefaults(c.state, false, c.patch);
  }
  // These two calls run whatever the changed keys are; the blocks around them depend on the set.
  drawAllViews(c);
  renderJobSelectors(c);
  if (named("education")) renderEducation(c.state, c.patch);
  if (named("achievements")) renderAchievements(c.state, c.patch);
  // Matching is by spelling and case: "languages" and "digitalSkillsOther" both redraw the skills,
  // while a key holding only a lower-case "skill" would not.
  if (touched([](const std::string& p) { return p.starts_with("language") || p.find("Skill") != std::string::npos; })) {
    renderSkills(c.state, c.patch);
  }
  if (named("profile")) renderPhotoControl(c.state, c.patch);
  if (named("attachments")) renderAttachments(c.state, c.patch, c.core.annexes().unsaved());
}

}  // namespace cv

/*
 * Shows the criteria as cards with tick boxes and runs the actions on them. Each operation changes
 * the document through the criteria functions, redraws the "criteria" view and then reports the
 * change. Clearing and generating also affect activities, so they keep a version of the document
 * first and redraw the activity views.
 */
#include "panels/criteria_panel.h"

#include "runtime/app_core.h"
#include "panels/experience_panel.h"
#include "panels/history_panel.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// The key built from group and item is both the lookup in the stored ticks and the argument sent
// back by toggleCriterion, so the two stay in step.
std::string groupCardHtml(const CriteriaGroup& g, const Json& ticks, bool focus) {
  std::string out = focus ? "<article class=\"criteria-card focus\">" : "<article class=\"criteria-card\">";
  out += "<h4>" + esc(g.title) + "</h4><p class=\"hint\">" + esc(g.desc) + "</p>";
  for (const Criterion& item : g.items) {
    const std::string key = criteriaKey(g, item);
    const bool on = flag(ticks, key.c_str());
    out += on ? "<label class=\"criterion on\">" : "<label class=\"criterion\">";
    out += "<input type=\"checkbox\" data-op=\"toggleCriterion\" data-key=\"" + esc(key) + "\"";
    if (on) out += " checked";
    out += "><span><strong>" + esc(item.label) + "</strong><small>" + esc(item.detail) + "</small></span></label>";
  }
  return out + "</article>";
}

}  // namespace

void renderCriteria(OpContext& c) {
  const Json& ticks = map(c.state, "criteria");
  const std::string target = text(map(c.state, "profile"), "targetCv");
  std::string grid;
  // The card is highlighted when its group id equals the profile's targetCv; a destination without
  // a group highlights none.
  for (const CriteriaGroup& g : criteriaGroups()) grid += groupCardHtml(g, ticks, g.id == target);
  c.patch.text("criteriaCount", std::to_string(selectedCriteriaItems(c.state).size()));
  c.patch.html("criteriaGrid", std::move(grid));
}

void showCriteriaGenerationNote(const CriteriaGeneration& g, Patch& patch) {
  patch.text("criteriaGenerationNote", criteriaGenerationNote(g));
}

void opToggleCriterion(OpContext& c) {
  // A false result means nothing was changed, so there is nothing to redraw or save.
  if (!toggleCriterion(c.state, text(c.args, "key"), flag(c.args, "checked"))) return;
  drawView(c, "criteria");
  c.changed();
}

void opSelectRelevantCriteria(OpContext& c) {
  // A destination without a relevant group leaves the ticks alone and asks for a manual choice.
  if (!selectRelevantCriteria(c.state)) {
    c.patch.toast("Pentru CV-ul general selectați manual criteriile relevante.");
    return;
  }
  drawView(c, "criteria");
  c.changed();
  c.patch.toast("Grupa relevantă a fost bifată.");
}

void opClearCriteria(OpContext& c) {
  // Must come before clearCriteria, or the kept version would already lack the ticks and the
  // generated content.
  keepVersionBefore(c, "înainte de golirea criteriilor");
  clearCriteria(c.state);
  renderActivityViews(c);
  drawView(c, "criteria");
  c.changed();
  c.patch.toast("Criteriile și conținutul generat au fost eliminate.");
}

void opGenerateCriteriaContent(OpContext& c) {
  keepVersionBefore(c, "înainte de generarea conținutului din criterii");
  // The target job comes from the page's current fields, not from the arguments of the operation.
  // An empty result means no criterion was ticked.
  const std::optional<CriteriaGeneration> g = generateCriteriaContent(c.state, text(c.fields, "criteriaJobId"));
  if (!g) {
    c.patch.toast("Bifați cel puțin un criteriu.");
    return;
  }
  renderActivityViews(c);
  drawView(c, "criteria");
  c.changed();
  showCriteriaGenerationNote(*g, c.patch);
  c.patch.toast("Conținutul criteriilor a fost generat.");
}

}  // namespace cv

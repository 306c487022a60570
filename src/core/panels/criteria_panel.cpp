/*
 * Draws the criteria panel as HTML and handles what the teacher does in it. The checkboxes and
 * text areas name their operation in data-op and carry the keys that the op functions read back
 * from c.args. An operation lets the content functions alter c.state, stops early where they
 * report that nothing was done, and otherwise calls c.changed(), redrawing first except while a
 * sentence is being typed. Clearing and generating keep a version of the document beforehand and
 * also redraw the activity views.
 */
#include "panels/criteria_panel.h"

#include <algorithm>

#include "runtime/app_core.h"
#include "panels/experience_panel.h"
#include "panels/history_panel.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// Declared ahead because groupCardHtml, defined first, calls it.
std::string capacityChoicesHtml(const Json& state, const CriteriaGroup& g, const Criterion& item);

std::string groupCardHtml(const Json& state, const CriteriaGroup& g, const Json& ticks, bool focus) {
  std::string out = focus ? "<article class=\"criteria-card focus\">" : "<article class=\"criteria-card\">";
  out += "<h4>" + esc(g.title) + "</h4><p class=\"hint\">" + esc(g.desc) + "</p>";
  for (const Criterion& item : g.items) {
    // The same key looks up the tick in the state and comes back through data-key, so it must be
    // built by criteriaKey in both places.
    const std::string key = criteriaKey(g, item);
    const bool on = flag(ticks, key.c_str());
    out += on ? "<label class=\"criterion on\">" : "<label class=\"criterion\">";
    out += "<input type=\"checkbox\" data-op=\"toggleCriterion\" data-key=\"" + esc(key) + "\"";
    if (on) out += " checked";
    out += "><span><strong>" + esc(item.label) + "</strong><small>" + esc(item.detail) + "</small></span></label>";
    // The choices follow the closed label instead of sitting inside it, so a click on their hint
    // text does not toggle the criterion itself.
    if (on) out += capacityChoicesHtml(state, g, item);
  }
  return out + "</article>";
}

// The capacities of a ticked criterion that covers several: the sentence states the chosen ones.
std::string capacityChoicesHtml(const Json& state, const CriteriaGroup& g, const Criterion& item) {
  if (item.capacities.empty()) return {};
  const std::string key = criteriaKey(g, item);
  const std::vector<const CriterionCapacity*> chosen = chosenCapacities(state, g, item);
  std::string out = "<div class=\"criterion-capacities\" role=\"group\" aria-label=\"" +
                    esc("Ce anume este adevărat pentru „" + item.label + "”") + "\"><span class=\"hint\">Precizați:</span>";
  for (const CriterionCapacity& c : item.capacities) {
    // Compares addresses, not keys: chosenCapacities must point into this very item.capacities,
    // and looping over copies here would leave every box unticked.
    const bool on = std::find(chosen.begin(), chosen.end(), &c) != chosen.end();
    out += "<label class=\"capacity\"><input type=\"checkbox\" data-op=\"toggleCriterionCapacity\" data-key=\"" +
           esc(key) + "\" data-capacity=\"" + esc(c.key) + "\"";
    if (on) out += " checked";
    out += "> " + esc(c.label) + "</label>";
  }
  return out + "</div>";
}

// The sentences generated for the CV's criteria section, each editable where it is listed.
std::string generatedSentencesHtml(const Json& state) {
  const Json& generated = list(state, "generatedCriteria");
  if (generated.empty()) return {};
  std::string out = "<h4>Formulările secțiunii de criterii din CV</h4><p class=\"hint\">Le puteți modifica aici; "
                    "o formulare modificată rămâne așa la o nouă generare, cât timp criteriul ei este bifat.</p>";
  for (const Json& g : generated) {
    // The prefixed id ties the label to its text area; data-key carries the bare record id, which
    // the edit operation receives.
    const std::string id = "criterionText-" + text(g, "id");
    out += "<div class=\"field full\"><label for=\"" + esc(id) + "\">" + esc(text(g, "label")) +
           "</label><textarea id=\"" + esc(id) + "\" data-op=\"editCriterionText\" data-key=\"" +
           esc(text(g, "id")) + "\">" + esc(text(g, "text")) + "</textarea></div>";
  }
  return out;
}

}  // namespace

void renderCriteria(OpContext& c) {
  const Json& ticks = map(c.state, "criteria");
  const std::string target = text(map(c.state, "profile"), "targetCv");
  std::string grid;
  // A card is highlighted when its group id equals the profile's targetCv; with no match the grid
  // is drawn without a highlight.
  for (const CriteriaGroup& g : criteriaGroups()) grid += groupCardHtml(c.state, g, ticks, g.id == target);
  c.patch.text("criteriaCount", std::to_string(selectedCriteriaItems(c.state).size()));
  c.patch.html("criteriaGrid", std::move(grid));
  c.patch.html("criteriaSentences", generatedSentencesHtml(c.state));
}

void showCriteriaGenerationNote(const CriteriaGeneration& g, Patch& patch) {
  // Written apart from renderCriteria because the note comes from the result of one generation,
  // which a later redraw from the state does not have; the complete CV generation calls this too.
  patch.text("criteriaGenerationNote", criteriaGenerationNote(g));
}

void opToggleCriterion(OpContext& c) {
  // A false result leaves before the redraw and before the document is marked as changed.
  if (!toggleCriterion(c.state, text(c.args, "key"), flag(c.args, "checked"))) return;
  drawView(c, "criteria");
  c.changed();
}

void opToggleCriterionCapacity(OpContext& c) {
  if (!toggleCriterionCapacity(c.state, text(c.args, "key"), text(c.args, "capacity"), flag(c.args, "checked"))) return;
  drawView(c, "criteria");
  c.changed();
}

// Typing keeps the field the teacher is in: the list is not drawn again.
void opEditCriterionText(OpContext& c) {
  if (!editCriterionText(c.state, text(c.args, "key"), text(c.args, "value"))) return;
  c.changed();
}

void opSelectRelevantCriteria(OpContext& c) {
  // With no relevant group to tick, the teacher gets only the hint and the document is not marked
  // as changed.
  if (!selectRelevantCriteria(c.state)) {
    c.patch.toast("Pentru CV-ul general selectați manual criteriile relevante.");
    return;
  }
  drawView(c, "criteria");
  c.changed();
  c.patch.toast("Grupa relevantă a fost bifată.");
}

void opClearCriteria(OpContext& c) {
  // Must come before clearCriteria, which works on c.state in place; afterwards the kept version
  // would already lack the criteria.
  keepVersionBefore(c, "înainte de golirea criteriilor");
  clearCriteria(c.state);
  renderActivityViews(c);
  drawView(c, "criteria");
  c.changed();
  c.patch.toast("Criteriile și conținutul generat au fost eliminate.");
}

void opGenerateCriteriaContent(OpContext& c) {
  keepVersionBefore(c, "înainte de generarea conținutului din criterii");
  const std::optional<CriteriaGeneration> g = generateCriteriaContent(c.state, text(c.fields, "criteriaJobId"));
  // An empty result means there was nothing ticked to generate from: only the error toast is
  // shown, with no redraw and no new note.
  if (!g) {
    c.patch.errorToast("Bifați cel puțin un criteriu.");
    return;
  }
  renderActivityViews(c);
  drawView(c, "criteria");
  c.changed();
  showCriteriaGenerationNote(*g, c.patch);
  c.patch.toast("Conținutul criteriilor a fost generat.");
}

}  // namespace cv

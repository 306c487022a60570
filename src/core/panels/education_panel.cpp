/*
 * Draws the forms for studies, achievements, languages and skills, and writes their edits into the
 * state. Studies and achievements share one set of functions driven by a RecordView, while
 * languages and skills have their own. Each control carries its operation, record id and field as
 * data attributes, which come back in c.args. Adding and deleting redraw a whole list; typing
 * changes only the state and the few elements that depend on it, so the control in use is not
 * replaced. Operations on languages and skills also call syncSkillsText before c.changed(), so
 * that the derived texts follow the state.
 */
#include "panels/education_panel.h"

#include <algorithm>

#include "runtime/app_core.h"
#include "library/competences.h"
#include "library/studies.h"
#include "panels/markup.h"
#include "panels/month_field.h"
#include "state/cv_state.h"

namespace cv {

namespace {

std::string arg(const OpContext& c, const char* key) { return text(c.args, key); }

// One control of a record's form. `kind`: "text", "month", "textarea" or "type" (the selector of
// the record's types); `width`: the field's class ("" for half the grid); `prose`: false for a
// date or an address, which the spell-checker leaves alone.
struct FieldSpec {
  // The key in the record, which is also the last part of the control's id and the value of
  // data-field.
  const char* field;
  const char* label;
  const char* kind;
  const char* width;
  // True by default, so the tables below mark only the exceptions.
  bool prose = true;
};

// The form shows the controls in the order of this table. A new row needs no other code here, as
// drawing and updating both look fields up in it.
constexpr FieldSpec kEducationFields[] = {
    {"type", "Tip", "type", "third"},
    {"title", "Titlu / program", "text", "wide"},
    {"institution", "Instituție", "text", "full"},
    {"start", "Început", "month", "third", false},
    {"end", "Finalizare", "month", "third", false},
    {"details", "Detalii", "textarea", "full"},
};

// Unlike the months of a study, "date" is plain text: it does not pass through readMonthField, so
// a year alone can be entered.
constexpr FieldSpec kAchievementFields[] = {
    {"type", "Tip", "type", "third"},
    {"title", "Titlu", "text", "wide"},
    {"role", "Rol", "text", "third"},
    {"institution", "Instituție / organizator", "text", "third"},
    {"date", "Data / anul", "text", "third", false},
    {"details", "Descriere / rezultate", "textarea", "full"},
    {"link", "Link", "text", "full", false},
};

// What distinguishes the two lists of records drawn as boxes.
struct RecordView {
  // The references and the span own nothing, so the lists, tables and types given to a view must
  // live as long as the view does.
  const RecordList& records;
  const char* prefix;     // element ids: prefix-<id>-<field>
  const char* listId;
  const char* updateOp;
  const char* deleteOp;
  const char* emptyText;
  std::span<const FieldSpec> fields;
  const std::vector<std::string>& types;
};

const RecordView& educationView() {
  // Built at the first call and kept for the rest of the run, so callers may hold the returned
  // reference.
  static const RecordView v{educationRecords(),   "edu",
                            "educationList",      "updateEducation",
                            "deleteEducation",    "Nu ați adăugat studii sau programe de formare.",
                            kEducationFields,     educationTypes()};
  return v;
}

const RecordView& achievementView() {
  static const RecordView v{achievementRecords(), "ach",
                            "achievementsList",   "updateAchievement",
                            "deleteAchievement",
                            "Nu ați adăugat proiecte, publicații sau distincții individuale.",
                            kAchievementFields,   achievementTypes()};
  return v;
}

// Prefix "edu", id "12" and field "title" give "edu-12-title". The dossier check writes ids of
// this form by hand, such as "edu-12-institution", so a change here must be made there too, or its
// links lose their fields.
std::string controlId(const char* prefix, std::string_view id, std::string_view field) {
  return std::string(prefix) + "-" + std::string(id) + "-" + std::string(field);
}

// Builds the label and the control as one block, choosing the element by the field's kind. The
// label's "for" and the control's id come from the same string, which ties them together.
void appendControl(std::string& out, const RecordView& v, const Json& record, const FieldSpec& f) {
  const std::string id = text(record, "id");
  const std::string control = controlId(v.prefix, id, f.field);
  const std::string value = text(record, f.field);
  const std::string_view kind = f.kind;
  out += "<div class=\"field";
  if (*f.width) out += std::string(" ") + f.width;
  out += "\"><label";
  appendAttr(out, "for", control);
  out += '>';
  out += f.label;
  out += "</label>";
  // Appends attributes to a tag that is still open, so each branch must call it before writing the
  // closing bracket.
  const auto common = [&] {
    appendAttr(out, "id", control);
    appendAttr(out, "data-op", v.updateOp);
    appendAttr(out, "data-id", id);
    appendAttr(out, "data-field", f.field);
  };
  if (kind == "type") {
    out += "<select";
    common();
    out += '>';
    // A type that is not offered (an older document) shows the first option.
    for (const std::string& t : v.types) appendOption(out, t, t, t == value);
    out += "</select>";
  } else if (kind == "textarea") {
    out += "<textarea rows=\"3\"";
    common();
    out += '>';
    out += esc(value);
    out += "</textarea>";
  } else if (kind == "month") {
    out += "<input";
    common();
    appendMonthAttrs(out, control, value);
    out += '>';
    appendMonthNote(out, control);
  } else {
    out += "<input";
    // The kind itself becomes the HTML input type here. A new kind without its own branch above
    // would therefore reach the page as a type.
    appendAttr(out, "type", kind);
    common();
    if (!f.prose) appendNotProse(out);
    appendAttr(out, "value", value);
    out += '>';
  }
  out += "</div>";
}

// Rebuilds the whole list from the state and replaces it in the page, so it suits adding and
// deleting but not typing, where the field in use would be lost.
void drawRecords(const Json& state, const RecordView& v, Patch& patch) {
  std::string out;
  for (const Json& record : list(state, v.records.key)) {
    if (!record.is_object()) continue;
    const std::string id = text(record, "id");
    std::string heading = text(record, "title");
    // A record just added may have no title yet; its type then names it in the header and in the
    // delete button's label.
    if (heading.empty()) heading = text(record, "type");
    out += "<article class=\"record\"";
    appendAttr(out, "id", std::string(v.prefix) + "-" + id);
    appendAttr(out, "aria-label", heading);
    out += "><header class=\"record-head\"><strong>";
    out += esc(heading);
    out += "</strong><button type=\"button\" class=\"btn small danger\"";
    appendAttr(out, "data-op", v.deleteOp);
    appendAttr(out, "data-id", id);
    appendAttr(out, "aria-label", "Șterge înregistrarea " + heading);
    out += ">Șterge</button></header><form class=\"form-grid\">";
    for (const FieldSpec& f : v.fields) appendControl(out, v, record, f);
    out += "</form></article>";
  }
  // The test is on the markup, not on the list, so a list holding nothing but entries that are not
  // objects also shows the empty text.
  if (out.empty()) out = std::string("<p class=\"empty\">") + v.emptyText + "</p>";
  patch.html(v.listId, std::move(out));
}

// Used both when the row is drawn and while the language is typed, so the label reads the same
// either way.
std::string languageDeleteName(const Json& entry) {
  const std::string language = text(entry, "language");
  return language.empty() ? "Șterge limba necompletată" : "Șterge limba " + language;
}

void drawLanguageRows(const Json& state, Patch& patch) {
  std::string out;
  for (const Json& entry : list(state, "languageEntries")) {
    if (!entry.is_object()) continue;
    const std::string id = text(entry, "id");
    const std::string level = text(entry, "level");
    const std::string name = controlId("lang", id, "language");
    const std::string levelId = controlId("lang", id, "level");
    out += "<form class=\"lang-row\"";
    appendAttr(out, "id", "lang-" + id);
    out += "><div class=\"field\"><label";
    appendAttr(out, "for", name);
    // The input takes its suggestions from the languageOptions list that renderSkills fills; a
    // language outside that list can still be typed.
    out += ">Limbă</label><input type=\"text\" list=\"languageOptions\" autocomplete=\"off\" "
           "placeholder=\"Ex.: Engleză\" data-op=\"updateLanguage\" data-field=\"language\"";
    appendAttr(out, "id", name);
    appendAttr(out, "data-id", id);
    appendAttr(out, "value", text(entry, "language"));
    out += "></div><div class=\"field\"><label";
    appendAttr(out, "for", levelId);
    out += ">Nivel global</label><select data-op=\"updateLanguage\" data-field=\"level\"";
    appendAttr(out, "id", levelId);
    appendAttr(out, "data-id", id);
    out += '>';
    // The empty level is one of the choices and is shown as a prompt, so a level can also be
    // cleared.
    for (const std::string& l : languageLevels()) appendOption(out, l, l.empty() ? "Selectați nivelul" : l, l == level);
    out += "</select></div><button type=\"button\" class=\"btn small danger\" data-op=\"deleteLanguage\"";
    appendAttr(out, "id", controlId("lang", id, "delete"));
    appendAttr(out, "data-id", id);
    appendAttr(out, "aria-label", languageDeleteName(entry));
    out += ">Șterge</button><div class=\"lang-skills\">";
    const Json levels = skillLevelsOf(entry);
    // The index pairs each skill with its label, so LANGUAGE_SKILLS and languageSkillLabels must
    // keep the same order and length.
    for (size_t i = 0; i < LANGUAGE_SKILLS.size(); ++i) {
      const char* skill = LANGUAGE_SKILLS[i];
      const std::string skillId = controlId("lang", id, skill);
      const std::string cell = text(levels, skill);
      out += "<div class=\"field\"><label";
      appendAttr(out, "for", skillId);
      out += '>';
      out += esc(languageSkillLabels()[i]);
      out += "</label><select data-op=\"updateLanguage\"";
      appendAttr(out, "id", skillId);
      appendAttr(out, "data-id", id);
      appendAttr(out, "data-field", skill);
      out += '>';
      for (const std::string& l : languageLevels()) {
        // A skill offers only the CEFR levels and the empty choice, while the global selector
        // above offers the entire list of levels.
        if (l.empty() || isCefrLevel(l)) appendOption(out, l, l.empty() ? "—" : l, l == cell);
      }
      out += "</select></div>";
    }
    out += "</div></form>";
  }
  if (out.empty()) out = "<p class=\"empty\">Nu a fost adăugată nicio limbă. Apăsați „Adaugă limbă”.</p>";
  patch.html("languageRows", std::move(out));
}

// Type "digital" and id "x" give "skill-digital-x". The type is part of the id so that equal
// option ids in two catalogs do not collide; opToggleSkill builds its selector from the same
// function.
std::string skillOptionId(std::string_view type, std::string_view id) {
  return "skill-" + std::string(type) + "-" + std::string(id);
}

void drawSkillGrid(const Json& state, const SkillCatalog& catalog, Patch& patch) {
  const Json& selections = map(state, catalog.selections);
  std::string out;
  // A starting size that spares repeated growth of the string; longer markup still fits.
  out.reserve(6000);
  for (const SkillOption& o : catalog.options()) {
    // The selections are a map from option id to a flag, so the order of the grid comes from the
    // catalog and not from the order of ticking.
    const bool on = flag(selections, o.id.c_str());
    out += on ? "<label class=\"skill-option on\"" : "<label class=\"skill-option\"";
    appendAttr(out, "id", skillOptionId(catalog.type, o.id));
    out += "><input type=\"checkbox\" data-op=\"toggleSkill\"";
    appendAttr(out, "data-type", catalog.type);
    appendAttr(out, "data-id", o.id);
    if (on) out += " checked";
    out += "><span><strong>";
    out += esc(o.label);
    out += "</strong><small>";
    out += esc(o.detail);
    out += "</small></span></label>";
  }
  // The catalog's type completes the element's id: "digital" is drawn into "digitalSkillsCatalog".
  patch.html(std::string(catalog.type) + "SkillsCatalog", std::move(out));
}

void addRecordOp(OpContext& c, const RecordView& v) {
  addRecord(c.state, v.records);
  drawRecords(c.state, v, c.patch);
  c.changed();
}

// Writes one field of one record without redrawing the list. A month goes through readMonthField
// first; other fields are passed on as they came.
void updateRecordOp(OpContext& c, const RecordView& v) {
  const std::string field = arg(c, "field");
  std::string value = arg(c, "value");
  const auto spec = std::find_if(v.fields.begin(), v.fields.end(), [&](const FieldSpec& f) { return f.field == field; });
  if (spec != v.fields.end() && std::string_view(spec->kind) == "month") {
    std::string stored;
    // readMonthField needs the value stored before this edit, which is looked up by the record's
    // id; it stays empty when no record matches.
    for (const Json& record : list(c.state, v.records.key)) {
      if (text(record, "id") == arg(c, "id")) stored = text(record, field.c_str());
    }
    const std::optional<std::string> month = readMonthField(c, stored);
    // No value means there is no month to store, so the record keeps what it had and no change is
    // reported.
    if (!month) return;
    value = *month;
  }
  // When updateRecord answers false, nothing is reported as changed.
  if (!updateRecord(c.state, v.records, arg(c, "id"), field, value)) return;
  c.changed();
}

void deleteRecordOp(OpContext& c, const RecordView& v) {
  if (!deleteRecord(c.state, v.records, arg(c, "id"))) return;
  drawRecords(c.state, v, c.patch);
  c.changed();
}

}  // namespace

void renderEducation(const Json& state, Patch& patch) { drawRecords(state, educationView(), patch); }
void renderAchievements(const Json& state, Patch& patch) { drawRecords(state, achievementView(), patch); }

void renderSkills(Json& state, Patch& patch) {
  // The state is not const because of this call, which must come before the drawing so that the
  // derived texts are current.
  syncSkillsText(state);
  std::string names;
  // Only the value of each option matters in a suggestion list, so the visible text is left empty.
  for (const std::string& n : languageSuggestions()) appendOption(names, n, "", false);
  patch.html("languageOptions", std::move(names));
  drawLanguageRows(state, patch);
  for (const SkillCatalog& catalog : skillCatalogs()) drawSkillGrid(state, catalog, patch);
}

void opAddEducation(OpContext& c) { addRecordOp(c, educationView()); }
void opUpdateEducation(OpContext& c) { updateRecordOp(c, educationView()); }
void opDeleteEducation(OpContext& c) { deleteRecordOp(c, educationView()); }
void opAddAchievement(OpContext& c) { addRecordOp(c, achievementView()); }
void opUpdateAchievement(OpContext& c) { updateRecordOp(c, achievementView()); }
void opDeleteAchievement(OpContext& c) { deleteRecordOp(c, achievementView()); }

void opAddLanguage(OpContext& c) {
  addRecord(c.state, languageRecords());
  drawLanguageRows(c.state, c.patch);
  syncSkillsText(c.state);
  c.changed();
}

// The global level's choice and the five skills' choices show each other's changes.
void showLanguageLevels(const Json& state, const std::string& id, Patch& patch) {
  for (const Json& entry : list(state, "languageEntries")) {
    if (text(entry, "id") != id) continue;
    // The values are set one by one in the existing row instead of redrawing it, so the selector
    // in use keeps its place and focus.
    patch.value(controlId("lang", id, "level"), text(entry, "level"));
    const Json levels = skillLevelsOf(entry);
    for (const char* skill : LANGUAGE_SKILLS) patch.value(controlId("lang", id, skill), text(levels, skill));
  }
}

void opUpdateLanguage(OpContext& c) {
  const std::string id = arg(c, "id");
  const std::string field = arg(c, "field");
  // Every field but the name is a level, either the global one or that of a skill. Setting one can
  // alter the others, so all selectors of the row are refreshed from the state afterwards.
  if (field != "language") {
    if (!setLanguageLevel(c.state, id, field, arg(c, "value"))) return;
    showLanguageLevels(c.state, id, c.patch);
    syncSkillsText(c.state);
    c.changed();
    return;
  }
  if (!updateRecord(c.state, languageRecords(), id, field, arg(c, "value"))) return;
  // The row's "Șterge" names the language being typed.
  for (const Json& entry : list(c.state, "languageEntries")) {
    if (field == "language" && text(entry, "id") == id) {
      c.patch.attr(controlId("lang", id, "delete"), "aria-label", languageDeleteName(entry));
    }
  }
  syncSkillsText(c.state);
  c.changed();
}

void opDeleteLanguage(OpContext& c) {
  if (!deleteRecord(c.state, languageRecords(), arg(c, "id"))) return;
  drawLanguageRows(c.state, c.patch);
  syncSkillsText(c.state);
  c.changed();
}

void opToggleSkill(OpContext& c) {
  const std::string type = arg(c, "type");
  const std::string id = arg(c, "id");
  const bool ticked = flag(c.args, "checked");
  // A refused toggle ends here, before the highlight or the derived texts are touched.
  if (!toggleSkill(c.state, type, id, ticked)) return;
  syncSkillsText(c.state);
  // The box itself shows the tick; its option only changes its highlight.
  std::string selector = "#";
  // The type is taken from the catalog found, not from the argument, so the selector matches the
  // id that drawSkillGrid wrote.
  selector += skillOptionId(skillCatalogOf(type).type, id);
  c.patch.cls(selector, "on", ticked);
  c.changed();
}

void opSetSkillSet(OpContext& c) {
  const SkillCatalog& catalog = skillCatalogOf(arg(c, "type"));
  const std::string preset = arg(c, "preset");
  std::vector<std::string> ids;  // "none": the map emptied
  // A preset counts only together with its own catalog: "teacher" for digital or pedagogical,
  // "roles" for managerial. "roles" sent for the digital catalog reaches the return below and
  // changes nothing.
  if (preset == "teacher" && catalog.type == "digital") {
    ids = teacherDigitalSet();
  } else if (preset == "teacher" && catalog.type == "pedagogical") {
    ids = teacherPedagogicalSet();
  } else if (preset == "roles" && catalog.type == "managerial") {
    ids = recommendedManagementFromRoles(c.state);
  } else if (preset != "none") {
    return;  // no such button
  }
  // Runs with an empty list as well, which is how "none" clears the catalog.
  setSkillSet(c.state, catalog.type, ids);
  syncSkillsText(c.state);
  drawSkillGrid(c.state, catalog, c.patch);
  c.changed();
  // With no suitable role the set has already been emptied and drawn, so the message explains why
  // no box is ticked.
  if (preset == "roles" && ids.empty())
    c.patch.toast("Rolurile bifate nu includ o funcție de conducere, de coordonare sau de diriginte: bifați "
                  "competențele manageriale pe care le puteți dovedi.");
}

// The free line is read back (and the texts recomposed) with every dispatch, which saves it.
void opSkillOtherInput(OpContext&) {}

}  // namespace cv

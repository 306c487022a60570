/*
 * Keeps three editable record lists in the JSON document through one set of add, update and delete
 * functions. Each list is described by a RecordList: its document key, the fields open to editing
 * and the function that makes a new record. Records are found by the id they get at creation.
 * Language records also carry a `levels` object with one value per skill; setLanguageLevel keeps
 * it in step with the single `level`, and languagesText turns both into display lines.
 */
#include "library/studies.h"

#include <algorithm>

#include "base/text_rules.h"
#include "state/cv_state.h"

namespace cv {

namespace {

// The starting type repeats the first entry of educationTypes(), so the two have to change
// together.
Json newEducation() {
  return Json{{"id", uid()},    {"type", "Studii universitare"}, {"title", ""}, {"institution", ""},
              {"start", ""},    {"end", ""},                     {"details", ""}};
}

Json newAchievement() {
  return Json{{"id", uid()},   {"type", "Proiect educațional"}, {"title", ""}, {"role", ""},
              {"institution", ""}, {"date", ""},                {"details", ""}, {"link", ""}};
}

Json newLanguage() {
  Json entry{{"id", uid()}, {"language", ""}, {"level", ""}};
  // skillLevelsOf reads the entry, so the entry has to exist with its empty level first.
  entry["levels"] = skillLevelsOf(entry);
  return entry;
}

// Whether the five skills of `levels` hold the same level (none included).
bool sameLevels(const Json& levels) {
  const Json& first = levels[LANGUAGE_SKILLS[0]];
  return std::all_of(LANGUAGE_SKILLS.begin(), LANGUAGE_SKILLS.end(), [&](const char* k) { return levels[k] == first; });
}

// An empty id matches nothing, so a call without an id cannot hit a record whose own id is empty.
// Entries that are not objects, or whose id is not a string, are passed over.
bool isRecord(const Json& r, std::string_view id) {
  if (id.empty() || !r.is_object()) return false;
  auto it = r.find("id");
  return it != r.end() && it->is_string() && it->get_ref<const std::string&>() == id;
}

}  // namespace

const std::vector<std::string>& educationTypes() {
  static const std::vector<std::string> types = {"Studii universitare", "Grad didactic", "Program de formare",
                                                 "Certificare", "Alte studii"};
  return types;
}

const std::vector<std::string>& achievementTypes() {
  static const std::vector<std::string> types = {"Proiect educațional",    "Publicație / resursă",
                                                 "Premiu / distincție",    "Conferință / comunicare",
                                                 "Parteneriat",            "Altele"};
  return types;
}

const std::vector<std::string>& languageLevels() {
  static const std::vector<std::string> levels = {"", "Limbă maternă", "A1", "A2", "B1", "B2", "C1", "C2"};
  return levels;
}

const std::vector<std::string>& languageSuggestions() {
  static const std::vector<std::string> names = {"Română",  "Engleză", "Franceză", "Germană",
                                                 "Spaniolă", "Italiană", "Maghiară", "Turcă",
                                                 "Rusă",    "Greacă",  "Latină"};
  return names;
}

const RecordList& educationRecords() {
  static const RecordList r{"education", {"type", "title", "institution", "start", "end", "details"}, newEducation};
  return r;
}

const RecordList& achievementRecords() {
  static const RecordList r{
      "achievements", {"type", "title", "role", "institution", "date", "details", "link"}, newAchievement};
  return r;
}

const RecordList& languageRecords() {
  static const RecordList r{"languageEntries", {"language", "level"}, newLanguage};
  return r;
}

std::string addRecord(Json& state, const RecordList& records) {
  Json& list = listRef(state, records.key);
  list.push_back(records.create());
  return text(list.back(), "id");
}

bool updateRecord(Json& state, const RecordList& records, std::string_view id, std::string_view field,
                  const std::string& value) {
  // The field list is a whitelist. `id` is in none of the three lists, so an edit cannot change
  // what the lookup relies on.
  if (std::find(records.fields.begin(), records.fields.end(), field) == records.fields.end()) return false;
  for (Json& r : listRef(state, records.key)) {
    if (!isRecord(r, id)) continue;
    r[std::string(field)] = value;
    return true;
  }
  return false;
}

bool deleteRecord(Json& state, const RecordList& records, std::string_view id) {
  Json::array_t& list = listRef(state, records.key).get_ref<Json::array_t&>();
  const size_t before = list.size();
  // Removes each record with this id, not just the first; the size then tells whether there was
  // one.
  std::erase_if(list, [&](const Json& r) { return isRecord(r, id); });
  return list.size() != before;
}

const std::array<std::string_view, 5>& languageSkillLabels() {
  static const std::array<std::string_view, 5> labels = {"Ascultare", "Citire", "Participare la conversație",
                                                         "Discurs oral", "Scriere"};
  return labels;
}

bool setLanguageLevel(Json& state, std::string_view id, std::string_view skill, const std::string& value) {
  const bool global = skill == "level";
  const auto* named = std::find(LANGUAGE_SKILLS.begin(), LANGUAGE_SKILLS.end(), skill);
  // Past this guard `named` points to a real skill unless the global level is meant, which is what
  // makes `*named` valid below. An empty value is accepted for a skill because it clears the cell.
  if (!global && (named == LANGUAGE_SKILLS.end() || !(value.empty() || isCefrLevel(value)))) return false;
  for (Json& entry : listRef(state, "languageEntries")) {
    if (!isRecord(entry, id)) continue;
    Json levels = skillLevelsOf(entry);
    if (global) {
      entry["level"] = value;
      // "B2" fills the five cells with B2, while "Limbă maternă" is not a reference level and
      // empties them.
      for (const char* k : LANGUAGE_SKILLS) levels[k] = isCefrLevel(value) ? value : "";
    } else {
      levels[*named] = value;
      // The global level says the five cells' level while they agree, and nothing once they differ.
      const std::string first = levels[LANGUAGE_SKILLS[0]];
      // With cells B2, B2, B2, B2, C1, setting the last to B2 makes `level` "B2"; setting it back
      // to C1 empties `level`. A global text that is not a reference level, such as "Limbă
      // maternă", stays when the cells differ.
      if (sameLevels(levels) && !first.empty()) {
        entry["level"] = first;
      } else if (isCefrLevel(text(entry, "level"))) {
        entry["level"] = "";
      }
    }
    entry["levels"] = std::move(levels);
    return true;
  }
  return false;
}

std::string languagesText(const Json& state) {
  std::string out;
  for (const Json& entry : list(state, "languageEntries")) {
    const std::string language = text(entry, "language");
    if (language.empty()) continue;
    if (!out.empty()) out += '\n';
    out += language;
    const Json levels = skillLevelsOf(entry);
    const std::string first = levels[LANGUAGE_SKILLS[0]];
    const std::string level = text(entry, "level");
    if (sameLevels(levels)) {
      if (!first.empty()) {
        out += " — " + first;
      } else if (!level.empty()) {
        out += " — " + level;
      }
      continue;
    }
    // Levels that differ by skill: each skill that has one, in the grid's order.
    std::string cells;
    for (size_t i = 0; i < LANGUAGE_SKILLS.size(); ++i) {
      const std::string cell = levels[LANGUAGE_SKILLS[i]];
      if (cell.empty()) continue;
      if (!cells.empty()) cells += ", ";
      cells += lower(languageSkillLabels()[i]) + " " + cell;
    }
    // Differing cells mean that at least one is filled, so the dash is never left without text. B2
    // for listening, C1 for reading and nothing else gives "Engleză — ascultare B2, citire C1".
    out += " — " + cells;
  }
  return out;
}

}  // namespace cv

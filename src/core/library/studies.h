#pragma once
// Studies and training, individual projects, publications and distinctions, and foreign
// languages: plain editable records, their offered types and levels, and the one-line-per-language
// text derived from the language records. Pure functions of the document.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/json.h"

namespace cv {

// The offered choices, in display order.
const std::vector<std::string>& educationTypes();    // 5, "Studii universitare" first
const std::vector<std::string>& achievementTypes();  // 6, "Proiect educațional" first
const std::vector<std::string>& languageLevels();    // "", "Limbă maternă", A1 … C2
const std::vector<std::string>& languageSuggestions();

// The three record lists: the document key, the editable fields and a new record.
struct RecordList {
  const char* key;  // "education", "achievements" or "languageEntries"
  std::vector<std::string_view> fields;
  Json (*create)();
};
const RecordList& educationRecords();
const RecordList& achievementRecords();
const RecordList& languageRecords();

// Appends a new record; returns its id.
std::string addRecord(Json& state, const RecordList& records);
// Sets one editable field as given (no trimming); an unknown record or field changes nothing.
bool updateRecord(Json& state, const RecordList& records, std::string_view id, std::string_view field,
                  const std::string& value);
bool deleteRecord(Json& state, const RecordList& records, std::string_view id);

// The labels of the five skills of LANGUAGE_SKILLS (state/cv_state.h), in the same order.
const std::array<std::string_view, 5>& languageSkillLabels();
// Sets a language record's level: `skill` "level" is the global level, which sets the five skills
// to it (a common reference level) or clears them (any other choice, "Limbă maternă"); a skill of
// LANGUAGE_SKILLS takes a common reference level or "", and the global level follows the five
// while they agree. False for an unknown record, skill or level.
bool setLanguageLevel(Json& state, std::string_view id, std::string_view skill, const std::string& value);

// One line per language record with a name, in list order: the name, then " — " and its level:
// the five skills' common level, else the global level when the five are empty, else each skill
// that has a level ("ascultare B2, citire C1, …"); joined by line feeds.
std::string languagesText(const Json& state);

}  // namespace cv

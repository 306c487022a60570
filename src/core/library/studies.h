#pragma once
// Studies and training, individual projects, publications and distinctions, and foreign
// languages: plain editable records, their offered types and levels, and the one-line-per-language
// text derived from the language records. Pure functions of the document.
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

// One line per language record with a name, in list order: the name, then " — " and the level
// when one is set; joined by line feeds.
std::string languagesText(const Json& state);

}  // namespace cv

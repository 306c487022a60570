#pragma once
// Lookups that adapt generated texts to the document's `profile` record: which teaching and
// discipline profile are active, the title and summary sentences, search suggestions, the
// profile's activity library rows, the adaptation hint and the default discipline. Each call
// reads the record afresh.
#include <string>
#include <vector>

#include "content/profile_catalog.h"
#include "content/library_item.h"
#include "state/json.h"

namespace cv {

// The entry named by `teachingProfile`; the subject teacher's entry for an unknown key.
const TeachingProfile& activeTeachingProfile(const Json& profile);
// The first discipline profile with a keyword (a word or the stem of one) where a word of
// `discipline` begins, letter case and diacritics aside (ş and ș alike); else `generic`.
const DisciplineProfile& activeDisciplineProfile(const Json& profile);

// "Profesor de specialitate – matematică" for a subject teacher of a known discipline, otherwise
// the teaching profile's label.
std::string activeProfileLabel(const Json& profile);
std::string profileProfessionalTitle(const Json& profile);
std::string profileRoleGroupTitle(const Json& profile);
const std::string& profileRoleLabel(const Json& profile);
// The opening sentence with the declared seniority, ending in a full stop.
std::string profileSummaryOpening(const Json& profile);
const std::string& profileSummaryOrientation(const Json& profile);
// The base teaching role as the summary names it ("activitatea didactică la matematică").
std::string profileSummaryRole(const Json& profile);
// Teaching profile terms, then discipline terms; exact repeats dropped.
std::vector<std::string> profileSuggestions(const Json& profile);
// Rows of the activity library contributed by the teaching profile and by the discipline.
std::vector<LibraryItem> profileLibraryData(const Json& profile);

// Content of the adaptation hint box, as escaped markup.
std::string profileAdaptationHintHtml(const Json& profile);

// The outcome of the defaults rule for the discipline control: `changed` when the rule rewrote
// the discipline, `discipline` the text the control shows (the given field text when unchanged)
// and `placeholder` the control's placeholder.
struct DisciplineDefaults {
  bool changed = false;
  std::string discipline;
  std::string placeholder;
};
// Imposes the teaching profile's default discipline on an empty or default one (on any one with
// `force`, i.e. when the user picked another profile); switching to the subject teacher with
// `force` clears a default discipline. Writes `profile["discipline"]` only when it changes it.
DisciplineDefaults applyTeachingProfileDefaults(Json& profile, const std::string& fieldText,
                                                bool force);

}  // namespace cv

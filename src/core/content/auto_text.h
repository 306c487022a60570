#pragma once
// The automatic professional title and "Despre mine" summary, built from the teaching profile,
// the discipline, the degree, the seniority, the destination and the role activities.
#include <string>

#include "state/json.h"

namespace cv {

// The degree as it stands inside a sentence: lower-cased, with the Roman numerals I, II, III
// (separate words of one to three letters "i") kept in capitals.
std::string degreeLc(const std::string& degree);

// The profile's professional title, followed by ", " and the degree when one is set.
std::string autoTitleText(const Json& state);

// Opening, degree, role groups (first four, from activities of origin "role"), orientation and
// destination sentences, joined by single spaces.
std::string autoSummaryText(const Json& state);

// The closing sentence of the summary for a CV destination (the general one for an unknown value).
const std::string& destinationSentence(const std::string& targetCv);

// Whether an edit of the discipline refills the title field: the title (trimmed) is empty, begins
// with "Profesor de specialitate" (any letter case) or is still, both trimmed, the automatic title
// of the profile as it stood before this edit. A title the user wrote is never touched.
bool disciplineEditRefillsTitle(const std::string& title, const Json& profileBeforeEdit);

}  // namespace cv

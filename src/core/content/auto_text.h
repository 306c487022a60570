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

// The summary, sentences joined by single spaces: the profile's opening; the degree held; the
// capacities ticked on the posts (the first four, those sharing a head gathered: "calitatea de
// membru al catedrei … și al Consiliului profesoral"); for a director's or an inspector's file,
// the leading (and, for an inspector, guiding) capacities in a sentence of their own; the
// profile's orientation. Nothing is said that no tick or field says.
std::string autoSummaryText(const Json& state);

// Whether an edit of the discipline refills the title field: the title (trimmed) is empty, begins
// with "Profesor de specialitate" (any letter case) or is still, both trimmed, the automatic title
// of the profile as it stood before this edit. A title the user wrote is never touched.
bool disciplineEditRefillsTitle(const std::string& title, const Json& profileBeforeEdit);

}  // namespace cv

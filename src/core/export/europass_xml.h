#pragma once
// The CV as a Europass XML of the current layout (`Candidate`), which the official editor opens:
// the name (family name first in the document, split into its parts), contacts with the
// telephone's country dialing code, birth date, nationality, mother tongue, the summary, one
// employer history per post with its activities as a list, the studies, every foreign language
// with its five levels, the portrait, and one custom section per achievement (and for the driving
// licence and the competences' texts). Only valid dates are written; the rendering information
// lists the sections written.
#include <string>

#include "state/json.h"

namespace cv {

std::string europassXml(const Json& state);

}  // namespace cv

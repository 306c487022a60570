#pragma once
// What "Generează CV complet" changed in the document, told in its notice.
#include <string>

#include "state/json.h"

namespace cv {

// The notice after the generation: the activities added and taken away, the posts given the
// usual roles, the posts whose groups of activities changed order, the title filled and the
// summary written again.
std::string completeCvReport(const Json& before, const Json& after);

}  // namespace cv

#pragma once
#include <set>
#include <string>

#include "runtime/operations.h"

namespace cv {

// The full refresh: every view redrawn from the document.
void renderAll(OpContext& c);
// The refresh after the top-level `parts` of the document changed (none: all of it): the fields
// and the lists that diff what they send are brought up to date, and the blocks drawn whole only
// when their parts changed.
void renderParts(OpContext& c, const std::set<std::string>& parts);

}  // namespace cv

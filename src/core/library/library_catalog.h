#pragma once
// The activity library: the fixed catalog of ready-made individual activities, the quick-search
// terms, and the current list and suggestions once the active teaching profile and discipline
// have added their own rows and terms.
#include <string>
#include <vector>

#include "content/library_item.h"
#include "state/json.h"

namespace cv {

// The 17 fixed items, in catalog order.
const std::vector<LibraryItem>& libraryData();
// The 14 fixed quick-search terms, in order.
const std::vector<std::string>& librarySearchSuggestions();

// The rows of the active profile and discipline, followed by the fixed catalog.
std::vector<LibraryItem> currentLibraryData(const Json& profile);
// The profile's terms followed by the fixed ones; a repeated term only at its first place.
std::vector<std::string> currentLibrarySuggestions(const Json& profile);
// The distinct categories of a list, in order of first appearance.
std::vector<std::string> libraryCategories(const std::vector<LibraryItem>& items);

}  // namespace cv

/*
 * Merges what the active profile contributes with the fixed library, placing the profile's part
 * first, and derives the category list from whatever items it is given.
 */
#include "library/library_catalog.h"

#include <algorithm>

#include "content/profile_lookup.h"

namespace cv {

namespace {

// Also drops repeats within `terms` itself, since each term is checked against everything added so
// far.
void appendNew(std::vector<std::string>& out, const std::vector<std::string>& terms) {
  for (const std::string& t : terms) {
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  }
}

}  // namespace

// Items are copied and not deduplicated. If an id occurs in both parts,
// addSelectedLibraryActivities takes the first match, which is the profile's row.
std::vector<LibraryItem> currentLibraryData(const Json& profile) {
  std::vector<LibraryItem> items = profileLibraryData(profile);
  const std::vector<LibraryItem>& fixed = libraryData();
  items.insert(items.end(), fixed.begin(), fixed.end());
  return items;
}

std::vector<std::string> currentLibrarySuggestions(const Json& profile) {
  std::vector<std::string> terms;
  appendNew(terms, profileSuggestions(profile));
  appendNew(terms, librarySearchSuggestions());
  return terms;
}

std::vector<std::string> libraryCategories(const std::vector<LibraryItem>& items) {
  std::vector<std::string> categories;
  for (const LibraryItem& item : items) {
    if (std::find(categories.begin(), categories.end(), item.cat) == categories.end()) {
      categories.push_back(item.cat);
    }
  }
  return categories;
}

}  // namespace cv

/*
 * Narrows a list of library items by category, destination and text, keeping the list's order. The
 * two equality filters run first, so the search text is built only for items that pass them.
 */
#include "library/library_search.h"

#include <algorithm>

#include "base/text_rules.h"

namespace cv {

std::string librarySearchText(const LibraryItem& item) {
  std::string s;
  s.reserve(item.title.size() + item.text.size() + item.cat.size() + 64);
  // The spaces keep the last word of one part from fusing with the first of the next.
  s.append(item.title).append(" ").append(item.text).append(" ").append(item.cat).append(" ");
  for (size_t i = 0; i < item.tags.size(); ++i) {
    if (i) s += ' ';
    s += item.tags[i];
  }
  return matchingForm(s);
}

// The result points into `items`, which must outlive it unchanged.
std::vector<const LibraryItem*> filteredLibraryItems(const std::vector<LibraryItem>& items,
                                                     const LibraryFilter& filter) {
  const std::string query = trim(matchingForm(filter.query));
  const bool anyCategory = filter.category == "all";
  const bool anyDestination = filter.destination == "all";
  std::vector<const LibraryItem*> out;
  for (const LibraryItem& item : items) {
    if (!anyCategory && item.cat != filter.category) continue;
    if (!anyDestination &&
        std::find(item.tags.begin(), item.tags.end(), filter.destination) == item.tags.end()) {
      continue;
    }
    if (!query.empty() && !contains(librarySearchText(item), query)) continue;
    out.push_back(&item);
  }
  return out;
}

}  // namespace cv

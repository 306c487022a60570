#pragma once
// Search and filters of the activity library. The query is the search text in its matching form
// (lower-cased, diacritics dropped: "lectura" finds "lectură") and trimmed, matched as one
// substring against the same form of the title, text, category and destination values of each
// item.
#include <string>
#include <vector>

#include "content/library_item.h"

namespace cv {

struct LibraryFilter {
  std::string query;                // as typed
  std::string category = "all";     // "all" or a category text
  std::string destination = "all";  // "all" or a destination value
};

// The text an item is searched in: title, text, category and destinations, in matching form.
std::string librarySearchText(const LibraryItem& item);
// The items that pass the search and both filters, in list order.
std::vector<const LibraryItem*> filteredLibraryItems(const std::vector<LibraryItem>& items,
                                                     const LibraryFilter& filter);

}  // namespace cv

#pragma once
// The library's ticks and the bulk addition of the ticked items to the CV. The ticks live in the
// document (`librarySelections`, id -> true, in the order of ticking) so that a selection can be
// built across several searches and survives restarts.
#include <string>
#include <string_view>
#include <vector>

#include "content/library_item.h"
#include "state/json.h"

namespace cv {

// The ticked ids in the order of ticking (keys with a true value).
std::vector<std::string> tickedLibraryIds(const Json& state);
// Ticking adds the id last (an id already ticked keeps its place); unticking removes it.
void setLibrarySelection(Json& state, std::string_view id, bool ticked);
void clearLibrarySelection(Json& state);

// Appends one library activity per ticked id that `items` knows, for the post and period of
// `libraryBuilder`, skipping an item already added with the same post and period; then empties
// the ticks. Returns the number of activities added.
int addSelectedLibraryActivities(Json& state, const std::vector<LibraryItem>& items);

}  // namespace cv

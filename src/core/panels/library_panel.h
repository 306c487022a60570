#pragma once
// The library panel: search, filters and quick-search chips over the current library list, the
// ticks and their status line, the bulk addition of the ticked items to a post, and on the right
// the editor of every activity of the CV.
#include <string>
#include <string_view>

#include "runtime/operations.h"

namespace cv {

// The category filter, the chips and the result list with its status (the view "library").
void renderLibraryPanel(OpContext& c);
// The result list and the selection status, for the search and filters the form shows.
void renderLibrary(OpContext& c);
// The editor: one entry per activity, in document order (the view "activityEditor").
void renderSelectedActivities(OpContext& c);
// The id of an editor control of an activity ("title", "period", "jobId" or "text").
std::string editorFieldId(std::string_view activityId, std::string_view field);

void opLibrarySearch(OpContext& c);
void opApplyLibrarySuggestion(OpContext& c);
void opClearLibrarySearch(OpContext& c);
void opToggleLibrarySelection(OpContext& c);
void opRemoveLibrarySelection(OpContext& c);
void opSelectVisibleLibrary(OpContext& c);
void opClearLibrarySelection(OpContext& c);
void opAddSelectedLibraryActivities(OpContext& c);
void opLibraryBuilderChanged(OpContext& c);

}  // namespace cv

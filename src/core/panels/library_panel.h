#pragma once
// The library panel: search, filters and quick-search chips over the current library list, the
// ticks and their status line, the bulk addition of the ticked items to a post, and on the right
// the editor of every activity of the CV.
#include <string>
#include <string_view>

#include "frame/operations.h"

namespace cv {

// The whole panel as the full refresh draws it: category filter, chips, result list with its
// status, editor.
void renderLibraryPanel(OpContext& c);
// After a change of teaching profile or discipline: the category filter, the chips and the list.
void renderLibraryForProfile(OpContext& c);
// The result list and the selection status, for the search and filters the form shows.
void renderLibrary(OpContext& c);
// The editor: one entry per activity, in document order.
void renderSelectedActivities(const Json& state, Patch& patch);
// The post's name in the editor's post selectors, after a field of the post was edited.
void relabelPostInEditor(const Json& state, std::string_view jobId, Patch& patch);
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

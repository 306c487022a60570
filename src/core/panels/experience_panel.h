#pragma once
// The experience panel: the posts, the roles ticked on each and their activities; the post
// selectors of the other panels; the shared activity operations.
#include <string_view>

#include "runtime/operations.h"

namespace cv {

// The whole post list (the view "jobs"; others ask for it with drawView).
void renderJobs(OpContext& c);
// The post selectors of the criteria and library panels (the default post is set first). Each
// keeps its choice, "Fără asociere / alte activități" included; a new page's criteria selector
// shows the default post, and a choice whose post went gives way to the default (criteria) or
// the first post (library).
void renderJobSelectors(OpContext& c);
// Every view that lists activities after activities were added or removed anywhere.
void renderActivityViews(OpContext& c);
// A new post, as the button adds it, with the list and the selectors redrawn.
void addJobAndRedraw(OpContext& c);

void opAddJob(OpContext& c);
void opUpdateJob(OpContext& c);
void opToggleJobFolded(OpContext& c);
void opUpdateJobCurrent(OpContext& c);
void opDeleteJob(OpContext& c);
void opMoveJob(OpContext& c);
void opToggleJobRole(OpContext& c);
void opSetJobDetail(OpContext& c);
void opAddCustomActivity(OpContext& c);
void opUpdateActivity(OpContext& c);
void opDeleteActivity(OpContext& c);

}  // namespace cv

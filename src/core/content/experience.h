#pragma once
// Employers and posts.
#include "frame/patch.h"
#include "state/json.h"

namespace cv {

// Appends a post with the values of a new post; an empty default post becomes the first post.
// Redraws the views that show posts.
void addJob(Json& state, Patch& patch);

}  // namespace cv

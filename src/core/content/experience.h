#pragma once
// Employers and posts.
#include "frame/operations.h"

namespace cv {

// Appends a post with the values of a new post; an empty default post becomes the first post.
// Redraws the views that show posts.
void addJob(OpContext& c);

}  // namespace cv

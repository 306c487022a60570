#pragma once
// The CV document: its default layout, the merge of stored documents onto the defaults with the
// conversion of older layouts, the copy written to the store and to the data file, identifiers.
#include "state/json.h"

namespace cv {

Json emptyState();
Json normalizeState(Json raw);
// Deep copy for writing; without attachment data every attachment loses its `dataUrl`.
Json stateSnapshot(const Json& state, bool includeAttachmentData = false);
// Up to eight random base-36 characters and the last four base-36 digits of the clock (ms).
std::string uid();
// A post with the values of a new post, in field order.
Json newJob();

}  // namespace cv

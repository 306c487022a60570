#pragma once
// The tables that make the runtime this application: every operation, every file chooser, the
// lists drawn with their panel, the media routes and the read-back of the static controls.
#include "runtime/operations.h"

namespace cv {

const AppTables& appTables();

}  // namespace cv

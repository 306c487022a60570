#pragma once
// The preview's sheet leads to the fields: a click on (or Enter on) a value or a bullet shows the
// panel that holds it and puts the focus in its field.
#include "runtime/operations.h"

namespace cv {

void opEditFromSheet(OpContext& c);

}  // namespace cv

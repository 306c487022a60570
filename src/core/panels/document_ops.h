#pragma once
// Operations on the document as a whole: start-up, the explicit save, "Dosar nou" and the
// complete CV.
#include "runtime/operations.h"

namespace cv {

void opStartup(OpContext& c);
void opSaveState(OpContext& c);
void opResetAll(OpContext& c);
void opGenerateCompleteCv(OpContext& c);

}  // namespace cv

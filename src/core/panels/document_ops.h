#pragma once
// Operations on the document as a whole: start-up, the explicit save and "Dosar nou".
#include "frame/operations.h"

namespace cv {

void opStartup(OpContext& c);
void opSaveState(OpContext& c);
void opResetAll(OpContext& c);

}  // namespace cv

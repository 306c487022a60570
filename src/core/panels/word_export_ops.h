#pragma once
// "Descarcă CV Word" (operation exportWord, both Word buttons): the buttons show "Se generează..."
// while the export runs on a worker thread over a snapshot of the document; the answer arrives as
// a pushed patch.
#include "runtime/operations.h"

namespace cv {

void opExportWord(OpContext& c);

}  // namespace cv

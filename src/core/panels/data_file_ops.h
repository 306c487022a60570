#pragma once
// The data file from the sidebar: "Exportă datele" writes the whole document with every annex's
// content into the Downloads folder; "Importă datele salvate" reads one back in place of the
// document. Both run off the interface thread, one annex at a time, with their progress under the
// sidebar's buttons. An import replaces nothing until the whole file has been read: any failure
// leaves the document and its stored annexes as they were and says "Fișierul nu este valid.", as
// does a file with none of the CV's sections.
#include <string>
#include <vector>

#include "runtime/operations.h"

namespace cv {

// Operation "exportJson".
void opExportJson(OpContext& c);
// The file chosen in the chooser `jsonFile` (the first one, when several). When the CV holds work,
// the teacher is asked first; the file is read once she confirms (operation "confirmImport").
void importDataFile(OpContext& c, const std::vector<std::string>& paths);
void opConfirmImport(OpContext& c);

}  // namespace cv

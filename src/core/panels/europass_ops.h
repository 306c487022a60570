#pragma once
// The Europass CV in and out: "Importă CV Europass" (the chooser `europassFile`: an XML or the
// PDF the Europass editor saved) replaces the CV with the file's, checked before anything is
// asked, confirmed over a CV that holds work, kept as a version before and undone as one step;
// "Exportă Europass XML" saves the current layout's XML into Downloads.
#include <string>
#include <vector>

#include "runtime/operations.h"

namespace cv {

// The file chosen in the Europass chooser (the first one counts).
void importEuropassFile(OpContext& c, const std::vector<std::string>& paths);
// The teacher agreed to replace her CV with the file's, read and checked already.
void opConfirmEuropassImport(OpContext& c);
void opExportEuropassXml(OpContext& c);

}  // namespace cv

#pragma once
// "Verifică dosarul": what a commission would notice in the dossier, panel by panel, each line a
// link to the field that holds it, and what the PDF export would write. Shown on demand, and
// before the first export of each run when it finds something ("Exportă oricum", "Corectez").
#include <string>
#include <vector>

#include "runtime/operations.h"
#include "state/json.h"

namespace cv {

struct DossierFinding {
  std::string panel;   // the panel that shows the field
  std::string target;  // the id of the field to focus
  std::string text;
};
// In panel order, then in the order of the document.
std::vector<DossierFinding> dossierFindings(const Json& state);

void opCheckDossier(OpContext& c);
void opCloseCheck(OpContext& c);
void opShowCheckFinding(OpContext& c);
void opExportAnyway(OpContext& c);

// Before the first export of the run: when the check finds something, its dialog opens with the
// export's own "Exportă oricum" and the export waits (answers true).
bool checkBeforeFirstExport(OpContext& c, const char* exportOp);

}  // namespace cv

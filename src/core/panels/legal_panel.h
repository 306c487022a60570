#pragma once
// The legal window ("Bază legislativă"): the list of legal sources, drawn once at start-up, and
// its opening and closing. It changes nothing in the document; its links open the official texts
// outside the program (the host hands them to the system's browser).
#include "runtime/operations.h"

namespace cv {

// The list `legalSources` in catalog order.
void renderLegalSources(Patch& patch);
// The markup of that list (each text escaped; each link a new window without access to the page).
std::string legalSourcesHtml();

void opOpenLegal(OpContext& c);
void opCloseLegal(OpContext& c);

}  // namespace cv

#pragma once
// Undo and redo ("Anulează", "Refă" and their keys), and the window of the versions kept across
// runs ("Istoric versiuni"), whose entries bring an earlier document back.
#include <string>

#include "runtime/operations.h"

namespace cv {

void opUndo(OpContext& c);
void opRedo(OpContext& c);
void opOpenHistory(OpContext& c);
void opCloseHistory(OpContext& c);
void opRestoreVersion(OpContext& c);  // args.version: the version's id

// Before an operation replaces much of the document: the document as it is now is kept as a
// version ("înainte de importul datelor").
void keepVersionBefore(OpContext& c, const std::string& what);

}  // namespace cv

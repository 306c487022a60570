#pragma once
// The notice above the panels about the local store, shown until the teacher acts or the trouble
// ends: a damaged document file kept aside (with the recovery of the document it holds), a stored
// document that could not be read (kept, and not saved over until she chooses), a store that
// could not be opened, and saves that fail (tried again until they work).
#include <string>

#include "runtime/operations.h"

namespace cv {

void renderStoreNotice(OpContext& c);

// How a silent save ended: a failure is told once and the notice stays while saves fail; the
// first save that works again says so.
void reportSave(OpContext& c, bool ok, const std::string& error);

void opRecoverDamagedDocument(OpContext& c);
void opSetAsideUnreadableDocument(OpContext& c);
void opHideStoreNotice(OpContext& c);  // the damaged file's notice, for this run

// Before the document is replaced ("Dosar nou", an import): a stored document that could not be
// read is set aside first, so replacing never loses it. False when that failed (and was said).
bool setAsideUnreadableFirst(OpContext& c);

}  // namespace cv

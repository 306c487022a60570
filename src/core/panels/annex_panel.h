#pragma once
// The annex card of the criteria panel: the import of PDF files and pictures (read, checked,
// reduced and stored off the interface thread, with its progress in the card), the rows with
// their description and flags, the summary line, and removal.
#include <set>
#include <string>
#include <vector>

#include "runtime/operations.h"

namespace cv {

// The summary line and the list of rows.
// `unsaved`: the annexes whose bytes wait in memory for the disk (AnnexStore::unsaved), marked.
void renderAttachments(const Json& state, Patch& patch, const std::set<std::string>& unsaved = {});
// The summary line alone: "3 fișiere: 2 imagini și 1 PDF. …".
std::string annexSummary(const Json& state);

// Hides the import's progress and refusals (the document was replaced).
void hideAnnexProgress(Patch& patch);

// The files chosen in the annex chooser.
void importAttachments(OpContext& c, const std::vector<std::string>& paths);

void opUpdateAttachment(OpContext& c);
void opRemoveAttachment(OpContext& c);
// Moves an annex one place up (dir -1) or down in the list, which numbers the annexes.
void opMoveAttachment(OpContext& c);

// Media route: the bytes of an image annex shown on the sheet.
std::optional<MediaReply> annexMedia(AppCore& core, const std::string& path);

}  // namespace cv

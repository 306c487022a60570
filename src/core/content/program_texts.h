#pragma once
// Whether the professional title and the summary are still the program's: a text the program
// wrote follows every change that would change it (profile, discipline, degree, seniority,
// destination, the capacities ticked) until the teacher edits it; one she wrote stays hers.
// The document says so in `profile.titleByProgram` and `profile.summaryByProgram`; a document
// without them reads a text as the program's when it is empty or what the program would write.
#include "state/json.h"

namespace cv {

// The title the program writes of its own accord: the automatic one, except for a subject teacher
// who named no discipline (the title would say nothing the field's placeholder does not).
std::string programTitle(const Json& state);

// Whether each text is the program's in `state`; `before` is the document the stored texts were
// last written for (it answers for a document without the flags). An empty text counts as the
// program's: a request to write it replaces nothing of the teacher's.
bool titleIsProgramWritten(const Json& state, const Json& before);
bool summaryIsProgramWritten(const Json& state, const Json& before);

struct ProgramTextsWritten {
  bool title = false;
  bool summary = false;
};
// After a change of `before` into `state`: a text the teacher just typed (`titleTyped`,
// `summaryTyped`) becomes hers (emptied, nobody's); a text still the program's is written again
// when the change alters what the program would write. An empty summary nobody wrote is left for
// a request. Answers what was rewritten.
ProgramTextsWritten followProgramTexts(Json& state, const Json& before, bool titleTyped, bool summaryTyped);

// Stores a text the program just wrote on request (its buttons, the complete CV) as the program's.
void markTitleProgramWritten(Json& state);
void markSummaryProgramWritten(Json& state);

}  // namespace cv

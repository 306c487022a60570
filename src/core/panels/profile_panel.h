#pragma once
// The profile panel: personal data, teaching profile, discipline and the CV destination.
#include <string>

#include "runtime/operations.h"

namespace cv {

struct Destination {
  const char* value;
  const char* optionText;
  const char* shortLabel;
  const char* hint;
};
// The six CV destinations in their order.
std::span<const Destination> destinations();
// The short label of a destination; any other value is returned unchanged.
std::string labelTarget(const std::string& value);
// Puts the hint of the current destination into the hint box (the general hint for an unknown one).
void updateTargetHint(const Json& state, Patch& patch);
// The discipline field's placeholder and the adaptation hint, after the profile defaults ran.
void applyProfileDefaults(Json& state, bool force, Patch& patch);

void opProfileFieldInput(OpContext& c);
void opDisciplineInput(OpContext& c);
void opTeachingProfileChanged(OpContext& c);
// After every change of the document: the title and the summary the program wrote follow it
// (content/program_texts), and a text the teacher typed becomes hers.
void followProgramTextsAfterChange(OpContext& c);
void opTargetChanged(OpContext& c);
void opAutoTitle(OpContext& c);
void opAutoSummary(OpContext& c);

}  // namespace cv

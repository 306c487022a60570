#pragma once
// The criteria panel: the inventory of criteria per destination, its actions, the note of the
// last generation and the evidence notes.
#include "content/criteria.h"
#include "runtime/operations.h"

namespace cv {

// The counter, the grid of group cards (the current destination's card highlighted, a ticked
// criterion's capacities beside it) and the generated sentences, each editable.
void renderCriteria(OpContext& c);
void showCriteriaGenerationNote(const CriteriaGeneration& g, Patch& patch);

void opToggleCriterion(OpContext& c);
void opToggleCriterionCapacity(OpContext& c);
void opEditCriterionText(OpContext& c);
void opSelectRelevantCriteria(OpContext& c);
void opClearCriteria(OpContext& c);
void opGenerateCriteriaContent(OpContext& c);

}  // namespace cv

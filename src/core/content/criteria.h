#pragma once
// The criteria ticked in the document and the content generated from them: one sentence per
// criterion for the CV's criteria section and an activity on a post for criteria that carry one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/criteria_catalog.h"
#include "state/json.h"

namespace cv {

// A criterion's key in the document: group id, "_", criterion key.
std::string criteriaKey(const CriteriaGroup& group, const Criterion& item);

struct SelectedCriterion {
  const CriteriaGroup* group;
  const Criterion* item;
};
// The ticked criteria in catalog order (keys the catalog does not know are ignored).
std::vector<SelectedCriterion> selectedCriteriaItems(const Json& state);

// Stores the tick of a catalog criterion; an unknown key changes nothing. Unticking takes its
// generated sentence away.
bool toggleCriterion(Json& state, std::string_view key, bool ticked);
// The capacities chosen for a criterion (`criteriaCapacities`), in catalog order.
std::vector<const CriterionCapacity*> chosenCapacities(const Json& state, const CriteriaGroup& group,
                                                       const Criterion& item);
// Chooses or drops one capacity of a criterion; a generated sentence the teacher did not edit
// follows. An unknown criterion or capacity changes nothing.
bool toggleCriterionCapacity(Json& state, std::string_view key, std::string_view capacity, bool chosen);
// The criterion's CV sentence for the document: with the chosen capacities, else without any.
std::string criterionSentence(const Json& state, const CriteriaGroup& group, const Criterion& item);
// The teacher's own wording of a generated sentence: kept as written by every later generation
// while its criterion stays ticked. False when no sentence of that criterion was generated.
bool editCriterionText(Json& state, std::string_view key, const std::string& text);
// Ticks every criterion of the group of the current destination; false when it has none.
bool selectRelevantCriteria(Json& state);
// Empties the ticks and the generated sentences and removes every criteria activity.
void clearCriteria(Json& state);

// The group title before its first " – " (the whole title when it has none).
std::string criteriaShortTitle(const std::string& groupTitle);
// The post that receives criteria activities: none for the selector's empty choice ("Fără
// asociere / alte activități"); the selector's post; for a post that went, the default post,
// else the first post, else none.
std::string criteriaJobFor(const Json& state, std::string_view selectorValue);

struct CriteriaGeneration {
  size_t formulations = 0;
  size_t activitiesAdded = 0;
};
// Rebuilds the generated sentences (those the teacher edited stay as she wrote them) and the
// criteria activities from the ticked criteria; with nothing ticked the document is left as it
// is and the answer is empty.
std::optional<CriteriaGeneration> generateCriteriaContent(Json& state, std::string_view selectorValue);
// The note under the criteria grid after a generation.
std::string criteriaGenerationNote(const CriteriaGeneration& g);

}  // namespace cv

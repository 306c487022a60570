#pragma once
// The one-click complete CV: default roles on posts without any, every post regenerated, the
// criteria content rebuilt, the title filled when missing and the summary rewritten.
#include <optional>
#include <string_view>

#include "content/criteria.h"
#include "state/json.h"

namespace cv {

// A document without posts gets one current post; every post without a ticked capacity gets the
// teaching profile's default capacities; every post is regenerated.
void ensureAutoRoles(Json& state);

// The whole generation on the document; `criteriaChoice` is what the criteria selector shows.
// The summary is written again only while it is the program's (a hand-written one stays).
// Answers what the criteria step generated (nothing when no criterion is ticked).
std::optional<CriteriaGeneration> generateCompleteCv(Json& state, std::string_view criteriaChoice,
                                                     bool summaryIsAutomatic = true);

}  // namespace cv

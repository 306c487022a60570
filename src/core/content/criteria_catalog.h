#pragma once
// The inventory of criteria per CV destination: five groups, one for each specialised
// destination, each criterion with the sentence it contributes to the CV and, for criteria that
// describe an activity rather than a condition, the activity it adds to a post.
#include <string>
#include <vector>

namespace cv {

// A capacity or scope the teacher can say a criterion was held in, when the criterion covers
// several of which only some are true ("local", "european"; "profesor evaluator").
struct CriterionCapacity {
  std::string key{};     // stored in the document's `criteriaCapacities`
  std::string label{};   // the small box beside the criterion
  std::string phrase{};  // as the CV sentence says it
};

struct Criterion {
  std::string key{};     // unique within its group
  std::string label{};   // the box's text; title of the generated activity
  std::string detail{};  // examples, in small type under the label
  std::string cvText{};  // the sentence of the CV's criteria section
  std::vector<std::string> activityTexts{};  // none for a condition or a status
  // The CV sentence once capacities are chosen: {{capacities}} becomes their phrases, in catalog
  // order, enumerated ("locale și europene"); with none chosen the sentence is `cvText`.
  std::string cvTextWith{};
  std::vector<CriterionCapacity> capacities{};
};

struct CriteriaGroup {
  std::string id{};  // the CV destination the group belongs to
  std::string title{};
  std::string desc{};
  std::vector<Criterion> items{};
};

const std::vector<CriteriaGroup>& criteriaGroups();

}  // namespace cv

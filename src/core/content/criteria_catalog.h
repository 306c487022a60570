#pragma once
// The inventory of criteria per CV destination: five groups, one for each specialised
// destination, each criterion with the sentence it contributes to the CV and, for criteria that
// describe an activity rather than a condition, the activity it adds to a post.
#include <string>
#include <vector>

namespace cv {

struct Criterion {
  std::string key{};     // unique within its group
  std::string label{};   // the box's text; title of the generated activity
  std::string detail{};  // examples, in small type under the label
  std::string cvText{};  // the sentence of the CV's criteria section
  std::vector<std::string> activityTexts{};  // none for a condition or a status
};

struct CriteriaGroup {
  std::string id{};  // the CV destination the group belongs to
  std::string title{};
  std::string desc{};
  std::vector<Criterion> items{};
};

const std::vector<CriteriaGroup>& criteriaGroups();

}  // namespace cv

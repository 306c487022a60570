#pragma once
// The three competence catalogs. Each option carries one finished sentence for the CV; the
// tables live in their own data unit.
#include <string>
#include <vector>

namespace cv {

struct SkillOption {
  std::string id;      // unique within its catalog; key of the selection map
  std::string label;   // the option's title
  std::string detail;  // a short line of examples
  std::string cv;      // the sentence the option contributes to the composed text
};

// 14 options each, in display order.
const std::vector<SkillOption>& digitalSkillCatalog();
const std::vector<SkillOption>& managerialSkillCatalog();
const std::vector<SkillOption>& pedagogicalSkillCatalog();

}  // namespace cv

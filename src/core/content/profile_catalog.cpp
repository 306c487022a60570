/*
 * Turns a discipline into the wording a rule prescribes, and gathers the disciplines that profiles
 * impose so that an imposed value can be told from a typed one.
 */
#include "content/profile_catalog.h"

#include <algorithm>

#include "base/text_rules.h"

namespace cv {

std::string DisciplineRule::apply(std::string_view d) const {
  if (!followsDiscipline) return lead;
  if (d.empty()) return lead + whenEmpty;
  return lead + (lowerCase ? lowerKeepingCapitals(d) : std::string(d));
}

const std::vector<std::string>& defaultDisciplines() {
  // Built from the catalog on the first call; later calls share this list.
  static const std::vector<std::string> disciplines = [] {
    std::vector<std::string> out;
    for (const TeachingProfile& p : teachingProfileCatalog())
      if (!p.defaultDiscipline.empty()) out.push_back(p.defaultDiscipline);
    return out;
  }();
  return disciplines;
}

bool isDefaultDiscipline(std::string_view discipline) {
  const auto& all = defaultDisciplines();
  return std::find(all.begin(), all.end(), discipline) != all.end();
}

}  // namespace cv

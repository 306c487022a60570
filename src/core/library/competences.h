#pragma once
// Competences as ticked options: for each catalog a selection map, a free line and the text
// composed from them (one sentence per line), the presets, and the managerial options that the
// roles held recommend. Pure functions of the document.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/competence_catalog.h"
#include "state/json.h"

namespace cv {

// One catalog and the three document keys that belong to it.
struct SkillCatalog {
  std::string_view type;  // "digital", "managerial" or "pedagogical"
  const std::vector<SkillOption>& (*options)();
  const char* selections;  // map from option id to flag
  const char* other;       // the free line, as typed
  const char* composed;    // the derived text
};
// Digital, managerial, pedagogical.
std::span<const SkillCatalog> skillCatalogs();
// "digital" and "managerial" name their catalogs; any other type names the pedagogical one.
const SkillCatalog& skillCatalogOf(std::string_view type);

// The `cv` sentences of the ticked options in catalog order, then the trimmed free line when it
// is not empty; joined by line feeds.
std::string composeSkillText(const std::vector<SkillOption>& options, const Json& selections,
                             std::string_view other);
// Recomputes the four derived texts: `languages` and the three composed competence texts.
void syncSkillsText(Json& state);

// Stores the tick (unticking keeps the entry as false). An id the catalog does not know changes
// nothing.
bool toggleSkill(Json& state, std::string_view type, std::string_view id, bool ticked);
// Replaces the catalog's selection map by exactly `ids`, each true; the free line stays.
void setSkillSet(Json& state, std::string_view type, const std::vector<std::string>& ids);

// The usual sets for a teacher.
const std::vector<std::string>& teacherDigitalSet();
const std::vector<std::string>& teacherPedagogicalSet();

// The role ids the teacher holds: those with a non-empty choice in `roleSelections` (older
// documents) and those ticked on any post, in order of first appearance.
std::vector<std::string> selectedRoleIds(const Json& state);
// The managerial competences the capacities held support, in order, without repetitions: a
// leading capacity (director, responsible, coordinator, president; `leadsTheStructure`) gives
// planning, communication, analysis, teams and meetings, and by its role quality and procedures
// (management, curriculum, quality, internal control, institutional documents), projects
// (projects, extracurricular activities, olympiads, the educational and European coordinators),
// partnerships and events (those coordinators) and conflict (the anti-violence commission); the
// homeroom class gives communication and conflict. A member's seat gives none.
std::vector<std::string> recommendedManagementFromRoles(const Json& state);

}  // namespace cv

#pragma once
// The panel "Studii & competențe": studies and training, projects, publications and distinctions,
// foreign languages, and the three competence catalogs with their free lines and presets.
#include "runtime/operations.h"

namespace cv {

void renderEducation(const Json& state, Patch& patch);
void renderAchievements(const Json& state, Patch& patch);
// The language rows and the three competence grids; the derived texts are recomputed first.
void renderSkills(Json& state, Patch& patch);

void opAddEducation(OpContext& c);
void opUpdateEducation(OpContext& c);
void opDeleteEducation(OpContext& c);
void opAddAchievement(OpContext& c);
void opUpdateAchievement(OpContext& c);
void opDeleteAchievement(OpContext& c);
void opAddLanguage(OpContext& c);
void opUpdateLanguage(OpContext& c);
void opDeleteLanguage(OpContext& c);
void opToggleSkill(OpContext& c);
void opSetSkillSet(OpContext& c);
void opSkillOtherInput(OpContext& c);

}  // namespace cv

/*
 * Fills a document in one pass: ticks and activities on the posts first, then the criteria, then
 * the title and the summary. The summary is built from the ticked capacities, so it has to come
 * after the default ticks are in place.
 */
#include "content/complete_cv.h"

#include "base/text_rules.h"
#include "content/auto_text.h"
#include "content/criteria.h"
#include "content/experience.h"
#include "content/profile_catalog.h"
#include "content/profile_lookup.h"
#include "content/program_texts.h"

namespace cv {

void ensureAutoRoles(Json& state) {
  if (list(state, "jobs").empty()) {
    const std::string id = addJob(state);
    (*findJob(state, id))["current"] = true;
  }
  std::vector<std::string> ids;
  for (Json& job : listRef(state, "jobs")) {
    if (!job.is_object()) continue;
    Json& roles = mapRef(job, "roles");
    bool anyTicked = false;
    // A key stored as false is no tick, so a post whose keys are all false still gets the
    // defaults.
    for (const Json& v : roles) anyTicked = anyTicked || (v.is_boolean() && v.get<bool>());
    if (!anyTicked) {
      for (const std::string& key : activeTeachingProfile(map(state, "profile")).defaultRoles) roles[key] = true;
    }
    if (!job.contains("detail")) job["detail"] = "detailed";
    ids.push_back(text(job, "id"));
  }
  for (const std::string& id : ids) regenJob(state, id);
}

std::optional<CriteriaGeneration> generateCompleteCv(Json& state, std::string_view criteriaChoice,
                                                     bool summaryIsAutomatic) {
  ensureAutoRoles(state);
  std::optional<CriteriaGeneration> criteria = generateCriteriaContent(state, criteriaChoice);
  Json& profile = mapRef(state, "profile");
  // A title already there stays. An empty one is filled once a discipline is set or the teaching
  // profile is other than kSubjectTeacher.
  if (text(profile, "professionalTitle").empty() &&
      (!text(profile, "discipline").empty() || text(profile, "teachingProfile") != kSubjectTeacher)) {
    profile["professionalTitle"] = autoTitleText(state);
    markTitleProgramWritten(state);
  }
  if (summaryIsAutomatic) {
    mapRef(state, "profile")["summary"] = autoSummaryText(state);
    markSummaryProgramWritten(state);
  }
  return criteria;
}

}  // namespace cv

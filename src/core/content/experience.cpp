/*
 * Edits the posts and activities of the JSON document and generates the activities that follow
 * from each post's ticked capacities. Posts and activities are separate lists joined by the
 * activity's `jobId`; an empty one means no post. A change of ticks or detail is stored on the
 * post first and then regenJob rebuilds that post's role activities from it. `origin`,
 * `generatedKey` and `edited` on an activity decide what a rebuild may replace. Criteria
 * activities are added through the same addGeneratedActivity, so both kinds share one check for
 * repeated texts.
 */
#include "content/experience.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "content/profile_lookup.h"
#include "content/role_catalog.h"
#include "state/cv_state.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// The fields updateJob accepts. `current`, `detail` and `roles` are left out because their own
// setters also clear the end date or regenerate the post.
constexpr std::string_view kJobTextFields[] = {"role",  "institution",    "location", "start",
                                               "end",   "employmentType", "overview"};
// The fields updateActivity accepts. `id`, `origin`, `generatedKey` and `edited` are left out,
// since regeneration relies on them to recognise its own activities.
constexpr std::string_view kActivityFields[] = {"text",   "title",  "groupTitle",
                                                "period", "jobId",  "source"};

template <size_t N>
bool oneOf(std::string_view v, const std::string_view (&set)[N]) {
  return std::find(std::begin(set), std::end(set), v) != std::end(set);
}

// A missing member equals the empty text. Strings are compared in place, without a copy, as this
// runs for every record in a search.
bool hasText(const Json& obj, const char* key, std::string_view value) {
  auto it = obj.find(key);
  if (it == obj.end()) return value.empty();
  if (!it->is_string()) return textOf(*it) == value;
  return it->get_ref<const std::string&>() == value;
}

Json* findIn(Json& records, std::string_view id) {
  if (!records.is_array()) return nullptr;
  for (Json& r : records) {
    // The empty id is refused because hasText would match it with a record that has no id. The
    // pointer returned holds only until the array gains or loses records.
    if (r.is_object() && hasText(r, "id", id) && !id.empty()) return &r;
  }
  return nullptr;
}

// A post without a detail level counts as "detailed".
std::string level(const Json& job) {
  const std::string l = text(job, "detail");
  return l.empty() ? "detailed" : l;
}

// Part of a selection key before its first colon, and after it.
std::pair<std::string_view, std::string_view> splitKey(std::string_view key) {
  // "a:b:c" splits into "a" and "b:c"; without a colon the second part is empty. Both are views,
  // so the key has to outlive them.
  const size_t colon = key.find(':');
  if (colon == std::string_view::npos) return {key, {}};
  return {key.substr(0, colon), key.substr(colon + 1)};
}

std::string orDefault(std::string v, const char* fallback) { return v.empty() ? fallback : v; }

// Empty parts are kept, so "a::b" gives three parts and an empty key gives one. The parts are
// views into `key`, which the caller must keep alive.
std::vector<std::string_view> keyParts(std::string_view key) {
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t colon = key.find(':', from);
    parts.push_back(key.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
    if (colon == std::string_view::npos) return parts;
    from = colon + 1;
  }
}

}  // namespace

bool isEditedGenerated(const Json& activity) { return flag(activity, "edited"); }

std::string generatedSource(std::string_view generatedKey) {
  // "role:<role>:<variant>:<post>:<profile>:<discipline>:<n>": the profile and discipline go.
  const std::vector<std::string_view> parts = keyParts(generatedKey);
  // "role:r:v:p1:X:d:0" becomes "role:r:v:p1:0", so an edited text is still recognised after the
  // profile or discipline changes. Keys of another shape come back whole.
  if (parts.size() == 7 && parts[0] == "role") {
    return std::string(parts[0]) + ':' + std::string(parts[1]) + ':' + std::string(parts[2]) + ':' +
           std::string(parts[3]) + ':' + std::string(parts[6]);
  }
  return std::string(generatedKey);
}

Json* findJob(Json& state, std::string_view id) {
  auto it = state.find("jobs");
  return it == state.end() ? nullptr : findIn(*it, id);
}

const Json* findJob(const Json& state, std::string_view id) {
  // The cast holds only while the other overload does nothing but read: it must go on using find,
  // as operator[] would insert a missing member.
  return findJob(const_cast<Json&>(state), id);
}

std::string defaultJobId(const Json& state) {
  const std::string id = text(map(state, "roleBuilder"), "jobId");
  // The stored id is checked against the posts, so a choice that points to a deleted post reads as
  // no choice.
  return findJob(state, id) ? id : std::string();
}

std::string addJob(Json& state) {
  Json& jobs = listRef(state, "jobs");
  jobs.push_back(newJob());
  const std::string id = text(jobs.back(), "id");
  // Repairs a missing or outdated choice with the first post, which is the new one when the list
  // was empty. A valid choice stays.
  if (defaultJobId(state).empty()) mapRef(state, "roleBuilder")["jobId"] = text(jobs.front(), "id");
  // The document's first post is where the library adds its activities, until the user chooses.
  if (jobs.size() == 1) mapRef(state, "libraryBuilder")["jobId"] = id;
  return id;
}

bool updateJob(Json& state, std::string_view id, std::string_view field, const std::string& value) {
  Json* job = findJob(state, id);
  if (!job || !oneOf(field, kJobTextFields)) return false;
  (*job)[std::string(field)] = value;
  return true;
}

bool updateJobCurrent(Json& state, std::string_view id, bool current) {
  Json* job = findJob(state, id);
  if (!job) return false;
  (*job)["current"] = current;
  // A current post has no end date. Taking the mark off does not bring the old date back.
  if (current) (*job)["end"] = "";
  return true;
}

bool deleteJob(Json& state, std::string_view id) {
  Json& jobs = listRef(state, "jobs");
  auto it = std::find_if(jobs.begin(), jobs.end(),
                         [&](const Json& j) { return j.is_object() && hasText(j, "id", id); });
  if (id.empty() || it == jobs.end()) return false;
  // Copied because `id` may be a view into the post that the next line destroys, and it is still
  // needed for the activities and the role builder.
  const std::string removed(id);
  jobs.erase(it);
  for (Json& a : listRef(state, "activities")) {
    // The post's activities are not deleted; they remain in the document without a post.
    if (a.is_object() && hasText(a, "jobId", removed)) a["jobId"] = "";
  }
  Json& roleBuilder = mapRef(state, "roleBuilder");
  if (text(roleBuilder, "jobId") == removed) {
    roleBuilder["jobId"] = jobs.empty() ? std::string() : text(jobs.front(), "id");
  }
  return true;
}

bool moveJob(Json& state, std::string_view id, int direction) {
  Json& jobs = listRef(state, "jobs");
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!jobs[i].is_object() || !hasText(jobs[i], "id", id) || id.empty()) continue;
    // Signed, so that moving the first post up gives -1 and is refused below. The size of
    // `direction` does not matter, and zero moves down.
    const long target = long(i) + (direction < 0 ? -1 : 1);
    if (target < 0 || target >= long(jobs.size())) return false;
    std::swap(jobs[i], jobs[size_t(target)]);
    return true;
  }
  return false;
}

bool toggleJobRole(Json& state, std::string_view jobId, std::string_view roleId,
                   std::string_view variantKey, bool ticked) {
  Json* job = findJob(state, jobId);
  if (!job) return false;
  Json& roles = mapRef(*job, "roles");
  for (auto it = roles.begin(); it != roles.end();) {
    // A post holds one variant of a role at most: with "r:a" stored, ticking "r:b" leaves only
    // "r:b". Unticking removes the role whatever variant is passed.
    if (splitKey(it.key()).first == roleId) {
      it = roles.erase(it);
    } else {
      ++it;
    }
  }
  if (ticked) roles[std::string(roleId) + ":" + std::string(variantKey)] = true;
  regenJob(state, jobId);
  return true;
}

bool setJobDetail(Json& state, std::string_view id, const std::string& detail) {
  Json* job = findJob(state, id);
  if (!job) return false;
  (*job)["detail"] = detail;
  // The new level must be stored before this call, which reads it from the post.
  regenJob(state, id);
  return true;
}

// The origin "custom" keeps the activity out of both rebuilds, which remove only the origins
// "role" and "criteria".
std::string addCustomActivity(Json& state, std::string_view jobId) {
  if (!findJob(state, jobId)) return {};
  const std::string id = uid();
  const std::string target = text(map(state, "profile"), "targetCv");
  listRef(state, "activities")
      .push_back(Json{{"id", id},
                      {"libraryId", ""},
                      {"title", "Activitate"},
                      {"groupTitle", "Alte activități"},
                      {"text", ""},
                      {"jobId", std::string(jobId)},
                      {"period", ""},
                      {"tags", Json::array({"general", target})},
                      {"source", "Formulare personalizată"},
                      {"origin", "custom"}});
  return id;
}

std::vector<std::string> profileTeacherTexts(const Json& profile, std::string_view level) {
  const bool summary = level == "summary";
  const auto pick = [summary](const std::vector<std::string>& s, const std::vector<std::string>& d) {
    // A profile without detailed texts falls back to its summary ones.
    return summary || d.empty() ? s : d;
  };
  if (text(profile, "teachingProfile") != kSubjectTeacher) {
    const TeachingProfile& p = activeTeachingProfile(profile);
    return pick(p.summary, p.detailed);
  }
  // A subject teacher gets the texts of the base role's first variant, followed by those of the
  // discipline.
  std::vector<std::string> texts;
  if (const Role* base = findRole(kBaseRole); base && !base->variants.empty()) {
    texts = variantTexts(base->variants.front(), level);
  }
  const DisciplineProfile& d = activeDisciplineProfile(profile);
  const std::vector<std::string>& extra = summary ? d.summary : d.detailed;
  texts.insert(texts.end(), extra.begin(), extra.end());
  return texts;
}

namespace {

std::string heldKey(std::string_view period, std::string_view text) {
  // The separator keeps the two parts apart: without it, period "1" with text "2a" would equal
  // period "12" with text "a".
  return std::string(period) + '\x1f' + normalizedText(text);
}

}  // namespace

HeldTexts heldTexts(const Json& state, std::string_view jobId) {
  HeldTexts held;
  for (const Json& existing : list(state, "activities")) {
    // An empty `jobId` gathers the activities without a post, including those that lack the
    // member.
    if (existing.is_object() && hasText(existing, "jobId", jobId)) {
      held.insert(heldKey(text(existing, "period"), text(existing, "text")));
    }
  }
  return held;
}

bool addGeneratedActivity(Json& state, const GeneratedActivity& a) {
  // Walks all activities on each call. A loop that adds many should build the set once and use the
  // overload below.
  HeldTexts held = heldTexts(state, a.jobId);
  return addGeneratedActivity(state, a, held);
}

bool addGeneratedActivity(Json& state, const GeneratedActivity& a, HeldTexts& held) {
  const Json& profile = map(state, "profile");
  std::string filled = fillText(profile, a.text);
  // insert both checks and records the text, so a repeat within the same run is refused too. The
  // comparison uses the filled text, as that is what the document stores.
  if (!held.insert(heldKey(a.period, filled)).second) return false;
  // Title and group title stand in for each other when one is empty; the fixed wording serves only
  // when both are.
  const std::string title = fillText(profile, !a.title.empty()        ? a.title
                                             : !a.groupTitle.empty() ? a.groupTitle
                                                                     : "Activitate profesională");
  const std::string groupTitle = fillText(profile, !a.groupTitle.empty() ? a.groupTitle
                                                   : !a.title.empty()    ? a.title
                                                                         : "Responsabilități profesionale");
  listRef(state, "activities")
      .push_back(Json{{"id", uid()},
                      {"libraryId", ""},
                      {"title", title},
                      {"groupTitle", groupTitle},
                      {"text", std::move(filled)},
                      {"jobId", a.jobId},
                      {"period", a.period},
                      {"tags", Json::array({"general", text(profile, "targetCv")})},
                      {"source", a.source},
                      {"origin", a.origin},
                      {"generatedKey", a.generatedKey}});
  return true;
}

// Removes the post's generated role activities, builds them again from the ticks and then gives
// back the old ids. Activities of other origins and other posts are not touched.
void regenJob(Json& state, std::string_view jobId) {
  const Json* job = findJob(state, jobId);
  if (!job) return;
  const std::string id(jobId);
  const Json roles = map(*job, "roles");
  const std::string detail = level(*job);

  // A text generated again under the same key keeps its activity's id, so the views can tell
  // what really changed. A text the teacher edited stays as she wrote it while its capacity is
  // ticked, and is not generated again beside it.
  std::unordered_map<std::string, std::string> previousIds;
  std::set<std::string> keptSources;
  Json::array_t& activities = listRef(state, "activities").get_ref<Json::array_t&>();
  std::erase_if(activities, [&](const Json& a) {
    if (!a.is_object() || !hasText(a, "origin", "role") || !hasText(a, "jobId", id)) return false;
    const std::string key = text(a, "generatedKey");
    const std::vector<std::string_view> parts = keyParts(key);
    // The second and third parts of the key form the tick "role:variant". Once that capacity is
    // unticked, its edited texts are removed like the rest.
    if (isEditedGenerated(a) && parts.size() == 7 &&
        flag(map(*job, "roles"), (std::string(parts[1]) + ':' + std::string(parts[2])).c_str())) {
      keptSources.insert(generatedSource(key));
      return false;
    }
    if (!key.empty()) previousIds.emplace(key, text(a, "id"));
    return true;
  });
  // New activities are appended, so those from this index on are the ones made in this run.
  // Nothing before the last loop may insert or remove earlier entries.
  const size_t firstNew = activities.size();

  // Has to come after the removal: otherwise the old texts would still count as held and block
  // their own regeneration.
  HeldTexts held = heldTexts(state, id);
  const Json& profile = map(state, "profile");
  // With the profile and discipline in the key, a change of either gives new keys, and so the
  // texts get new ids.
  const std::string keyTail = ":" + id + ":" + activeTeachingProfile(profile).label + ":" +
                              activeDisciplineProfile(profile).id + ":";
  for (auto it = roles.begin(); it != roles.end(); ++it) {
    if (!it->is_boolean() || !it->get<bool>()) continue;
    const auto [roleId, variantKey] = splitKey(it.key());
    const Role* role = findRole(roleId);
    const RoleVariant* variant = role ? findVariant(*role, variantKey) : nullptr;
    // A tick the catalog does not know produces nothing, but stays in the document.
    if (!variant) continue;
    const bool base = role->id == kBaseRole;
    const std::vector<std::string> texts =
        base ? profileTeacherTexts(profile, detail) : capacityTexts(profile, *role, *variant, detail);
    const std::string title = base ? profileRoleLabel(profile) : variant->label;
    const std::string groupTitle = base ? profileRoleGroupTitle(profile) : variant->groupTitle;
    const std::string keyHead = "role:" + role->id + ":" + variant->key + keyTail;
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string key = keyHead + std::to_string(i);
      // Skips just the edited place: if text 1 was edited and kept, texts 0 and 2 are still
      // generated.
      if (keptSources.count(generatedSource(key))) continue;
      addGeneratedActivity(state, {texts[i], title, groupTitle, id, "", role->source, "role", key}, held);
    }
  }
  for (size_t i = firstNew; i < activities.size(); ++i) {
    const auto it = previousIds.find(text(activities[i], "generatedKey"));
    // A key met for the first time keeps the fresh id that addGeneratedActivity gave it.
    if (it != previousIds.end() && !it->second.empty()) activities[i]["id"] = it->second;
  }
}

std::string jobOptionText(const Json& job) {
  return orDefault(text(job, "role"), "Funcție") + " – " +
         orDefault(text(job, "institution"), "instituție necompletată");
}

std::vector<JobOption> jobOptions(const Json& state, bool allowNone) {
  std::vector<JobOption> out;
  // The empty id is the value criteriaJobFor reads as no post.
  if (allowNone) out.push_back({"", "Fără asociere / alte activități"});
  for (const Json& job : list(state, "jobs")) {
    if (job.is_object()) out.push_back({text(job, "id"), jobOptionText(job)});
  }
  return out;
}

bool updateActivity(Json& state, std::string_view id, std::string_view field, const std::string& value) {
  Json* activity = findIn(listRef(state, "activities"), id);
  if (!activity || !oneOf(field, kActivityFields)) return false;
  (*activity)[std::string(field)] = value;
  const std::string origin = text(*activity, "origin");
  // The mark protects the new wording from regeneration while the capacity or criterion stays
  // ticked. Changes to the other fields do not set it.
  if ((field == "text" || field == "title") && (origin == "role" || origin == "criteria")) (*activity)["edited"] = true;
  return true;
}

bool deleteActivity(Json& state, std::string_view id) {
  Json::array_t& activities = listRef(state, "activities").get_ref<Json::array_t&>();
  const size_t before = activities.size();
  // A generated activity can come back at the next regeneration while its capacity or criterion is
  // still ticked, since the deletion is not recorded.
  std::erase_if(activities, [&](const Json& a) { return a.is_object() && hasText(a, "id", id) && !id.empty(); });
  return activities.size() != before;
}

}  // namespace cv

/*
 * Compares the document before and after a generation and puts the differences into one Romanian
 * sentence for a toast. completeCvReport collects a phrase for each kind of change it finds, in a
 * fixed order: activities, posts, profile. The helpers reduce both documents to sets or lists that
 * can be compared, and neither document is modified. When no phrase was collected, the notice says
 * that nothing changed.
 */
#include "panels/complete_cv_report.h"

#include <algorithm>
#include <set>
#include <vector>

#include "compose/europass_model.h"
#include "content/experience.h"

namespace cv {

namespace {

// "3 activități", "20 de activități": Romanian puts "de" before a noun after 20 and above,
// unless the number ends in 01–19.
std::string counted(size_t n, const char* one, const char* many) {
  if (n == 1) return std::string("o ") + one;
  const size_t tail = n % 100;
  // Only the last two digits decide: 20 and 100 (tail 0) give "20 de" and "100 de", while 103
  // (tail 3) takes no "de". Callers skip a zero count.
  return std::to_string(n) + (tail == 0 || tail >= 20 ? " de " : " ") + many;
}

std::set<std::string> activityIds(const Json& state) {
  std::set<std::string> ids;
  for (const Json& a : list(state, "activities")) ids.insert(text(a, "id"));
  return ids;
}

// The titles of a post's activity groups in the CV's order.
std::vector<std::string> groupOrder(const Json& state, std::string_view jobId) {
  std::vector<std::string> groups;
  for (const Json* a : orderedActivities(state, jobId)) {
    const std::string group = text(*a, "groupTitle");
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  return groups;
}

// Whether the groups a post held before and still holds come in another order.
bool reordered(std::vector<std::string> was, std::vector<std::string> now) {
  const auto keepShared = [](std::vector<std::string>& v, const std::vector<std::string>& other) {
    std::erase_if(v, [&](const std::string& g) { return std::find(other.begin(), other.end(), g) == other.end(); });
  };
  const std::vector<std::string> wasCopy = was;
  // Only groups present on both sides are compared, so gaining or losing a group is no reordering:
  // A, B, C against C, A, D becomes A, C against C, A and counts, while A, B against A, X, B does
  // not.
  keepShared(was, now);
  keepShared(now, wasCopy);
  return was != now;
}

}  // namespace

std::string completeCvReport(const Json& before, const Json& after) {
  std::vector<std::string> said;
  const std::set<std::string> was = activityIds(before), now = activityIds(after);
  // Activities are matched by id alone, so one replaced under a new id counts both as added and as
  // removed.
  const size_t added = std::count_if(now.begin(), now.end(), [&](const std::string& id) { return !was.count(id); });
  const size_t removed = std::count_if(was.begin(), was.end(), [&](const std::string& id) { return !now.count(id); });
  if (added) said.push_back(counted(added, "activitate adăugată", "activități adăugate"));
  if (removed) said.push_back(counted(removed, "activitate generată anterior înlocuită", "activități generate anterior înlocuite"));
  size_t givenRoles = 0;
  std::vector<std::string> moved;
  for (const Json& job : list(after, "jobs")) {
    const Json* old = findJob(before, text(job, "id"));
    // A post with no earlier counterpart is named once and skips the role and order checks, which
    // need an old state.
    if (!old) {
      said.push_back("experiența „" + jobOptionText(job) + "” adăugată");
      continue;
    }
    // Counts only posts whose roles went from none to some; roles added to an existing selection
    // are not mentioned.
    if (map(*old, "roles").empty() && !map(job, "roles").empty()) ++givenRoles;
    if (reordered(groupOrder(before, text(job, "id")), groupOrder(after, text(job, "id")))) {
      moved.push_back("„" + jobOptionText(job) + "”");
    }
  }
  if (givenRoles) said.push_back(std::string("rolurile obișnuite bifate la ") + counted(givenRoles, "experiență", "experiențe"));
  if (!moved.empty()) {
    std::string list;
    for (const std::string& m : moved) list += (list.empty() ? "" : ", ") + m;
    said.push_back("grupele de activități reordonate la " + list);
  }
  const Json& wasProfile = map(before, "profile");
  const Json& profile = map(after, "profile");
  if (text(wasProfile, "professionalTitle").empty() && !text(profile, "professionalTitle").empty()) {
    said.push_back("titlul profesional completat");
  }
  if (text(wasProfile, "summary") != text(profile, "summary")) said.push_back("textul „Despre mine” scris din nou");
  if (said.empty()) return "CV-ul complet a fost generat fără nicio schimbare.";
  std::string out = "CV-ul complet a fost generat: ";
  for (size_t i = 0; i < said.size(); ++i) out += (i ? "; " : "") + said[i];
  return out + ". Verificați rolurile bifate în fiecare experiență.";
}

}  // namespace cv

/*
 * Keeps the ticked competences of a document and derives text and recommendations from them. A
 * table ties each catalog to its document keys, and the functions that tick, preset or compose go
 * through it. toggleSkill and setSkillSet change only the selection map, so the composed text
 * stays as it was until syncSkillsText runs. The role functions read both the older role choices
 * and the ticks on posts, and return ids without writing to the document.
 */
#include "library/competences.h"

#include <algorithm>

#include "content/role_catalog.h"
#include "library/studies.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// The order is fixed: skillCatalogOf picks entries by position, so a row moved here must be moved
// there too.
constexpr SkillCatalog kCatalogs[] = {
    {"digital", digitalSkillCatalog, "digitalSkillSelections", "digitalSkillsOther", "digitalSkills"},
    {"managerial", managerialSkillCatalog, "managerialSkillSelections", "managerialSkillsOther",
     "managerialSkills"},
    {"pedagogical", pedagogicalSkillCatalog, "pedagogicalSkillSelections", "pedagogicalSkillsOther",
     "pedagogicalSkills"},
};

template <typename List>
bool holds(const List& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the first position of a value; a later duplicate is dropped. The search is linear, which
// suits the short id lists built here.
void addOnce(std::vector<std::string>& out, std::string_view value) {
  if (!holds(out, value)) out.emplace_back(value);
}

}  // namespace

std::span<const SkillCatalog> skillCatalogs() { return kCatalogs; }

const SkillCatalog& skillCatalogOf(std::string_view type) {
  if (type == "digital") return kCatalogs[0];
  if (type == "managerial") return kCatalogs[1];
  return kCatalogs[2];
}

std::string composeSkillText(const std::vector<SkillOption>& options, const Json& selections,
                             std::string_view other) {
  std::string out;
  // The line feed goes before each line except the first, so the text never ends in one.
  const auto add = [&out](std::string_view line) {
    if (!out.empty()) out += '\n';
    out += line;
  };
  // Walking the catalog rather than the selections fixes the order of the sentences, whatever
  // order they were ticked in, and leaves out selected ids that the catalog lacks.
  for (const SkillOption& option : options) {
    if (flag(selections, option.id.c_str())) add(option.cv);
  }
  const std::string free = trim(other);
  if (!free.empty()) add(free);
  return out;
}

// Overwrites the derived keys in full, so an edit made directly to them is lost at the next call.
// A state that is not an object is left untouched.
void syncSkillsText(Json& state) {
  if (!state.is_object()) return;
  state["languages"] = languagesText(state);
  for (const SkillCatalog& c : kCatalogs) {
    state[c.composed] = composeSkillText(c.options(), map(state, c.selections), text(state, c.other));
  }
}

bool toggleSkill(Json& state, std::string_view type, std::string_view id, bool ticked) {
  const SkillCatalog& c = skillCatalogOf(type);
  const std::vector<SkillOption>& options = c.options();
  // Checked before mapRef is called, so an unknown id cannot reach the selection map.
  if (std::none_of(options.begin(), options.end(), [&](const SkillOption& o) { return o.id == id; })) {
    return false;
  }
  mapRef(state, c.selections)[std::string(id)] = ticked;
  return true;
}

// The ids are not checked against the catalog, unlike in toggleSkill. Repeated ids fall on one
// entry, and an empty list clears the selection.
void setSkillSet(Json& state, std::string_view type, const std::vector<std::string>& ids) {
  Json selections = Json::object();
  for (const std::string& id : ids) selections[id] = true;
  state[skillCatalogOf(type).selections] = std::move(selections);
}

const std::vector<std::string>& teacherDigitalSet() {
  static const std::vector<std::string> ids = {"office",        "workspace",      "lms",     "assessment",
                                               "content",       "communication", "school_systems", "security"};
  return ids;
}

const std::vector<std::string>& teacherPedagogicalSet() {
  static const std::vector<std::string> ids = {"curriculum", "teaching",      "assessment", "differentiation",
                                               "inclusion",  "classroom",     "communication", "family",
                                               "teamwork",   "adaptability",  "ethics"};
  return ids;
}

std::vector<std::string> selectedRoleIds(const Json& state) {
  std::vector<std::string> ids;
  const Json& chosen = map(state, "roleSelections");
  for (auto it = chosen.begin(); it != chosen.end(); ++it) {
    if (!textOf(*it).empty()) addOnce(ids, it.key());
  }
  for (const Json& job : list(state, "jobs")) {
    const Json& roles = map(job, "roles");
    for (auto it = roles.begin(); it != roles.end(); ++it) {
      // Only a literal true counts as held; the type test comes first because get<bool> needs a
      // boolean.
      if (!it->is_boolean() || !it->get<bool>()) continue;
      const std::string& key = it.key();
      // The role is what stands before the first colon: "homeroom:x" gives "homeroom". Without a
      // colon, find returns npos and substr keeps the whole key.
      addOnce(ids, std::string_view(key).substr(0, key.find(':')));
    }
  }
  return ids;
}

std::vector<std::string> recommendedManagementFromRoles(const Json& state) {
  // The capacities held: ticked on a post ("role:variant"), or chosen role by role (older documents).
  std::vector<std::pair<std::string, std::string>> held;
  // Both sources are gathered as role and variant pairs, older choices first. A role may appear
  // more than once, with different variants; addOnce removes the repeats from the result.
  const Json& chosen = map(state, "roleSelections");
  for (auto it = chosen.begin(); it != chosen.end(); ++it) {
    if (!textOf(*it).empty()) held.emplace_back(it.key(), textOf(*it));
  }
  for (TickedKey& key : tickedKeys(state)) held.emplace_back(std::move(key.role), std::move(key.variant));
  static constexpr std::string_view kQuality[] = {"management", "curriculum", "ceac", "scim", "institutional_documents"};
  static constexpr std::string_view kProjects[] = {"educational_coordinator", "european_coordinator", "projects",
                                                   "extracurricular", "olympiad_org"};
  static constexpr std::string_view kPartners[] = {"educational_coordinator", "european_coordinator"};
  const auto in = [](const auto& set, const std::string& id) { return std::find(std::begin(set), std::end(set), id) != std::end(set); };
  std::vector<std::string> ids;
  for (const auto& [roleId, variantKey] : held) {
    const Role* role = findRole(roleId);
    const RoleVariant* variant = role ? findVariant(*role, variantKey) : nullptr;
    // A role or variant that the role catalog does not know recommends nothing.
    if (!variant) continue;
    // The class a homeroom teacher leads: its communication and its conflicts.
    if (roleId == "homeroom") {
      for (const char* id : {"communication", "conflict"}) addOnce(ids, id);
      continue;
    }
    if (!leadsTheStructure(*variant)) continue;  // a member's seat recommends no managerial competence
    // The common five come first, then the additions by role. An educational_coordinator who leads
    // gets these, then projects, partnerships and events: eight ids. If homeroom came earlier,
    // communication keeps its place at the front and is not added again.
    for (const char* id : {"planning", "communication", "analysis", "teams", "meetings"}) addOnce(ids, id);
    if (in(kQuality, roleId)) for (const char* id : {"quality", "procedures"}) addOnce(ids, id);
    if (in(kProjects, roleId)) addOnce(ids, "projects");
    if (in(kPartners, roleId)) for (const char* id : {"partnerships", "events"}) addOnce(ids, id);
    if (roleId == "violence") addOnce(ids, "conflict");
  }
  return ids;
}

}  // namespace cv

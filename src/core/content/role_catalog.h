#pragma once
// The catalog of school roles, councils, committees and recurring responsibilities that a teacher
// can hold within a post, each with the capacities in which it can be held. Every capacity carries
// the CV heading of its activities and ready formulations at two levels. The table lives in its
// own data unit; the lookups and the discipline placeholders are here.
#include <string>
#include <string_view>
#include <vector>

#include "state/json.h"

namespace cv {

// How the professional summary names a capacity: a head ("calitatea de membru", "coordonarea")
// and what it is of ("al Consiliului profesoral", "Comisiei SSM"); empty for a head that says it
// all. Capacities with the same head share it in the summary's sentence.
struct SummaryPhrase {
  std::string head{};
  std::string of{};
};

struct RoleVariant {
  std::string key{};         // unique within its role; part of the selection key
  std::string label{};       // the capacity; title of the generated activities
  std::string groupTitle{};  // CV heading of the generated activities; may hold {{discipline}}
  SummaryPhrase inSummary{};  // placeholders as in the heading
  std::vector<std::string> summary{};   // the short level
  std::vector<std::string> detailed{};  // the detailed level
};

struct Role {
  std::string id{};      // stored in documents: never changes
  std::string title{};
  std::string source{};  // the basis shown beside every generated activity
  // The teaching profiles (keys) whose posts offer the role; empty for every profile.
  std::vector<std::string> profiles{};
  std::vector<RoleVariant> variants{};
};

struct RoleGroup {
  std::string group{};
  std::vector<Role> roles{};
};

// The base teaching role: its texts and headings come from the teaching profile.
inline constexpr std::string_view kBaseRole = "teacher";

// The catalog in display order.
const std::vector<RoleGroup>& roleCatalog();

struct CatalogRole {
  const std::string& group;  // heading of the role's group
  const Role& role;
};
// Every role in catalog order, with the heading of its group.
const std::vector<CatalogRole>& allRoles();

const Role* findRole(std::string_view id);
const RoleVariant* findVariant(const Role& role, std::string_view key);

// A capacity ticked on a post: the role id and the variant key of its "role:variant" key.
struct TickedKey {
  std::string role;
  std::string variant;
};
// The capacities ticked on the document's posts, in post order and tick order on each (repeats
// kept); keys that are not "role:variant" are skipped, whether or not the catalog knows them.
std::vector<TickedKey> tickedKeys(const Json& state);

// The texts of a level: "summary" selects the short list, any other level the detailed one;
// an empty list falls back to the short one.
const std::vector<std::string>& variantTexts(const RoleVariant& variant, std::string_view level);

// The texts of a capacity at a level as the document's teaching profile words them: the profile's
// own when it has them, else the catalog's (`variantTexts`).
const std::vector<std::string>& capacityTexts(const Json& profile, const Role& role, const RoleVariant& variant,
                                              std::string_view level);

// Whether the posts of the document's teaching profile offer the role (a role that does not fit
// the profile, such as discipline olympiads for a preschool teacher, is not offered).
bool roleFitsProfile(const Role& role, const Json& profile);

// Whether the capacity leads its structure (director, responsible, coordinator, president) rather
// than taking part in it.
bool leadsTheStructure(const RoleVariant& variant);

// The placeholders filled for `profile`: {{commission}} and {{commission_of}} become the teaching
// profile's methodical body (nominative, genitive), by default the catedră/comisie of the
// discipline; then the discipline placeholders: {{discipline}} becomes the stored discipline,
// trimmed (when it is blank, the teaching profile's default one), {{discipline_lc}} the same
// lower-cased. With no discipline at all the text speaks of the discipline taught in words that
// fit the word before the placeholder: "disciplina predată", "disciplinei predate", "de
// specialitate", or nothing after "la" (the heading of such a text names the discipline).
std::string fillText(const Json& profile, std::string_view text);

}  // namespace cv

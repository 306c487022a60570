/*
 * Flattens the role catalog, finds roles and capacities in it, and picks and words their texts for
 * a document's teaching profile. `allRoles` keeps references into the table behind `roleCatalog`,
 * and `findRole` hands out pointers into that same table, so nothing here copies a role. A stored
 * tick travels from `tickedKeys`, which splits it, through `findRole` and `findVariant`, which
 * both answer null for an unknown name, to `capacityTexts`, which prefers the profile's own lists
 * to the catalog's. The texts chosen still hold their placeholders; `fillText` is a separate, last
 * step that resolves them against the same profile.
 */
#include "content/role_catalog.h"

#include <algorithm>

#include "content/profile_lookup.h"
#include "base/text_rules.h"

namespace cv {

namespace {

// Replaces in place, left to right. The search resumes after the inserted text, so a `to` that
// contains `from` is not expanded again. `from` must not be empty: an empty pattern matches at
// every position and the loop would not end.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

// The placeholders when no discipline is known, worded after the word before each: "disciplina"
// and "disciplinei" take "predată" and "predate"; "de" takes "specialitate"; " la" and the
// placeholder go (the heading names the discipline already); anything else takes "disciplina
// predată". A text never says "disciplina disciplina predată".
std::string fillUnknownDiscipline(std::string out) {
  // Each entry pairs the ending looked for just before the placeholder with the words put in its
  // place. The trailing space is part of the ending, and " de " and " la " also need a leading
  // one, so a longer word that merely ends in those letters does not match, nor does a text that
  // opens with them. No entry is the ending of another, so their order does not matter.
  static constexpr std::pair<std::string_view, std::string_view> kByWordBefore[] = {
      {"disciplina ", "predată"}, {"disciplinei ", "predate"}, {" de ", "specialitate"}, {" la ", ""}};
  // The closing braces are part of each token, so the pass for "{{discipline}}" leaves
  // "{{discipline_lc}}" for the second pass. Both get the same words, which are already in lower
  // case.
  for (std::string_view placeholder : {"{{discipline}}", "{{discipline_lc}}"}) {
    for (size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at)) {
      // A view into `out`, good only until the `replace` below changes the string; it has to be
      // taken afresh for each placeholder found.
      const std::string_view before = std::string_view(out).substr(0, at);
      std::string_view fill = "disciplina predată";
      size_t from = at;
      for (const auto& [word, words] : kByWordBefore) {
        if (!before.ends_with(word)) continue;
        fill = words;
        if (fill.empty()) from = at - word.size();  // " la" goes with the placeholder
        break;
      }
      // The length runs from `from` to the end of the placeholder, so it also covers a swallowed "
      // la ". For "performanță la {{discipline}}", `from` is 4 bytes before `at` and 4 + 14 = 18
      // bytes go, leaving "performanță". In the other cases `from` equals `at` and only the
      // placeholder is replaced.
      out.replace(from, at + placeholder.size() - from, fill);
      // Continues after the inserted words; with an empty fill this is the point where the text
      // was joined.
      at = from + fill.size();
    }
  }
  return out;
}

}  // namespace

// Built on the first call and kept for the life of the program. The entries hold references, not
// copies, so they stay valid only because `roleCatalog` returns one static table that does not
// change.
const std::vector<CatalogRole>& allRoles() {
  static const std::vector<CatalogRole> roles = [] {
    std::vector<CatalogRole> out;
    for (const RoleGroup& g : roleCatalog()) {
      // `g` and `r` must be taken by reference in these loops: `CatalogRole` binds to them, and a
      // loop copy would leave it dangling.
      for (const Role& r : g.roles) out.push_back({g.group, r});
    }
    return out;
  }();
  return roles;
}

// A linear scan in catalog order, so the first role with the id wins. The pointer leads into the
// static catalog, not into the list entry, and need not be freed. An unknown id gives null, which
// callers must expect for ids read from a document.
const Role* findRole(std::string_view id) {
  for (const CatalogRole& r : allRoles()) {
    if (r.role.id == id) return &r.role;
  }
  return nullptr;
}

// Keys are unique only within one role ("member" and "responsible" recur across the catalog), so
// the right role has to be found first. The pointer leads into `role.variants` and lives as long
// as `role` does.
const RoleVariant* findVariant(const Role& role, std::string_view key) {
  for (const RoleVariant& v : role.variants) {
    if (v.key == key) return &v;
  }
  return nullptr;
}

// Walks the `roles` map of every job and keeps the entries set to true. The parts are returned as
// copies, independent of `state`. Nothing is checked against the catalog here, so a caller may
// still get null from `findRole` or `findVariant` for a key returned.
std::vector<TickedKey> tickedKeys(const Json& state) {
  std::vector<TickedKey> out;
  for (const Json& job : list(state, "jobs")) {
    const Json& roles = map(job, "roles");
    for (auto it = roles.begin(); it != roles.end(); ++it) {
      // The type test comes first so that `get<bool>()` runs only on a boolean. An entry set to
      // false, or holding a value of another type, counts as not ticked.
      if (!it->is_boolean() || !it->get<bool>()) continue;
      const std::string& key = it.key();
      // Splits at the first colon: "methodical:member" gives "methodical" and "member", while a
      // second colon would stay in the variant part. Role ids therefore must not contain a colon.
      const size_t colon = key.find(':');
      if (colon != std::string::npos) out.push_back({key.substr(0, colon), key.substr(colon + 1)});
    }
  }
  return out;
}

// Returns a reference into `variant`, so the variant must outlive its use. The fallback goes one
// way only: an empty detailed list yields the short one, but an empty short list is returned empty
// even when detailed texts exist.
const std::vector<std::string>& variantTexts(const RoleVariant& variant, std::string_view level) {
  const std::vector<std::string>& chosen = level == "summary" ? variant.summary : variant.detailed;
  return chosen.empty() ? variant.summary : chosen;
}

// Looks for the profile's own texts under the same "role:variant" key that ticks use, such as
// "methodical:member". The first matching entry decides: its empty detailed list falls back to its
// own short list, not to the catalog's, so an entry with both lists empty yields no texts. Only a
// capacity without an entry reaches `variantTexts`.
const std::vector<std::string>& capacityTexts(const Json& profile, const Role& role, const RoleVariant& variant,
                                              std::string_view level) {
  const std::string key = role.id + ":" + variant.key;
  for (const ProfileCapacityTexts& own : activeTeachingProfile(profile).capacityTexts) {
    if (own.capacity != key) continue;
    const std::vector<std::string>& chosen = level == "summary" ? own.summary : own.detailed;
    return chosen.empty() ? own.summary : chosen;
  }
  return variantTexts(variant, level);
}

// An empty `profiles` list means no restriction, so it has to be tested first; the search alone
// would reject such a role for every profile. Otherwise the key of the active profile must equal
// one of the listed keys exactly.
bool roleFitsProfile(const Role& role, const Json& profile) {
  return role.profiles.empty() ||
         std::find(role.profiles.begin(), role.profiles.end(), activeTeachingProfile(profile).key) != role.profiles.end();
}

// Decides by the variant's key, not by its label or heading, and needs an exact match. A new
// leading capacity in the catalog must reuse one of these keys or have its key added here, or it
// will count as taking part only.
bool leadsTheStructure(const RoleVariant& variant) {
  static constexpr std::string_view kLeading[] = {"director", "deputy", "responsible", "coordinator",
                                                  "president"};
  return std::find(std::begin(kLeading), std::end(kLeading), variant.key) != std::end(kLeading);
}

// Works on a copy of `text` in a fixed order: commission placeholders, then discipline
// placeholders. Within the second step the discipline comes from the document, then from the
// profile's default, then from the neutral wording of `fillUnknownDiscipline`.
std::string fillText(const Json& profile, std::string_view text) {
  std::string out(text);
  // Must run before the discipline step, because the default wordings bring in discipline
  // placeholders of their own. With no commission and no discipline known, "Membru –
  // {{commission}}" first becomes "Membru – catedra/comisia metodică de {{discipline}}" and then
  // "Membru – catedra/comisia metodică de specialitate". The test leaves off the closing braces so
  // that it catches both commission placeholders.
  if (out.find("{{commission") != std::string::npos) {
    const TeachingProfile& teaching = activeTeachingProfile(profile);
    replaceAll(out, "{{commission}}",
               teaching.commission.empty() ? "catedra/comisia metodică de {{discipline}}" : teaching.commission);
    replaceAll(out, "{{commission_of}}",
               teaching.commissionOf.empty() ? "catedrei/comisiei metodice de {{discipline_lc}}"
                                             : teaching.commissionOf);
  }
  // Tested on `out` rather than on `text`, since the commission step may just have added a
  // discipline placeholder. The open-ended prefix matches both forms, and a text with neither
  // skips the profile lookups below.
  if (out.find("{{discipline") == std::string::npos) return out;
  // Trimming comes before the emptiness test, so a discipline made of blanks counts as missing and
  // gives way to the profile's default.
  std::string d = trim(cv::text(profile, "discipline"));
  if (d.empty()) d = activeTeachingProfile(profile).defaultDiscipline;
  if (d.empty()) return fillUnknownDiscipline(out);
  // The two forms differ in their closing part, so this call does not touch "{{discipline_lc}}",
  // which takes the lower-cased form on the next line.
  replaceAll(out, "{{discipline}}", d);
  replaceAll(out, "{{discipline_lc}}", lowerKeepingCapitals(d));
  return out;
}

}  // namespace cv

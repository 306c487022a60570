#include "content/auto_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/text_rules.h"
#include "content/profile_lookup.h"
#include "content/role_catalog.h"

namespace cv {

namespace {

// The capacities one sentence of the summary names at most.
constexpr size_t kNamedCapacities = 4;

// ASCII only: the bytes of a letter such as "ț" fail every range, whether char is signed or not.
bool isWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Both autoTitleText and disciplineEditRefillsTitle go through here; a second composition
// elsewhere would make an untouched automatic title look hand-written.
std::string titleFor(const Json& profile) {
  std::string title = profileProfessionalTitle(profile);
  const std::string degree = text(profile, "teachingDegree");
  if (!degree.empty()) title += ", " + degreeLc(degree);
  return title;
}

// The separator goes before every part but the first; no parts give an empty string.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

struct TickedCapacity {
  SummaryPhrase phrase;  // placeholders filled
  bool leads = false;
  bool guides = false;   // methodical guidance and evaluation, as an inspector's file asks
};

// The capacities ticked on the posts, in post order and tick order on each, each once.
std::vector<TickedCapacity> tickedCapacities(const Json& state) {
  const Json& profile = map(state, "profile");
  std::vector<TickedCapacity> out;
  for (const TickedKey& key : tickedKeys(state)) {
    const Role* role = findRole(key.role);
    const RoleVariant* variant = role ? findVariant(*role, key.variant) : nullptr;
    if (!variant) continue;
    TickedCapacity c;
    if (role->id == kBaseRole) {
      c.phrase = {profileSummaryRole(profile), ""};
    } else {
      c.phrase = {variant->inSummary.head, fillText(profile, variant->inSummary.of)};
      c.leads = leadsTheStructure(*variant);
      c.guides = role->id == "mentor" || role->id == "subjects" || (key.role == "exam" && key.variant == "evaluator");
    }
    const bool known = std::any_of(out.begin(), out.end(), [&](const TickedCapacity& o) {
      return o.phrase.head == c.phrase.head && o.phrase.of == c.phrase.of;
    });
    if (!known) out.push_back(std::move(c));
  }
  return out;
}

// What a second complement of a shared head reads as: a complement that opens with an article or
// a preposition stands as it is; a bare genitive after a nominalised verb takes "a".
std::string continued(const std::string& of) {
  for (std::string_view lead : {"al ", "a ", "ale ", "la ", "în ", "de ", "pentru "})
    if (std::string_view(of).starts_with(lead)) return of;
  return "a " + of;
}

// The capacities as one enumeration, the complements of a shared head gathered after it.
std::string capacitiesPhrase(const std::vector<SummaryPhrase>& phrases) {
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> complements;
  for (const SummaryPhrase& p : phrases) {
    const auto at = std::find(heads.begin(), heads.end(), p.head);
    if (at != heads.end() && !p.of.empty() && !complements[size_t(at - heads.begin())].empty()) {
      complements[size_t(at - heads.begin())].push_back(continued(p.of));
      continue;
    }
    heads.push_back(p.head);
    complements.push_back(p.of.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.of});
  }
  std::vector<std::string> parts;
  for (size_t i = 0; i < heads.size(); ++i)
    parts.push_back(complements[i].empty() ? heads[i] : heads[i] + " " + enumerated(complements[i]));
  return enumerated(parts);
}

// The degree sentence; a degree outside the profile panel's choices is named as it stands.
std::string degreeSentence(const std::string& degree) {
  static const std::pair<std::string_view, std::string_view> kHeld[] = {
      {"Definitivat", "Deține definitivarea în învățământ"},
      {"Grad didactic II", "Deține gradul didactic II"},
      {"Grad didactic I", "Deține gradul didactic I"},
      {"Doctorat echivalat cu gradul I",
       "Deține titlul științific de doctor, echivalat cu gradul didactic I,"},
  };
  if (degree == "Debutant")
    return "Se află la debutul carierei didactice, cu atribuții de proiectare, desfășurare și "
           "evaluare a activităților educaționale.";
  std::string held = "Deține " + degreeLc(degree);
  for (const auto& [choice, sentence] : kHeld)
    if (degree == choice) held = sentence;
  return held + " și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale.";
}

// The sentence that names what a director's or an inspector's file looks for among the capacities
// ticked; empty for other destinations.
std::string destinationLead(const std::string& targetCv) {
  if (targetCv == "director") return "Experiența relevantă pentru funcția de conducere include ";
  if (targetCv == "inspector") return "Experiența relevantă pentru inspecția școlară include ";
  return {};
}

}  // namespace

// "Gradul didactic II" is first lowered to "gradul didactic ii"; the word at bytes 16 to 18 is all
// "i" and becomes "II", while the "i" inside "didactic" stays, being part of a longer word.
std::string degreeLc(const std::string& degree) {
  std::string out = lower(degree);
  // Words are runs of ASCII letters, digits and "_"; every other byte (UTF-8 included) bounds one.
  size_t i = 0;
  while (i < out.size()) {
    if (!isWordByte(out[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < out.size() && isWordByte(out[end])) ++end;
    const auto first = out.begin() + i, last = out.begin() + end;
    // The limit of three keeps a run such as "iiii" in lower case, and a word with any other
    // letter, such as "iv", fails the second test.
    if (end - i <= 3 && std::all_of(first, last, [](char c) { return c == 'i'; }))
      std::fill(first, last, 'I');
    // The byte at `i` was a word byte, so `end` is past it and the loop always advances.
    i = end;
  }
  return out;
}

std::string autoTitleText(const Json& state) { return titleFor(map(state, "profile")); }

std::string autoSummaryText(const Json& state) {
  const Json& profile = map(state, "profile");
  std::vector<std::string> sentences{profileSummaryOpening(profile)};
  const std::string degree = trim(text(profile, "teachingDegree"));
  if (!degree.empty()) sentences.push_back(degreeSentence(degree));
  const std::string lead = destinationLead(text(profile, "targetCv"));
  const bool inspector = text(profile, "targetCv") == "inspector";
  std::vector<SummaryPhrase> held, relevant;
  for (const TickedCapacity& c : tickedCapacities(state)) {
    const bool forDestination = !lead.empty() && (c.leads || (inspector && c.guides));
    if (forDestination && relevant.size() < kNamedCapacities) relevant.push_back(c.phrase);
    if (!forDestination && held.size() < kNamedCapacities) held.push_back(c.phrase);
  }
  if (!held.empty()) sentences.push_back("Parcursul profesional include " + capacitiesPhrase(held) + ".");
  if (!relevant.empty()) sentences.push_back(lead + capacitiesPhrase(relevant) + ".");
  sentences.push_back(profileSummaryOrientation(profile));
  return joined(sentences, " ");
}

// The caller has to pass the profile as it was before the edit: against the edited one, an
// automatic title naming the old discipline would no longer match and would be kept as if
// hand-written.
bool disciplineEditRefillsTitle(const std::string& title, const Json& profileBeforeEdit) {
  const std::string current = trim(title);
  return current.empty() || startsWithNoCase(current, "Profesor de specialitate") ||
         current == trim(titleFor(profileBeforeEdit));
}

}  // namespace cv

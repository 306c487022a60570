/*
 * Composes the automatic title and summary as plain text from the document's JSON, without
 * changing it. The title is the profile's professional title plus the degree; the summary is a
 * list of sentences, some of them conditional, joined at the end. The title rule is shared between
 * writing a title and recognising one written earlier, so both sides compare the same composition.
 */
#include "content/auto_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/profile_lookup.h"
#include "base/text_rules.h"

namespace cv {

namespace {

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

// Distinct non-empty group titles of the role activities, in document order.
std::vector<std::string> roleGroupTitles(const Json& state) {
  // A vector searched linearly rather than a set, because the order of first appearance decides
  // which four groups autoSummaryText keeps.
  std::vector<std::string> groups;
  for (const Json& activity : list(state, "activities")) {
    if (text(activity, "origin") != "role") continue;
    std::string group = text(activity, "groupTitle");
    if (!group.empty() && std::find(groups.begin(), groups.end(), group) == groups.end())
      groups.push_back(std::move(group));
  }
  return groups;
}

// The separator goes before every part but the first; no parts give an empty string.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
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

// The opening, orientation and destination sentences are always added; the degree and role group
// sentences only when there is something to name, so neither is left with a gap in it.
std::string autoSummaryText(const Json& state) {
  const Json& profile = map(state, "profile");
  std::vector<std::string> sentences{profileSummaryOpening(profile)};
  const std::string degree = text(profile, "teachingDegree");
  if (!degree.empty())
    sentences.push_back("Deține " + degreeLc(degree) +
                        " și experiență în proiectarea, desfășurarea și evaluarea activităților "
                        "educaționale.");
  std::vector<std::string> groups = roleGroupTitles(state);
  if (!groups.empty()) {
    // The minimum keeps resize from growing the list: with two groups it stays at two instead of
    // gaining two empty names.
    groups.resize(std::min<size_t>(4, groups.size()));
    for (std::string& g : groups) g = lower(g);
    sentences.push_back("Parcursul profesional include responsabilități de " +
                        joined(groups, ", ") + ".");
  }
  sentences.push_back(profileSummaryOrientation(profile));
  sentences.push_back(destinationSentence(text(profile, "targetCv")));
  return joined(sentences, " ");
}

// The table is static, so the returned reference stays valid after the call.
const std::string& destinationSentence(const std::string& targetCv) {
  static const std::vector<std::pair<std::string, std::string>> sentences = {
      {"general",
       "Activitatea profesională este susținută prin colaborare instituțională și dezvoltare "
       "profesională continuă."},
      {"merit",
       "Rezultatele, proiectele, contribuțiile metodice și instituționale sunt selectate în raport "
       "cu dovezile profesionale disponibile."},
      {"mobility",
       "Profilul profesional evidențiază continuitatea, formarea, rezultatele și "
       "responsabilitățile relevante pentru postul solicitat."},
      {"director",
       "Experiența include coordonare, planificare, asigurarea calității, managementul echipelor "
       "și aplicarea cadrului normativ."},
      {"inspector",
       "Experiența include activități metodice, îndrumare, evaluare, analiză și raportare "
       "educațională."},
      {"teaching_job",
       "Competențele și experiența sunt prezentate în raport cu specificul postului didactic "
       "vizat."},
  };
  for (const auto& [target, sentence] : sentences)
    if (target == targetCv) return sentence;
  // The fallback is the first entry by position, so "general" must stay at the head of the table.
  return sentences.front().second;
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

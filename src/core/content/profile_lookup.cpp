/*
 * Resolves the `profile` record to one teaching entry and one discipline entry of the constant
 * catalogs, then builds titles, summary sentences, search terms, library rows and hint markup from
 * the two. The wording functions pass the discipline text through the teaching entry's rules. No
 * result is cached, so a change to the record shows at the next call. Only the defaults rule at
 * the end writes to the record; the rest just read it.
 */
#include "content/profile_lookup.h"

#include <algorithm>

#include "base/text_rules.h"

namespace cv {

namespace {

const std::vector<std::string> kAllDestinations = {"general",  "merit",     "mobility",
                                                   "director", "inspector", "teaching_job"};

std::string storedKey(const Json& profile) { return text(profile, "teachingProfile"); }
// Tests the stored key, not the resolved entry: an unknown key gives false here, although
// activeTeachingProfile falls back to the subject teacher's entry for it.
bool isSubjectTeacher(const Json& profile) { return storedKey(profile) == kSubjectTeacher; }

// The discipline text the profile rules receive: as typed, else the profile's default.
std::string disciplineText(const Json& profile) {
  std::string d = text(profile, "discipline");
  // The subject teacher has no default, so d can stay empty; a rule that follows the discipline
  // then uses its `whenEmpty` wording.
  return d.empty() ? activeTeachingProfile(profile).defaultDiscipline : d;
}

// Keeps the first occurrence and the order; since `out` is searched as it grows, repeats inside
// `terms` are dropped too.
void appendNew(std::vector<std::string>& out, const std::vector<std::string>& terms) {
  for (const std::string& t : terms)
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
}

}  // namespace

const TeachingProfile& activeTeachingProfile(const Json& profile) {
  const auto& catalog = teachingProfileCatalog();
  const std::string key = storedKey(profile);
  for (const TeachingProfile& p : catalog)
    if (p.key == key) return p;
  // The fallback relies on catalog order, so the subject teacher's entry has to stay first.
  return catalog.front();  // the subject teacher
}

const DisciplineProfile& activeDisciplineProfile(const Json& profile) {
  const std::string discipline = matchingForm(text(profile, "discipline"));
  const auto& catalog = disciplineProfileCatalog();
  // The first hit wins, so where keywords of two profiles both match, their catalog order decides.
  // Keyword and discipline go through the same matchingForm, otherwise a difference in case or
  // diacritics would prevent a match.
  for (const DisciplineProfile& p : catalog)
    for (const std::string& keyword : p.keywords)
      if (containsAtWordStart(discipline, matchingForm(keyword))) return p;
  return catalog.back();  // `generic`, which has no keywords
}

std::string activeProfileLabel(const Json& profile) {
  const TeachingProfile& teaching = activeTeachingProfile(profile);
  const DisciplineProfile& discipline = activeDisciplineProfile(profile);
  if (isSubjectTeacher(profile) && discipline.id != kGenericDiscipline)
    return teaching.label + " – " + discipline.label;
  return teaching.label;
}

std::string profileProfessionalTitle(const Json& profile) {
  return activeTeachingProfile(profile).title.apply(disciplineText(profile));
}

std::string profileRoleGroupTitle(const Json& profile) {
  return activeTeachingProfile(profile).groupTitle.apply(disciplineText(profile));
}

const std::string& profileRoleLabel(const Json& profile) {
  return activeTeachingProfile(profile).roleLabel;
}

std::string profileSummaryOpening(const Json& profile) {
  // The rule's text has no full stop, which leaves room for the seniority clause: a seniority of
  // "10 ani" appends ", cu 10 ani de experiență în învățământ" before the closing stop.
  std::string sentence = activeTeachingProfile(profile).opening.apply(disciplineText(profile));
  const std::string seniority = text(profile, "seniority");
  if (!seniority.empty())
    sentence += ", cu " + lower(seniority) + " de experiență în învățământ";
  return sentence + ".";
}

const std::string& profileSummaryOrientation(const Json& profile) {
  return activeTeachingProfile(profile).orientation;
}

std::string profileSummaryRole(const Json& profile) {
  return activeTeachingProfile(profile).summaryRole.apply(disciplineText(profile));
}

std::vector<std::string> profileSuggestions(const Json& profile) {
  std::vector<std::string> out;
  appendNew(out, activeTeachingProfile(profile).suggestions);
  appendNew(out, activeDisciplineProfile(profile).suggestions);
  return out;
}

std::vector<LibraryItem> profileLibraryData(const Json& profile) {
  std::vector<LibraryItem> rows;
  if (!isSubjectTeacher(profile)) {
    const TeachingProfile& teaching = activeTeachingProfile(profile);
    // At most six rows. With eight texts and four suggestions, rows 0 to 3 take the suggestions as
    // titles, while rows 4 and 5 are numbered from one, "activitate 5" and "activitate 6".
    const size_t count = std::min<size_t>(6, teaching.detailed.size());
    for (size_t i = 0; i < count; ++i) {
      const std::string title = i < teaching.suggestions.size()
                                    ? teaching.suggestions[i]
                                    : teaching.label + " – activitate " + std::to_string(i + 1);
      // The id is made of the stored key and the text's position, so reordering the catalog texts
      // makes an existing id name another activity. The differing prefixes keep these ids apart
      // from the discipline rows below.
      rows.push_back({.id = "profile_" + storedKey(profile) + "_" + std::to_string(i),
                      .cat = "Specific profilului didactic",
                      .title = title,
                      .text = teaching.detailed[i],
                      .tags = kAllDestinations,
                      .source = "Profil didactic selectat; curriculum și fișa postului",
                      .profileSpecific = true});
    }
  }
  const DisciplineProfile& discipline = activeDisciplineProfile(profile);
  for (size_t i = 0; i < discipline.library.size(); ++i) {
    rows.push_back({.id = "discipline_" + discipline.id + "_" + std::to_string(i),
                    .cat = "Specific disciplinei",
                    .title = discipline.library[i].title,
                    .text = discipline.library[i].text,
                    .tags = kAllDestinations,
                    .source = "Specificul disciplinei și dovezile profesionale",
                    .profileSpecific = true});
  }
  return rows;
}

std::string profileAdaptationHintHtml(const Json& profile) {
  // Label and suggestions are escaped because they are inserted between literal tags.
  std::string html = "<span class=\"badge\">" + esc(activeProfileLabel(profile)) +
                     "</span> <b>Generare adaptată:</b> rolul didactic de bază, profilul "
                     "profesional și biblioteca vor include formulări specifice";
  const std::vector<std::string> suggestions = profileSuggestions(profile);
  const size_t shown = std::min<size_t>(5, suggestions.size());
  // The first term is introduced by " pentru " and later ones by a comma; with no suggestions the
  // sentence simply ends after "specifice".
  for (size_t i = 0; i < shown; ++i) html += (i == 0 ? " pentru " : ", ") + esc(suggestions[i]);
  return html + ". Toate formulările rămân editabile.";
}

DisciplineDefaults applyTeachingProfileDefaults(Json& profile, const std::string& fieldText,
                                                bool force) {
  // The record must already hold the newly picked `teachingProfile`, since the default is taken
  // from it.
  const TeachingProfile& teaching = activeTeachingProfile(profile);
  const std::string current = trim(fieldText);
  DisciplineDefaults result{.changed = false, .discipline = fieldText, .placeholder = {}};
  // Without `force`, a discipline the user typed survives unless it equals some profile's default,
  // which counts as left over from that profile. The trimmed text serves for these comparisons
  // only; an unchanged result returns the field text as given.
  if (!isSubjectTeacher(profile) && !teaching.defaultDiscipline.empty() &&
      (force || current.empty() || isDefaultDiscipline(current))) {
    result = {.changed = true, .discipline = teaching.defaultDiscipline, .placeholder = {}};
  } else if (isSubjectTeacher(profile) && force && isDefaultDiscipline(current)) {
    result = {.changed = true, .discipline = "", .placeholder = {}};
  }
  if (result.changed) profile["discipline"] = result.discipline;
  // Set last because both branches above replace the whole result, placeholder included.
  result.placeholder = teaching.defaultDiscipline.empty()
                           ? "Ex.: Matematică, Educație plastică, Istorie"
                           : teaching.defaultDiscipline;
  return result;
}

}  // namespace cv

/*
 * Copies values between the form's fixed controls and the document, in both directions. Shared key
 * tables drive the text fields of both passes, so a key added to one is read and written alike.
 * Reading also recomputes the derived texts and reports which ids changed; writing sends the
 * values into the patch without touching the document.
 */
#include "panels/static_fields.h"

#include <algorithm>

#include "library/competences.h"

namespace cv {

namespace {

// Each name is both the control's id and the key inside "profile".
constexpr const char* kProfileTextFields[] = {
    "fullName",  "professionalTitle", "phone",          "email",          "location",
    "website",   "teachingProfile",   "discipline",     "teachingDegree", "seniority",
    "employmentStatus", "summary",    "targetCv",       "targetRole",     "targetInstitution",
    "nationality", "birthDate",       "sex",            "nativeLanguage", "drivingLicense"};

constexpr const char* kFreeLines[] = {"evidenceNotes", "digitalSkillsOther", "managerialSkillsOther",
                                      "pedagogicalSkillsOther"};

// These are never taken from the submitted fields: reading recomputes them from the document, and
// writing only displays them.
constexpr const char* kDerivedTexts[] = {"languages", "digitalSkills", "managerialSkills", "pedagogicalSkills"};

// Sets target[key] to `value`; true when that changed it.
bool assign(Json& target, const char* key, Json value) {
  auto it = target.find(key);
  // A missing key counts as a change even when the new value is empty, because the key is then
  // created.
  if (it != target.end() && *it == value) return false;
  target[key] = std::move(value);
  return true;
}

bool readText(Json& target, const char* key, const Json& fields, const char* id) {
  auto it = fields.find(id);
  return it != fields.end() && assign(target, key, textOf(*it));
}

bool readFlag(Json& target, const char* key, const Json& fields, const char* id) {
  auto it = fields.find(id);
  // A value that is not a boolean is ignored, so the stored flag stays as it was.
  return it != fields.end() && it->is_boolean() && assign(target, key, it->get<bool>());
}

}  // namespace

std::vector<std::string_view> readStaticFields(Json& state, const Json& fields) {
  std::vector<std::string_view> changed;
  if (!fields.is_object()) return changed;
  // The result holds views, not copies, so the ids passed here must outlive it; the literals and
  // table entries do.
  const auto note = [&](bool didChange, const char* id) {
    if (didChange) changed.emplace_back(id);
  };
  Json& profile = mapRef(state, "profile");
  for (const char* key : kProfileTextFields) note(readText(profile, key, fields, key), key);
  note(readFlag(profile, "showLegalFootnote", fields, "showLegalFootnote"), "showLegalFootnote");
  for (const char* key : kFreeLines) note(readText(state, key, fields, key), key);
  // The old texts are copied before the sync rewrites them in place; without the copies there
  // would be nothing to compare with afterwards.
  std::vector<std::string> derived;
  for (const char* key : kDerivedTexts) derived.push_back(text(state, key));
  syncSkillsText(state);
  for (size_t i = 0; i < derived.size(); ++i) note(derived[i] != text(state, kDerivedTexts[i]), kDerivedTexts[i]);
  Json& settings = mapRef(state, "settings");
  note(readText(settings, "documentTitle", fields, "documentTitle"), "documentTitle");
  note(readText(settings, "descriptionStyle", fields, "descriptionStyle"), "descriptionStyle");
  note(readFlag(settings, "compactMode", fields, "compactMode"), "compactMode");
  note(readFlag(settings, "includeCriteria", fields, "includeCriteria"), "includeCriteria");
  note(readFlag(settings, "numberPages", fields, "numberPages"), "numberPages");
  Json& libraryBuilder = mapRef(state, "libraryBuilder");
  // Here the control ids differ from the document's keys: "libraryJobId" fills "jobId" and
  // "libraryPeriod" fills "period".
  note(readText(libraryBuilder, "jobId", fields, "libraryJobId"), "libraryJobId");
  note(readText(libraryBuilder, "period", fields, "libraryPeriod"), "libraryPeriod");
  return changed;
}

void writeStaticFields(const Json& state, Patch& patch) {
  // Only the controls the form has: a stored key of another name never reaches the page.
  const Json& profile = map(state, "profile");
  for (const char* key : kProfileTextFields) patch.value(key, text(profile, key));
  patch.check("showLegalFootnote", flag(profile, "showLegalFootnote"));
  for (const char* key : kDerivedTexts) patch.value(key, text(state, key));
  for (const char* key : kFreeLines) patch.value(key, text(state, key));
  const Json& settings = map(state, "settings");
  const std::string title = text(settings, "documentTitle");
  const std::string style = text(settings, "descriptionStyle");
  // The defaults go to the page only. If the form later sends "Curriculum vitae" back while the
  // stored title is empty, the read-back stores it and reports a change.
  patch.value("documentTitle", title.empty() ? "Curriculum vitae" : title);
  patch.value("descriptionStyle", style.empty() ? "bullets" : style);
  patch.check("compactMode", flag(settings, "compactMode"));
  patch.check("includeCriteria", flagOn(settings, "includeCriteria"));
  patch.check("numberPages", flagOn(settings, "numberPages"));
  patch.value("libraryPeriod", text(map(state, "libraryBuilder"), "period"));
}

bool staticFieldsShow(std::string_view key) {
  // Comparing with a string_view compares characters, not the addresses of the table's pointers.
  const auto among = [&](const auto& keys) { return std::find(std::begin(keys), std::end(keys), key) != std::end(keys); };
  return key == "profile" || key == "settings" || key == "libraryBuilder" || among(kFreeLines) || among(kDerivedTexts);
}

}  // namespace cv

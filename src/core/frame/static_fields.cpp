/*
 * Carries plain form fields between the page and the document, in both directions. Reading copies
 * the submitted values into the profile, the document root, the settings and the library builder,
 * and recomputes the derived skill texts on the way. Writing turns the stored values into patch
 * steps and fills in display defaults without storing them. Field ids mostly equal the document
 * keys, so the key lists serve both purposes.
 */
#include "frame/static_fields.h"

#include "library/competences.h"

namespace cv {

namespace {

constexpr const char* kProfileTextFields[] = {
    "fullName",  "professionalTitle", "phone",          "email",          "location",
    "website",   "teachingProfile",   "discipline",     "teachingDegree", "seniority",
    "employmentStatus", "summary",    "targetCv",       "targetRole",     "targetInstitution",
    "nationality", "birthDate",       "sex",            "nativeLanguage", "drivingLicense"};

constexpr const char* kFreeLines[] = {"evidenceNotes", "digitalSkillsOther", "managerialSkillsOther",
                                      "pedagogicalSkillsOther"};

// An id absent from the submitted fields leaves the stored value alone, so a partial submission
// erases nothing; an id present with empty text does overwrite it.
void readText(Json& target, const char* key, const Json& fields, const char* id) {
  auto it = fields.find(id);
  if (it != fields.end()) target[key] = textOf(*it);
}

// A value that is not a JSON boolean is ignored rather than converted, so the stored flag survives
// it.
void readFlag(Json& target, const char* key, const Json& fields, const char* id) {
  auto it = fields.find(id);
  if (it != fields.end() && it->is_boolean()) target[key] = it->get<bool>();
}

}  // namespace

void readStaticFields(Json& state, const Json& fields) {
  if (!fields.is_object()) return;
  Json& profile = mapRef(state, "profile");
  for (const char* key : kProfileTextFields) readText(profile, key, fields, key);
  readFlag(profile, "showLegalFootnote", fields, "showLegalFootnote");
  for (const char* key : kFreeLines) readText(state, key, fields, key);
  // Must follow the free lines just stored, because the composed texts end with them: new text in
  // digitalSkillsOther becomes the last line of digitalSkills.
  syncSkillsText(state);
  Json& settings = mapRef(state, "settings");
  readText(settings, "documentTitle", fields, "documentTitle");
  readText(settings, "descriptionStyle", fields, "descriptionStyle");
  readFlag(settings, "compactMode", fields, "compactMode");
  readFlag(settings, "includeCriteria", fields, "includeCriteria");
  Json& libraryBuilder = mapRef(state, "libraryBuilder");
  readText(libraryBuilder, "jobId", fields, "libraryJobId");
  readText(libraryBuilder, "period", fields, "libraryPeriod");
}

void writeStaticFields(const Json& state, Patch& patch) {
  const Json& profile = map(state, "profile");
  for (auto it = profile.begin(); it != profile.end(); ++it) {
    if (it.key() == "photo") continue;  // the portrait has its own control
    // The stored JSON type picks the kind of control: a boolean sets a check box, anything else is
    // written as text to the element named by its key.
    if (it->is_boolean()) {
      patch.check(it.key(), it->get<bool>());
    } else {
      patch.value(it.key(), textOf(*it));
    }
  }
  // These are the derived texts that syncSkillsText fills; they are shown as stored, not
  // recomputed here.
  for (const char* key : {"languages", "digitalSkills", "managerialSkills", "pedagogicalSkills"}) {
    patch.value(key, text(state, key));
  }
  for (const char* key : kFreeLines) patch.value(key, text(state, key));
  const Json& settings = map(state, "settings");
  const std::string title = text(settings, "documentTitle");
  const std::string style = text(settings, "descriptionStyle");
  // The fallback goes to the page only, so the document keeps its empty title until the fields are
  // read back.
  patch.value("documentTitle", title.empty() ? "Curriculum vitae" : title);
  patch.value("descriptionStyle", style.empty() ? "bullets" : style);
  patch.check("compactMode", flag(settings, "compactMode"));
  patch.check("includeCriteria", flagOn(settings, "includeCriteria"));
  patch.value("libraryPeriod", text(map(state, "libraryBuilder"), "period"));
}

}  // namespace cv

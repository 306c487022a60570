/*
 * Builds the CV document as JSON and keeps its layout whole. The blank document is the reference
 * for the rest: loading overlays a migrated stored document onto it, and the two checks at the end
 * compare a document with its keys and values. A stored document passes through migration, then
 * the overlay, then type repair of its sections, and gets the current schema version last.
 * Snapshots go the other way, copying the document for writing without the in-memory content
 * versions. No state is shared between calls.
 */
#include "state/cv_state.h"

#include <QDateTime>

#include "base/random_token.h"
#include "state/document_migrations.h"

namespace cv {

namespace {

// hasUserContent compares a profile with these values, so changing a default makes documents saved
// with the former one count as filled in by the user.
Json emptyProfile() {
  return Json{{"fullName", ""},         {"professionalTitle", ""},
              {"phone", ""},            {"email", ""},
              {"location", ""},         {"website", ""},
              {"teachingProfile", "subject_teacher"},
              {"discipline", ""},       {"teachingDegree", ""},
              {"seniority", ""},        {"employmentStatus", ""},
              {"summary", ""},          {"targetCv", "general"},
              {"targetRole", ""},       {"targetInstitution", ""},
              {"photo", ""},            {"nationality", "Română"},
              {"birthDate", ""},        {"sex", ""},
              {"nativeLanguage", "Română"}, {"drivingLicense", ""},
              {"showLegalFootnote", false}};
}

Json emptySettings() {
  return Json{{"documentTitle", "Curriculum vitae"},
              {"descriptionStyle", "bullets"},
              {"compactMode", false},
              {"includeCriteria", true},
              {"wordFormat", "editable"},
              {"numberPages", true}};
}

}  // namespace

// A key added here also becomes a section that hasDocumentSections recognises and hasUserContent
// examines; one that holds no user input has to be skipped there, as the builders are.
Json emptyState() {
  return Json{{"profile", emptyProfile()},
              {"jobs", Json::array()},
              {"activities", Json::array()},
              {"education", Json::array()},
              {"achievements", Json::array()},
              {"languages", ""},
              {"languageEntries", Json::array()},
              {"digitalSkills", ""},
              {"digitalSkillSelections", Json::object()},
              {"digitalSkillsOther", ""},
              {"managerialSkills", ""},
              {"managerialSkillSelections", Json::object()},
              {"managerialSkillsOther", ""},
              {"pedagogicalSkills", ""},
              {"pedagogicalSkillSelections", Json::object()},
              {"pedagogicalSkillsOther", ""},
              {"criteria", Json::object()},
              {"generatedCriteria", Json::array()},
              {"roleSelections", Json::object()},
              {"librarySelections", Json::object()},
              {"libraryBuilder", Json{{"jobId", ""}, {"period", ""}}},
              {"roleBuilder", Json{{"jobId", ""}, {"detailLevel", "detailed"}, {"period", ""},
                                   {"replaceGenerated", false}}},
              {"attachments", Json::array()},
              {"evidenceNotes", ""},
              {"settings", emptySettings()},
              {SCHEMA_VERSION_KEY, DOCUMENT_SCHEMA_VERSION}};
}

Json normalizeState(Json raw) {
  // Null, a list or a bare text becomes an empty object, so such input ends as the blank document.
  if (!raw.is_object()) raw = Json::object();
  // Must run before the overlay: the defaults carry the current schema version, so migrating the
  // merged state would find a document without a version already up to date and skip every step.
  migrateDocument(raw);

  const Json defaults = emptyState();
  Json state = defaults;
  // Every stored top-level key overlays the defaults; unknown keys go to the end, in order.
  for (auto it = raw.begin(); it != raw.end(); ++it) state[it.key()] = std::move(it.value());

  // The overlay replaced these sections whole, so a stored profile with only "email" has lost its
  // other fields. Merging one level down brings them back, keeps unknown stored fields, and turns
  // a section that is not an object into its defaults.
  for (const char* key : {"profile", "settings", "roleBuilder", "libraryBuilder"}) {
    Json merged = defaults[key];
    Json& stored = state[key];
    if (stored.is_object()) {
      for (auto it = stored.begin(); it != stored.end(); ++it) merged[it.key()] = std::move(it.value());
    }
    stored = std::move(merged);
  }
  for (const char* key : {"criteria", "roleSelections", "librarySelections", "digitalSkillSelections",
                          "managerialSkillSelections", "pedagogicalSkillSelections"}) {
    if (!state[key].is_object()) state[key] = Json::object();
  }
  for (const char* key : {"generatedCriteria", "languageEntries", "jobs", "activities", "education",
                          "achievements", "attachments"}) {
    if (!state[key].is_array()) state[key] = Json::array();
  }

  // Runs after the list check above, so the loop sees an array. The levels are computed from the
  // old record before they replace its "levels".
  for (Json& entry : state["languageEntries"]) {
    if (entry.is_object()) entry["levels"] = skillLevelsOf(entry);
  }
  // The overlay may have brought in the stored version; without this stamp the finished migrations
  // would run again on the next load.
  state[SCHEMA_VERSION_KEY] = DOCUMENT_SCHEMA_VERSION;
  return state;
}

Json stateSnapshot(const Json& state, bool includeAttachmentData) {
  if (!state.is_object()) return state;
  // Copied key by key so that annex contents, the bulk of a document, are never copied at all.
  Json copy = Json::object();
  for (auto it = state.begin(); it != state.end(); ++it) {
    if (it.key() != "attachments" || !it->is_array()) {
      copy[it.key()] = it.value();
      continue;
    }
    // The reference is used only within this pass of the outer loop, before another key is added
    // to the copy, which could move it.
    Json& attachments = copy["attachments"] = Json::array();
    for (const Json& a : *it) {
      // An entry that is not an object is kept as it is, so the list keeps its length and order.
      if (!a.is_object()) {
        attachments.push_back(a);
        continue;
      }
      Json& record = attachments.emplace_back(Json::object());
      for (auto field = a.begin(); field != a.end(); ++field) {
        if (field.key() == CONTENT_VERSION_KEY) continue;
        if (field.key() != "dataUrl" || includeAttachmentData) record[field.key()] = field.value();
      }
    }
  }
  return copy;
}

// The clock part repeats every 36^4 = 1,679,616 ms, about 28 minutes, so it cannot tell ids apart
// without the random part.
std::string uid() {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  quint64 ms = quint64(QDateTime::currentMSecsSinceEpoch());
  std::string tail;
  for (int i = 0; i < 4; ++i) {
    // Digits come out lowest first and go in at the front: 46738 gives "a", "2", "0", "1", hence
    // "102a".
    tail.insert(tail.begin(), digits[ms % 36]);
    ms /= 36;
  }
  return randomToken(8) + tail;
}

// hasUserContent recognises an untouched post by equality with this object, so a field added or
// changed here makes posts stored earlier count as edited.
Json newJob() {
  return Json{{"id", uid()},
              {"role", "Profesor"},
              {"institution", ""},
              {"location", ""},
              {"start", ""},
              {"end", ""},
              {"current", false},
              {"employmentType", "Normă de bază"},
              {"overview", ""},
              {"roles", Json::object()},
              {"detail", "detailed"}};
}

bool isCefrLevel(std::string_view level) {
  // The length is tested first, which keeps both index reads in range; "b2" and "B2+" are refused.
  return level.size() == 2 && (level[0] == 'A' || level[0] == 'B' || level[0] == 'C') &&
         (level[1] == '1' || level[1] == '2');
}

Json skillLevelsOf(const Json& entry) {
  const std::string global = text(entry, "level");
  const Json& stored = map(entry, "levels");
  Json levels = Json::object();
  for (const char* skill : LANGUAGE_SKILLS) {
    const auto it = stored.find(skill);
    // A stored text wins even when empty or invalid, so a cleared skill is not refilled from the
    // global level. With level "B2" and levels {"listening": "C1", "reading": ""}, the result is
    // C1, "", then B2 for the other three.
    if (it != stored.end() && it->is_string()) {
      const std::string& level = it->get_ref<const std::string&>();
      levels[skill] = isCefrLevel(level) ? level : "";
    } else {
      levels[skill] = isCefrLevel(global) ? global : "";
    }
  }
  return levels;
}

bool hasDocumentSections(const Json& raw) {
  if (!raw.is_object()) return false;
  const Json sections = emptyState();
  for (auto it = sections.begin(); it != sections.end(); ++it) {
    // The schema version alone does not count, and one section key is enough, whatever its value.
    if (it.key() != SCHEMA_VERSION_KEY && raw.contains(it.key())) return true;
  }
  return false;
}

bool hasUserContent(const Json& state) {
  const Json blank = emptyState();
  for (auto it = blank.begin(); it != blank.end(); ++it) {
    const std::string& key = it.key();
    // The profile and the posts have defaults of their own and are compared below; settings and
    // builder choices do not count as content.
    if (key == "profile" || key == "jobs" || key == "settings" || key.ends_with("Builder")) continue;
    // Reading a missing key of a const JSON object with [] is undefined, hence the test first.
    const Json* value = state.contains(key) ? &state[key] : nullptr;
    if (!value) continue;
    // Ticks count only when on; texts and lists when not empty.
    if (value->is_object()) {
      for (const auto& [k, v] : value->items()) {
        if (v == true) return true;
      }
    } else if (value->is_array() ? !value->empty() : !textOf(*value).empty() && *value != *it) {
      // A list gets here with any element, another value only when it has text and differs from
      // its default; the current schema version therefore does not count.
      return true;
    }
  }
  const Json& profile = map(state, "profile");
  const Json defaults = blank["profile"];
  for (const auto& [key, value] : profile.items()) {
    // A known field counts when it differs from its default, even if emptied: nationality ""
    // against "Română" is a change. An unknown field counts when it has text.
    if (defaults.contains(key) ? value != defaults[key] : !textOf(value).empty()) return true;
  }
  const Json& jobs = list(state, "jobs");
  if (jobs.size() > 1) return true;
  for (const Json& job : jobs) {
    Json untouched = newJob();
    // Ids are random, so the post's own id is copied over before comparing; otherwise no post
    // would equal a new one.
    untouched["id"] = job.value("id", Json());
    if (job != untouched) return true;
  }
  return false;
}

}  // namespace cv

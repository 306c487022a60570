#include "state/cv_state.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

namespace cv {

namespace {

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
              {"wordFormat", "editable"}};
}

// Older layout: "Engleză – B2; Franceză" as one text. Pieces split at runs of ";" and line
// breaks; a dash (en, em or hyphen) separates language and level.
Json languageEntriesFromText(const std::string& textValue) {
  Json entries = Json::array();
  static const QRegularExpression splitter(QStringLiteral("[;\\r\\n]+"));
  static const QRegularExpression dash(QStringLiteral("[–—-]"));
  const QStringList pieces = QString::fromStdString(textValue).split(splitter);
  for (const QString& raw : pieces) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    const auto m = dash.match(piece);
    QString language = piece, level;
    if (m.hasMatch()) {
      language = piece.left(m.capturedStart()).trimmed();
      level = piece.mid(m.capturedEnd()).trimmed();
    }
    entries.push_back(Json{{"id", uid()},
                           {"language", language.toStdString()},
                           {"level", level.toStdString()}});
  }
  return entries;
}

}  // namespace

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
              {"settings", emptySettings()}};
}

Json normalizeState(const Json& rawIn) {
  const Json raw = rawIn.is_object() ? rawIn : Json::object();
  Json state = emptyState();
  // Every stored top-level key overlays the defaults; unknown keys go to the end, in order.
  for (auto it = raw.begin(); it != raw.end(); ++it) state[it.key()] = it.value();

  for (const char* key : {"profile", "settings", "roleBuilder", "libraryBuilder"}) {
    Json merged = emptyState()[key];
    const Json& stored = map(raw, key);
    for (auto it = stored.begin(); it != stored.end(); ++it) merged[it.key()] = it.value();
    state[key] = std::move(merged);
  }
  for (const char* key : {"criteria", "roleSelections", "librarySelections", "digitalSkillSelections",
                          "managerialSkillSelections", "pedagogicalSkillSelections"}) {
    state[key] = map(raw, key);
  }
  for (const char* key : {"generatedCriteria", "languageEntries", "jobs", "activities", "education",
                          "achievements", "attachments"}) {
    state[key] = list(raw, key);
  }

  const std::string storedLanguages = text(raw, "languages");
  if (state["languageEntries"].empty() && !storedLanguages.empty()) {
    state["languageEntries"] = languageEntriesFromText(storedLanguages);
  }
  for (const auto& [selections, derived, other] :
       {std::tuple{"digitalSkillSelections", "digitalSkills", "digitalSkillsOther"},
        std::tuple{"managerialSkillSelections", "managerialSkills", "managerialSkillsOther"}}) {
    const std::string storedText = text(raw, derived);
    if (state[selections].empty() && !storedText.empty()) state[other] = storedText;
  }
  return state;
}

Json stateSnapshot(const Json& state, bool includeAttachmentData) {
  Json copy = state;
  if (!includeAttachmentData) {
    Json& attachments = copy["attachments"];
    if (attachments.is_array()) {
      for (Json& a : attachments) {
        if (a.is_object()) a.erase("dataUrl");
      }
    }
  }
  return copy;
}

std::string uid() {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  quint64 r = QRandomGenerator::global()->generate64();
  for (int i = 0; i < 8; ++i) {
    out += digits[r % 36];
    r /= 36;
  }
  quint64 ms = quint64(QDateTime::currentMSecsSinceEpoch());
  std::string tail;
  for (int i = 0; i < 4; ++i) {
    tail.insert(tail.begin(), digits[ms % 36]);
    ms /= 36;
  }
  return out + tail;
}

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

}  // namespace cv

#include "state/document_migrations.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <iterator>

#include "state/cv_state.h"

namespace cv {

namespace {

// "Engleză – B2; Franceză" as one text became one record per language: pieces split at runs of
// ";" and line breaks; a dash (en, em or hyphen) separates language and level.
void languagesAsRecords(Json& document) {
  const Json& entries = document.contains("languageEntries") ? document["languageEntries"] : Json();
  if (entries.is_array() && !entries.empty()) return;
  const std::string languages = text(document, "languages");
  if (languages.empty()) return;
  Json records = Json::array();
  static const QRegularExpression splitter(QStringLiteral("[;\\r\\n]+"));
  static const QRegularExpression dash(QStringLiteral("[–—-]"));
  for (const QString& raw : QString::fromStdString(languages).split(splitter)) {
    const QString piece = raw.trimmed();
    if (piece.isEmpty()) continue;
    const auto m = dash.match(piece);
    QString language = piece, level;
    if (m.hasMatch()) {
      language = piece.left(m.capturedStart()).trimmed();
      level = piece.mid(m.capturedEnd()).trimmed();
    }
    records.push_back(Json{{"id", uid()}, {"language", language.toStdString()}, {"level", level.toStdString()}});
  }
  document["languageEntries"] = std::move(records);
}

// The digital and managerial competences were one text each; ticks of a catalog came beside
// them, and a text without ticks is the teacher's own lines.
void competenceTextsAsOwnLines(Json& document) {
  static constexpr struct {
    const char* selections;
    const char* other;
    const char* text;
  } kCompetences[] = {
      {"digitalSkillSelections", "digitalSkillsOther", "digitalSkills"},
      {"managerialSkillSelections", "managerialSkillsOther", "managerialSkills"},
  };
  for (const auto& c : kCompetences) {
    const std::string stored = text(document, c.text);
    if (map(document, c.selections).empty() && !stored.empty()) document[c.other] = stored;
  }
}

constexpr DocumentMigration kMigrations[] = {
    {1, "the languages' text as one record per language", languagesAsRecords},
    {2, "the competences' texts as the teacher's own lines", competenceTextsAsOwnLines},
};
static_assert(std::size(kMigrations) == DOCUMENT_SCHEMA_VERSION, "one migration per layout, in order");

}  // namespace

std::span<const DocumentMigration> documentMigrations() { return kMigrations; }

int schemaVersionOf(const Json& document) {
  const auto it = document.is_object() ? document.find(SCHEMA_VERSION_KEY) : document.end();
  if (it == document.end() || !it->is_number_integer()) return 0;
  return int(std::clamp<long long>(it->get<long long>(), 0, 1 << 20));
}

void migrateDocument(Json& document) {
  if (!document.is_object()) return;
  const int from = schemaVersionOf(document);
  for (const DocumentMigration& m : kMigrations) {
    if (m.to > from) m.apply(document);
  }
}

}  // namespace cv

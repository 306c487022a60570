// A document is brought to the current layout by the migrations above the one it says it was
// written in, each idempotent; keys no migration knows are kept in their place.
#include <gtest/gtest.h>

#include "state/cv_state.h"
#include "state/document_migrations.h"

namespace {

struct Case {
  const char* name;
  const char* stored;   // the document as stored or in a data file
  const char* entries;  // the languages it reads as (their language and level)
  const char* digitalOther;
};

std::string languagesOf(const Json& state) {
  std::string out;
  for (const Json& e : state["languageEntries"])
    out += e["language"].get<std::string>() + "/" + e["level"].get<std::string>() + ";";
  return out;
}

}  // namespace

TEST(DocumentMigrations, EachLayoutReadsAsTheCurrentOne) {
  const Case cases[] = {
      {"no layout number: every migration", R"({"languages":"Engleză – B2; Franceză","digitalSkills":"Word"})",
       "Engleză/B2;Franceză/;", "Word"},
      {"a number that is no layout counts as none", R"({"schemaVersion":"2","languages":"Engleză – B2"})",
       "Engleză/B2;", ""},
      {"layout 1: the competences still migrate, not the languages",
       R"({"schemaVersion":1,"languages":"Engleză – B2","digitalSkills":"Word"})", "", "Word"},
      {"the current layout: the texts are the program's own, drawn from the records",
       R"({"schemaVersion":2,"languages":"Engleză – B2","digitalSkills":"Word","digitalSkillsOther":"Excel"})", "",
       "Excel"},
      {"a later layout: nothing to migrate", R"({"schemaVersion":9,"languages":"Engleză – B2"})", "", ""},
      {"records already there are kept, whatever the layout",
       R"({"languages":"Engleză – B1","languageEntries":[{"id":"x","language":"Spaniolă","level":"A1"}]})",
       "Spaniolă/A1;", ""},
  };
  for (const Case& k : cases) {
    const Json once = cv::normalizeState(Json::parse(k.stored));
    EXPECT_EQ(languagesOf(once), k.entries) << k.name;
    EXPECT_EQ(once["digitalSkillsOther"], k.digitalOther) << k.name;
    EXPECT_EQ(once[cv::SCHEMA_VERSION_KEY], cv::DOCUMENT_SCHEMA_VERSION) << k.name;
    EXPECT_EQ(cv::normalizeState(once), once) << k.name;  // read again: the same
  }
}

TEST(DocumentMigrations, KeysNoMigrationKnowsStayInTheirPlace) {
  const Json s = cv::normalizeState(Json::parse(R"({"later":{"a":1},"languages":"Germană – C1","zeta":[2]})"));
  std::vector<std::string> tail;
  for (auto it = s.begin(); it != s.end(); ++it) tail.push_back(it.key());
  tail.erase(tail.begin(), tail.end() - 3);
  EXPECT_EQ(tail, (std::vector<std::string>{cv::SCHEMA_VERSION_KEY, "later", "zeta"}));
  EXPECT_EQ(s["later"], Json::parse(R"({"a":1})"));
  // Every migration is idempotent: run again on what it made, it changes nothing.
  for (const cv::DocumentMigration& m : cv::documentMigrations()) {
    Json again = s;
    m.apply(again);
    EXPECT_EQ(again, s) << m.what;
  }
}

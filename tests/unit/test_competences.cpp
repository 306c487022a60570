// Competences and languages as derived texts: catalog order whatever the order of ticking, the
// trimmed free line last, presets replacing the map, the managerial recommendation from the
// roles held, and the language lines with their em dash.
#include <gtest/gtest.h>

#include "panels/static_fields.h"
#include "library/competences.h"
#include "library/studies.h"
#include "state/cv_state.h"

namespace cv {
namespace {

// Looks the sentence up by id so the tests do not repeat catalog wording. The reference points
// into the given vector, which must outlive it. An id that is not in the catalog throws and fails
// the test, where an empty text could let a comparison pass by accident.
const std::string& cvOf(const std::vector<SkillOption>& options, const std::string& id) {
  for (const SkillOption& o : options) {
    if (o.id == id) return o.cv;
  }
  throw std::runtime_error("no option " + id);
}

TEST(Competences, ComposedTextsFollowCatalogOrderWithTheTrimmedFreeLineLast) {
  const auto& digital = digitalSkillCatalog();
  struct Case {
    std::vector<std::string> ticked;  // in the order of ticking
    const char* other;
    std::string expected;
  };
  // "security" is ticked before "office", yet "office" comes first in the text. A free line of
  // spaces adds neither text nor a line break, and an id outside the catalog leaves no trace
  // beside "ai".
  const Case cases[] = {
      {{"security", "office"}, "", cvOf(digital, "office") + "\n" + cvOf(digital, "security")},
      {{"security", "office"}, "  Programare în Python.  ",
       cvOf(digital, "office") + "\n" + cvOf(digital, "security") + "\nProgramare în Python."},
      {{}, "   ", ""},
      {{}, "", ""},
      {{}, " Doar linia liberă. ", "Doar linia liberă."},
      {{"ai", "unknown_id"}, "", cvOf(digital, "ai")},
  };
  for (const Case& c : cases) {
    Json state = emptyState();
    // The result is ignored because one row passes an unknown id on purpose, which toggleSkill
    // refuses.
    for (const std::string& id : c.ticked) toggleSkill(state, "digital", id, true);
    state["digitalSkillsOther"] = c.other;
    // Ticking changes just the map of selections; the text is read after this call has composed
    // it.
    syncSkillsText(state);
    EXPECT_EQ(state["digitalSkills"], c.expected) << c.other;
  }
  // Unticking keeps the entry as false and drops the sentence; an unknown id is refused.
  Json state = emptyState();
  EXPECT_TRUE(toggleSkill(state, "managerial", "teams", true));
  EXPECT_TRUE(toggleSkill(state, "managerial", "teams", false));
  EXPECT_FALSE(toggleSkill(state, "managerial", "office", true));
  // The whole map is compared, which shows both that "teams" stays as false and that the refused
  // "office" left no entry.
  EXPECT_EQ(state["managerialSkillSelections"].dump(), R"({"teams":false})");
  // Any other type names the pedagogical catalog.
  EXPECT_TRUE(toggleSkill(state, "whatever", "ethics", true));
  // One call refreshes the text of each group, so the managerial text can be checked as empty here
  // although its map still holds an entry.
  syncSkillsText(state);
  EXPECT_EQ(state["pedagogicalSkills"], cvOf(pedagogicalSkillCatalog(), "ethics"));
  EXPECT_EQ(state["managerialSkills"], "");
}

TEST(Competences, PresetsReplaceTheWholeMapAndKeepTheFreeLine) {
  Json state = emptyState();
  // Neither "ai" nor "web" belongs to the teacher preset, so both the true and the false entry
  // must be gone afterwards; merging instead of replacing would leave them behind.
  toggleSkill(state, "digital", "ai", true);
  toggleSkill(state, "digital", "web", false);
  state["digitalSkillsOther"] = "Robotică educațională.";
  setSkillSet(state, "digital", teacherDigitalSet());
  EXPECT_EQ(state["digitalSkillSelections"].dump(),
            R"({"office":true,"workspace":true,"lms":true,"assessment":true,"content":true,"communication":true,"school_systems":true,"security":true})");
  // An empty preset clears the map, so the text composed next consists of the free line alone.
  setSkillSet(state, "digital", {});
  EXPECT_TRUE(state["digitalSkillSelections"].empty());
  syncSkillsText(state);
  EXPECT_EQ(state["digitalSkills"], "Robotică educațională.");
}

TEST(Competences, ManagerialRecommendationFromTheRolesHeld) {
  struct Case {
    const char* name;
    Json jobs;
    Json roleSelections;
    std::vector<std::string> expected;
  };
  // Membership of a committee or council recommends nothing, while being responsible for one does.
  // The lists of several roles are merged with each skill named once. The last row has no posts
  // and takes its roles from roleSelections, so that source is tested alone.
  const Case cases[] = {
      {"no role", Json::array(), Json::object(), {}},
      {"members of committees and councils", Json::array({{{"roles", {{"ceac:member", true}, {"teachers_council:member", true},
                                                                     {"scim:member", true}, {"admin_board:member", true}}}}}),
       Json::object(), {}},
      {"homeroom on a post", Json::array({{{"roles", {{"homeroom:homeroom", true}}}}}), Json::object(),
       {"communication", "conflict"}},
      {"educational coordinator on a post",
       Json::array({{{"roles", {{"educational_coordinator:coordinator", true}}}}}), Json::object(),
       {"planning", "communication", "analysis", "teams", "meetings", "projects", "partnerships", "events"}},
      {"responsible of the quality commission", Json::array({{{"roles", {{"ceac:responsible", true}}}}}), Json::object(),
       {"planning", "communication", "analysis", "teams", "meetings", "quality", "procedures"}},
      {"an unticked key does not count", Json::array({{{"roles", {{"ceac:responsible", false}}}}}),
       Json::object(), {}},
      {"older role-by-role choices count by their capacity", Json::array(),
       {{"ceac", "member"}, {"violence", "responsible"}, {"homeroom", ""}},
       {"planning", "communication", "analysis", "teams", "meetings", "conflict"}},
  };

  for (const Case& c : cases) {
    Json state = emptyState();
    // Both sources are replaced in full, so each row describes all the roles the function can
    // find. The posts carry just their roles, without an id.
    state["jobs"] = c.jobs;
    state["roleSelections"] = c.roleSelections;
    EXPECT_EQ(recommendedManagementFromRoles(state), c.expected) << c.name;
  }
}

TEST(Languages, OneLinePerNamedLanguageWithAnEmDashBeforeTheLevel) {
  Json state = emptyState();
  // One entry for each shape: a level gives a dash, no level gives the bare name, a level without
  // a language gives no line, and a level in words is written as it stands.
  state["languageEntries"] = Json::array({{{"id", "a"}, {"language", "Engleză"}, {"level", "B2"}},
                                          {{"id", "b"}, {"language", "Franceză"}, {"level", ""}},
                                          {{"id", "c"}, {"language", ""}, {"level", "C1"}},
                                          {{"id", "d"}, {"language", "Română"}, {"level", "Limbă maternă"}}});
  EXPECT_EQ(languagesText(state), "Engleză — B2\nFranceză\nRomână — Limbă maternă");
  // The read-back of every operation recomputes the derived texts, replacing a stored one.
  state["languages"] = "Germană - C2";
  state["digitalSkillSelections"] = {{"lms", true}};
  readStaticFields(state, {{"digitalSkillsOther", " Scratch. "}});
  EXPECT_EQ(state["languages"], "Engleză — B2\nFranceză\nRomână — Limbă maternă");
  EXPECT_EQ(state["digitalSkills"], cvOf(digitalSkillCatalog(), "lms") + "\nScratch.");
  EXPECT_EQ(state["digitalSkillsOther"], " Scratch. ");  // stored as typed
  // Removes the three named languages. The entry left has a level but no name, so the text is
  // empty although the list is not.
  ASSERT_TRUE(deleteRecord(state, languageRecords(), "a"));
  ASSERT_TRUE(deleteRecord(state, languageRecords(), "b"));
  ASSERT_TRUE(deleteRecord(state, languageRecords(), "d"));
  EXPECT_EQ(languagesText(state), "");
}

TEST(Languages, LevelsBySkillAndTheGlobalLevel) {
  Json state = emptyState();
  // The entry has no levels object yet, so the first global level has to create the five skills as
  // well as fill them.
  state["languageEntries"] = Json::array({{{"id", "a"}, {"language", "Engleză"}, {"level", ""}}});
  // Reads the state by reference at each call and lists the five skills in the order of
  // LANGUAGE_SKILLS, each followed by a comma, then the global level. "B2,B2,B1,B2,," therefore
  // means an empty writing level and an empty global one.
  const auto cells = [&] {
    std::string out;
    for (const char* k : LANGUAGE_SKILLS) out += text(state["languageEntries"][0]["levels"], k) + ",";
    return out + text(state["languageEntries"][0], "level");
  };
  // The global level sets the five; a skill changed alone leaves the global level empty, which
  // comes back when the five agree again.
  ASSERT_TRUE(setLanguageLevel(state, "a", "level", "B2"));
  EXPECT_EQ(cells(), "B2,B2,B2,B2,B2,B2");
  EXPECT_EQ(languagesText(state), "Engleză — B2");
  ASSERT_TRUE(setLanguageLevel(state, "a", "spokenInteraction", "B1"));
  ASSERT_TRUE(setLanguageLevel(state, "a", "writing", ""));
  EXPECT_EQ(cells(), "B2,B2,B1,B2,,");
  // While the five differ, the line lists each skill with its own level and leaves out writing,
  // which is empty.
  EXPECT_EQ(languagesText(state),
            "Engleză — ascultare B2, citire B2, participare la conversație B1, discurs oral B2");
  // Writing is the last of the five and was empty, so they agree just at the final step, and that
  // is when the global level becomes C1.
  for (const char* k : LANGUAGE_SKILLS) ASSERT_TRUE(setLanguageLevel(state, "a", k, "C1"));
  EXPECT_EQ(cells(), "C1,C1,C1,C1,C1,C1");
  // "Limbă maternă" is no reference level: it clears the five.
  ASSERT_TRUE(setLanguageLevel(state, "a", "level", "Limbă maternă"));
  EXPECT_EQ(cells(), ",,,,,Limbă maternă");
  EXPECT_EQ(languagesText(state), "Engleză — Limbă maternă");
  // Unknown records, skills and levels change nothing.
  const Json before = state;
  EXPECT_FALSE(setLanguageLevel(state, "x", "level", "B2"));
  EXPECT_FALSE(setLanguageLevel(state, "a", "id", "B2"));
  EXPECT_FALSE(setLanguageLevel(state, "a", "reading", "Limbă maternă"));
  EXPECT_FALSE(setLanguageLevel(state, "a", "reading", "b2"));
  EXPECT_EQ(state, before);
}

TEST(Records, NewRecordsAndTheirEditableFields) {
  Json state = emptyState();
  // addRecord returns the id of the new record, which the expected texts below insert because it
  // is generated anew on each run.
  const std::string edu = addRecord(state, educationRecords());
  const std::string ach = addRecord(state, achievementRecords());
  const std::string lang = addRecord(state, languageRecords());
  // Comparing the dumped text fixes the names, the order and the starting values of the fields,
  // including the preselected type. A field added to a new record must be added here as well.
  EXPECT_EQ(state["education"][0].dump(),
            R"({"id":")" + edu + R"(","type":"Studii universitare","title":"","institution":"","start":"","end":"","details":""})");
  EXPECT_EQ(state["achievements"][0].dump(),
            R"({"id":")" + ach + R"(","type":"Proiect educațional","title":"","role":"","institution":"","date":"","details":"","link":""})");
  EXPECT_EQ(state["languageEntries"][0].dump(),
            R"({"id":")" + lang + R"(","language":"","level":"","levels":{"listening":"","reading":"",)"
            R"("spokenInteraction":"","spokenProduction":"","writing":""}})");
  EXPECT_TRUE(updateRecord(state, educationRecords(), edu, "start", "2010-10"));
  EXPECT_TRUE(updateRecord(state, achievementRecords(), ach, "link", " https://x "));
  EXPECT_EQ(state["achievements"][0]["link"], " https://x ");  // as typed
  // The id is not an editable field: later updates and deletions find the record by it.
  EXPECT_FALSE(updateRecord(state, educationRecords(), edu, "id", "other"));
  EXPECT_FALSE(updateRecord(state, educationRecords(), ach, "title", "x"));  // not an education record
  // An empty id matches no record, so the call is refused instead of changing the first one.
  EXPECT_FALSE(updateRecord(state, languageRecords(), "", "language", "x"));
  EXPECT_FALSE(deleteRecord(state, educationRecords(), "gone"));
  EXPECT_TRUE(deleteRecord(state, educationRecords(), edu));
  EXPECT_TRUE(state["education"].empty());
  // Records of any shape in an imported document are skipped, not thrown on.
  state["achievements"].push_back(42);
  EXPECT_TRUE(updateRecord(state, achievementRecords(), ach, "title", "Proiect"));
  // These counts pin the lists of choices; adding or removing an option means changing the number
  // here.
  EXPECT_EQ(educationTypes().size(), 5u);
  EXPECT_EQ(achievementTypes().size(), 6u);
  EXPECT_EQ(languageLevels().size(), 8u);
  EXPECT_EQ(languageSuggestions().size(), 11u);
}

}  // namespace
}  // namespace cv

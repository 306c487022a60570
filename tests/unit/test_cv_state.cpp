// The CV document: defaults, merging stored documents, older layouts, snapshots, identifiers.
#include <gtest/gtest.h>

#include <set>

#include "state/cv_state.h"

using cv::emptyState;
using cv::normalizeState;

namespace {

// Lists the keys in the order the object keeps them, which is insertion order and not
// alphabetical. The layout checks below depend on that.
std::vector<std::string> keysOf(const Json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

TEST(CvState, NullAndNonObjectsGiveTheEmptyDocument) {
  // A stored value that is no object has no keys to merge, so it is treated as if nothing had been
  // stored.
  for (const Json& raw : {Json(nullptr), Json(42), Json("text"), Json::array()}) {
    EXPECT_EQ(normalizeState(raw), emptyState()) << raw.dump();
  }
}

// Fixes the complete list of top-level keys and their order. A new key has to be entered here at
// its place, and "schemaVersion" closes the list.
TEST(CvState, EmptyDocumentHasTheLayoutInOrder) {
  const Json s = emptyState();
  EXPECT_EQ(keysOf(s), (std::vector<std::string>{
                           "profile", "jobs", "activities", "education", "achievements", "languages",
                           "languageEntries", "digitalSkills", "digitalSkillSelections", "digitalSkillsOther",
                           "managerialSkills", "managerialSkillSelections", "managerialSkillsOther",
                           "pedagogicalSkills", "pedagogicalSkillSelections", "pedagogicalSkillsOther",
                           "criteria", "generatedCriteria", "roleSelections", "librarySelections",
                           "libraryBuilder", "roleBuilder", "attachments", "evidenceNotes", "settings",
                           "schemaVersion"}));
  EXPECT_EQ(s["profile"]["teachingProfile"], "subject_teacher");
  EXPECT_EQ(s["profile"]["targetCv"], "general");
  EXPECT_EQ(s["profile"]["nationality"], "Română");
  EXPECT_EQ(s["profile"]["nativeLanguage"], "Română");
  EXPECT_EQ(s["profile"]["showLegalFootnote"], false);
  EXPECT_EQ(s["roleBuilder"]["detailLevel"], "detailed");
  EXPECT_EQ(keysOf(s["settings"]), (std::vector<std::string>{"documentTitle", "descriptionStyle", "compactMode",
                                                             "includeCriteria", "wordFormat", "numberPages"}));
  EXPECT_EQ(keysOf(s["profile"]).back(), "showLegalFootnote");
}

TEST(CvState, MissingKeysTakeTheirDefaultsAndStoredRecordsOverlayKeyByKey) {
  // Four situations in one document: a record with a known and an unknown key, a record that lacks
  // newer keys, a value of the wrong type and a null.
  const Json raw = Json::parse(R"({"profile":{"fullName":"Ana","extra":1},
                                   "settings":{"compactMode":true},
                                   "jobs":"not a list","criteria":null})");
  const Json s = normalizeState(raw);
  EXPECT_EQ(s["profile"]["fullName"], "Ana");
  EXPECT_EQ(s["profile"]["targetCv"], "general");
  // The defaults are laid down first and the stored values put over them, so a key without a
  // default can only follow the known ones.
  EXPECT_EQ(keysOf(s["profile"]).back(), "extra");  // unknown keys of a record stay, at its end
  EXPECT_EQ(s["settings"]["compactMode"], true);
  EXPECT_EQ(s["settings"]["includeCriteria"], true);  // written before the key existed
  EXPECT_EQ(s["settings"]["numberPages"], true);
  EXPECT_EQ(s["pedagogicalSkillSelections"], Json::object());
  // A string cannot stand in for a list, nor null for an object, so both fall back to their empty
  // defaults.
  EXPECT_EQ(s["jobs"], Json::array());
  EXPECT_EQ(s["criteria"], Json::object());
}

TEST(CvState, UnknownTopLevelKeysSurviveAtTheEndAndKeyOrderIsKept) {
  // "future" comes first in the text, and the keys of both inner objects are out of alphabetical
  // order, so sorting or plain copying would show.
  const Json raw = Json::parse(R"({"future":{"b":1,"a":2},"jobs":[{"id":"j1","roles":{"z:z":true,"a:a":true}}]})");
  const Json s = normalizeState(raw);
  EXPECT_EQ(keysOf(s).back(), "future");
  EXPECT_EQ(keysOf(s["future"]), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(keysOf(s["jobs"][0]["roles"]), (std::vector<std::string>{"z:z", "a:a"}));
  // A second round trip through text changes nothing.
  EXPECT_EQ(normalizeState(Json::parse(s.dump())).dump(), s.dump());
}

// Entries are separated by a semicolon or a line break, and language and level by a hyphen or
// either dash, with or without spaces. "Germană — C1\n\n;; Italiană-A2 " splits into five pieces,
// three of them empty. The empty ones are dropped and the other two trimmed. Without a dash the
// level stays empty, as for "Franceză".
TEST(CvState, OlderLanguageTextBecomesEntries) {
  struct Case { const char* text; std::vector<std::pair<std::string, std::string>> entries; };
  const Case cases[] = {
      {"Engleză - B1", {{"Engleză", "B1"}}},
      {"Engleză – B2; Franceză", {{"Engleză", "B2"}, {"Franceză", ""}}},
      {"Germană — C1\n\n;; Italiană-A2 ", {{"Germană", "C1"}, {"Italiană", "A2"}}},
      {" ; \n ", {}},
  };
  for (const Case& c : cases) {
    const Json s = normalizeState(Json{{"languages", c.text}});
    // Fatal, because the loop below indexes as many entries as the case expects.
    ASSERT_EQ(s["languageEntries"].size(), c.entries.size()) << c.text;
    std::set<std::string> ids;
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const Json& e = s["languageEntries"][i];
      EXPECT_EQ(e["language"], c.entries[i].first) << c.text;
      EXPECT_EQ(e["level"], c.entries[i].second) << c.text;
      ids.insert(e["id"].get<std::string>());
    }
    // The set drops repeats, so equal sizes mean that each converted entry received an id of its
    // own.
    EXPECT_EQ(ids.size(), c.entries.size());
  }
  // With entries present the text is ignored.
  const Json kept = normalizeState(Json::parse(R"({"languages":"Engleză - B1","languageEntries":[{"id":"x","language":"Spaniolă","level":"A1"}]})"));
  // Stored entries win over the old text. Otherwise each load would bring back languages already
  // changed or deleted.
  ASSERT_EQ(kept["languageEntries"].size(), 1u);
  EXPECT_EQ(kept["languageEntries"][0]["language"], "Spaniolă");
}

TEST(CvState, LanguageRecordsHoldFiveLevels) {
  // Older records hold one level: it becomes the five skills' level when it is a reference level.
  // Stored levels stay; what is no reference level is read as none.
  const Json s = normalizeState(Json::parse(R"({"languageEntries":[
      {"id":"a","language":"Engleză","level":"B2","extra":1},
      {"id":"b","language":"Română","level":"Limbă maternă"},
      {"id":"c","language":"Franceză","level":"","levels":{"listening":"C1","reading":"x","writing":7}}]})"));
  // Writes the levels as one line in stored order, so a single comparison checks keys, order and
  // values. get<std::string> throws on a number, so a level such as 7 must have been replaced by
  // then.
  const auto cells = [&](size_t i) {
    std::string out;
    for (const auto& [k, v] : s["languageEntries"][i]["levels"].items()) out += k + "=" + v.get<std::string>() + " ";
    return out;
  };
  // The single level B2 is copied to all five skills, and the unknown key of the record stays.
  EXPECT_EQ(cells(0), "listening=B2 reading=B2 spokenInteraction=B2 spokenProduction=B2 writing=B2 ");
  EXPECT_EQ(s["languageEntries"][0]["extra"], 1);
  // "Limbă maternă" is text but no reference level, so all five stay empty.
  EXPECT_EQ(cells(1), "listening= reading= spokenInteraction= spokenProduction= writing= ");
  // Each skill is judged alone: C1 stays, "x" and the number 7 become empty, and the two missing
  // skills are filled in empty.
  EXPECT_EQ(cells(2), "listening=C1 reading= spokenInteraction= spokenProduction= writing= ");
  // Normalizing the result again changes nothing, so a document can be stored and loaded
  // repeatedly without drifting.
  EXPECT_EQ(normalizeState(Json::parse(s.dump())).dump(), s.dump());
}

TEST(CvState, OlderCompetenceTextBecomesTheFreeLine) {
  const Json s = normalizeState(Json::parse(R"({"digitalSkills":"Word, Excel","digitalSkillsOther":"vechi",
      "managerialSkills":"Coordonare","managerialSkillSelections":{"m1":true},"managerialSkillsOther":"păstrat",
      "pedagogicalSkills":"Empatie"})"));
  // There are no digital selections, so the document counts as an older one, and its text replaces
  // even the "vechi" already on the free line.
  EXPECT_EQ(s["digitalSkillsOther"], "Word, Excel");
  EXPECT_EQ(s["managerialSkillsOther"], "păstrat");  // selections exist: no conversion
  EXPECT_EQ(s["pedagogicalSkillsOther"], "");        // the pedagogical texts have no conversion
}

// By default the snapshot leaves out dataUrl, and with true as second argument it keeps it.
// contentVersion is left out either way, while the descriptive fields such as size and description
// remain.
TEST(CvState, SnapshotDropsAttachmentDataOnlyForTheStoreAndTheContentVersionAlways) {
  Json s = emptyState();
  s["attachments"] = Json::parse(R"([{"id":"a1","name":"x.pdf","type":"application/pdf","size":3,"dataUrl":"data:application/pdf;base64,AAA=","description":"d","contentVersion":"0123"}])");
  const Json local = cv::stateSnapshot(s);
  EXPECT_FALSE(local["attachments"][0].contains("dataUrl"));
  EXPECT_FALSE(local["attachments"][0].contains("contentVersion"));
  EXPECT_FALSE(cv::stateSnapshot(s, true)["attachments"][0].contains("contentVersion"));
  EXPECT_EQ(local["attachments"][0]["description"], "d");
  EXPECT_EQ(local["attachments"][0]["size"], 3);
  const Json full = cv::stateSnapshot(s, true);
  EXPECT_EQ(full["attachments"][0]["dataUrl"], "data:application/pdf;base64,AAA=");
  EXPECT_TRUE(s["attachments"][0].contains("dataUrl"));  // the document itself is untouched
}

// Ids are 12 characters long, digits and lower-case letters only. The set drops repeats, so its
// final size of 2000 means that no two of the ids were equal.
TEST(CvState, UidsAreBase36AndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::string id = cv::uid();
    EXPECT_EQ(id.size(), 12u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 2000u);
}

// Pins the keys of a post in their order along with its starting values. "detail" starts at
// "detailed", the same value the empty document gives the role builder's detailLevel.
TEST(CvState, NewPostHasTheValuesOfANewPost) {
  const Json job = cv::newJob();
  EXPECT_EQ(keysOf(job), (std::vector<std::string>{"id", "role", "institution", "location", "start", "end",
                                                    "current", "employmentType", "overview", "roles", "detail"}));
  EXPECT_EQ(job["role"], "Profesor");
  EXPECT_EQ(job["employmentType"], "Normă de bază");
  EXPECT_EQ(job["detail"], "detailed");
  EXPECT_EQ(job["current"], false);
}

// The one-click complete CV: the worked example end to end through the core, its repeatability,
// the default roles and when the title is filled.
#include <gtest/gtest.h>

#include "content/complete_cv.h"
#include "content/experience.h"
#include "core_fixture.h"
#include "panels/complete_cv_report.h"
#include "state/cv_state.h"

namespace cv {
namespace {

// The expected text is spelled out in full, so a change of wording in the generator shows up here
// as a failure.
const std::string kWorkedSummary =
    "Cadru didactic specializat în matematică. Parcursul profesional include activitatea didactică la matematică, "
    "funcția de profesor diriginte și calitatea de membru al catedrei/comisiei metodice de matematică și al "
    "Consiliului profesoral. Activitatea este centrată pe formarea competențelor specifice disciplinei, progresul "
    "elevilor și adaptarea demersului didactic la nevoile reale de învățare.";

// Counts runs of neighbouring activities with the same heading, not totals per heading. A, A, B, A
// gives A 2, B 1, A 1, so a comparison with the expected list also proves that each group is in
// one piece and in the right order.
std::vector<std::pair<std::string, size_t>> groupsOf(const Json& state) {
  std::vector<std::pair<std::string, size_t>> groups;
  for (const Json& a : state["activities"]) {
    // The check for an empty list comes first because back() needs an element; it also opens the
    // first group.
    if (groups.empty() || groups.back().first != a["groupTitle"]) groups.push_back({a["groupTitle"], 0});
    ++groups.back().second;
  }
  return groups;
}

TEST(CompleteCv, TheWorkedExampleThroughTheCore) {
  Core c;
  c.run("startup");
  // Entering the discipline already fills the empty title, so the later command receives a title
  // that is no longer blank and must leave it as it is.
  c.run("disciplineInput", {{"discipline", "Matematică"}});
  EXPECT_EQ(c.profile()["professionalTitle"], "Profesor de matematică");
  const Patch p = c.run("generateCompleteCv", {{"discipline", "Matematică"}, {"professionalTitle", "Profesor de matematică"}});
  // The counts add up to 13 + 10 + 4 + 4 = 31 activities.
  const std::vector<std::pair<std::string, size_t>> groups = {
      {"Activitate didactică – Matematică", 13}, {"Profesor diriginte", 10},
      {"Membru – catedra/comisia metodică de Matematică", 4}, {"Membru – Consiliul profesoral", 4}};
  EXPECT_EQ(groupsOf(c.state()), groups);
  EXPECT_EQ(c.profile()["professionalTitle"], "Profesor de matematică");
  EXPECT_EQ(c.profile()["summary"], kWorkedSummary);
  EXPECT_EQ(p.find("value", "summary"), kWorkedSummary);
  EXPECT_NE(sheetChanges(p).find("Membru – Consiliul profesoral"), std::string::npos);
  EXPECT_EQ(p.find("text", "pageTitle"), "Previzualizare CV");
  // The total in the notice is summed from the list above, so the two cannot drift apart. The
  // notice says "de activități" because Romanian puts "de" after numbers from 20 up; a total below
  // that would need other wording.
  size_t activities = 0;
  for (const auto& [group, count] : groups) activities += count;
  EXPECT_EQ(p.find("toast", ""), "CV-ul complet a fost generat: " + std::to_string(activities) +
                                     " de activități adăugate; rolurile obișnuite bifate la o experiență; textul "
                                     "„Despre mine” scris din nou. Verificați rolurile bifate în fiecare experiență.");
  // The command leaves the changed state waiting to be saved.
  EXPECT_TRUE(c.core->persistence().savePending());
  // Only the preview is drawn; the other panels' lists wait until they are opened.
  EXPECT_EQ(p.find("html", "jobsList"), "");
  EXPECT_EQ(p.find("html", "selectedActivities"), "");
  // Opening the panel draws its list from the state, which shows that the empty result above was a
  // delayed drawing and not lost content.
  EXPECT_NE(c.show("experience").find("html", "jobsList").find("Profesor diriginte"), std::string::npos);
  // Generated again, nothing changes, and the notice says so.
  EXPECT_EQ(c.run("generateCompleteCv", {{"discipline", "Matematică"}}).find("toast", ""),
            "CV-ul complet a fost generat fără nicio schimbare.");
}

TEST(CompleteCv, TheNoticeNamesThePostsWhoseGroupsChangedOrder) {
  // The id doubles as the text, so each activity is told apart by one letter; all of them belong
  // to the post "p".
  const auto activity = [](const char* id, const char* group) {
    return Json{{"id", id}, {"jobId", "p"}, {"groupTitle", group}, {"text", id}};
  };
  Json before = emptyState();
  before["jobs"] = Json::array({Json{{"id", "p"}, {"role", "Profesor"}, {"institution", "Școala A"},
                                     {"roles", Json{{"teacher:teacher", true}}}}});
  before["activities"] = Json::array({activity("a", "Proiecte"), activity("b", "Activitate didactică")});
  // Copied from the first state so that the two differ in their activities alone; the notice then
  // has no clause about roles or the summary.
  Json after = before;
  // "a" and "b" change places and "c" is new. The notice has to report one added activity, in the
  // singular, and separately name the post whose groups were reordered. The report just compares
  // two states, so no generation is run here.
  after["activities"] = Json::array({activity("b", "Activitate didactică"), activity("a", "Proiecte"), activity("c", "Proiecte")});
  EXPECT_EQ(completeCvReport(before, after),
            "CV-ul complet a fost generat: o activitate adăugată; grupele de activități reordonate la "
            "„Profesor – Școala A”. Verificați rolurile bifate în fiecare experiență.");
}

TEST(CompleteCv, WithADegreeAndSeniorityTheTitleAndSummaryCarryThem) {
  Json state = emptyState();
  Json& profile = state["profile"];
  profile["discipline"] = "Matematică";
  profile["teachingDegree"] = "Grad didactic I";
  profile["seniority"] = "18 ani";
  addJob(state);
  generateCompleteCv(state, "");
  // The title takes the degree but not the seniority; the years appear in the opening of the
  // summary.
  EXPECT_EQ(state["profile"]["professionalTitle"], "Profesor de matematică, grad didactic I");
  // Searching backwards from position 0 can match at the very start alone, so this is a test for a
  // prefix. It stops at "Parcursul" and leaves the sentence on capacities to other tests.
  EXPECT_EQ(std::string(state["profile"]["summary"]).rfind(
                "Cadru didactic specializat în matematică, cu 18 ani de experiență în învățământ. Deține gradul didactic I "
                "și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale. Parcursul",
                0),
            0u);
}

TEST(CompleteCv, RunningTwiceGivesTheSameContent) {
  Json state = emptyState();
  state["profile"]["discipline"] = "Istorie";
  const std::string job = addJob(state);
  // A custom activity and a ticked criterion are added because neither comes from the default
  // roles; a second run must neither drop nor double them.
  addCustomActivity(state, job);
  toggleCriterion(state, "merit_projects", true);
  generateCompleteCv(state, "");
  // Works on a copy and removes the activity ids, which may differ between runs. Text, order and
  // everything else in the state still have to be equal.
  const auto withoutIds = [](Json s) {
    for (Json& a : s["activities"]) {
      a.erase("id");
    }
    return s;
  };
  const Json once = withoutIds(state);
  generateCompleteCv(state, "");
  EXPECT_EQ(withoutIds(state), once);
  // The criterion is recorded once after two runs, not once for each run.
  EXPECT_EQ(state["generatedCriteria"].size(), 1u);
}

TEST(CompleteCv, DefaultRolesOnlyWhereNothingIsTicked) {
  Json state = emptyState();
  ensureAutoRoles(state);  // no post: one current post with the four defaults
  // Stops the test if there is no post, since the lines below read the first one.
  ASSERT_EQ(state["jobs"].size(), 1u);
  EXPECT_EQ(state["jobs"][0]["current"], true);
  std::vector<std::string> keys;
  for (auto it = state["jobs"][0]["roles"].begin(); it != state["jobs"][0]["roles"].end(); ++it) keys.push_back(it.key());
  // Compared as a list, so the order in which the roles were added counts too.
  EXPECT_EQ(keys, (std::vector<std::string>{"teacher:teacher", "homeroom:homeroom", "methodical:member", "teachers_council:member"}));
  // Teaching contributes 9 activities without a discipline, against 13 for "Matematică" in the
  // worked example; the other three groups have the same sizes there. The total is 27.
  EXPECT_EQ(state["activities"].size(), 9u + 10u + 4u + 4u);

  // One ticked role is enough to make the post the user's own, so the defaults must not be added
  // to it.
  const std::string homeroomOnly = addJob(state);
  toggleJobRole(state, homeroomOnly, "homeroom", "homeroom", true);
  const std::string unticked = addJob(state);
  // A role present but false counts as nothing ticked, so this post does get the defaults. Its
  // detail is removed as well, to show that the call restores "detailed".
  findJob(state, unticked)->at("roles") = Json{{"homeroom:homeroom", false}};
  findJob(state, unticked)->erase("detail");
  ensureAutoRoles(state);
  EXPECT_EQ(findJob(state, homeroomOnly)->at("roles"), (Json{{"homeroom:homeroom", true}}));
  // Four and not five: the existing homeroom key is switched to true, and the other three are
  // added.
  EXPECT_EQ(findJob(state, unticked)->at("roles").size(), 4u);  // the unticked key is ticked again in its place
  EXPECT_EQ(findJob(state, unticked)->at("detail"), "detailed");
}

// Each profile gets the capacities it holds by its post: only the subject teacher a homeroom
// class; and the texts generated speak of that profile's learners and methodical body.
TEST(CompleteCv, DefaultRolesAndTheirTextsFitTheTeachingProfile) {
  struct Case {
    std::string teachingProfile;
    std::vector<std::string> roles;
    std::vector<std::string> said, unsaid;  // in the activities' texts and headings
  };
  // Each phrase is searched as a part of the text, so the stem "elev" in the preschool row also
  // rules out "elevi" and "elevilor". Special education and the counselor get no methodical role,
  // and their empty lists of required phrases check nothing.
  const std::vector<Case> cases = {
      {"subject_teacher",
       {"teacher:teacher", "homeroom:homeroom", "methodical:member", "teachers_council:member"},
       {"media", "catedra/comisia metodică de specialitate"},
       {}},
      {"primary",
       {"teacher:teacher", "methodical:member", "teachers_council:member"},
       {"comisia metodică a profesorilor pentru învățământul primar", "clasele a II-a și a IV-a"},
       {"diriginte", "purtare", "absolvenți", "catedra", "Învățământ primar", "instructiv"}},
      {"preschool",
       {"teacher:teacher", "methodical:member", "teachers_council:member"},
       {"copiilor", "grupele", "comisia metodică a profesorilor pentru educație timpurie"},
       {"elev", "diriginte", "purtare", "absolvenți", "catedra", "Educație timpurie", "examen", "instructiv"}},
      {"special_education", {"teacher:teacher", "teachers_council:member"}, {}, {"diriginte", "purtare"}},
      {"vocational",
       {"teacher:teacher", "methodical:member", "teachers_council:member"},
       {"Instruire practică"},
       {"diriginte", "purtare"}},
      {"counselor", {"teacher:teacher", "teachers_council:member"}, {}, {"diriginte", "purtare", "catedra"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teachingProfile);
    Json state = emptyState();
    // Set before the roles are chosen, because the profile decides both which defaults are ticked
    // and how their activities are worded.
    state["profile"]["teachingProfile"] = c.teachingProfile;
    ensureAutoRoles(state);
    std::vector<std::string> keys;
    for (auto it = state["jobs"][0]["roles"].begin(); it != state["jobs"][0]["roles"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, c.roles);
    std::string generated;
    // Headings and texts go into one string, with a line break after each activity so that a
    // phrase cannot be matched across two of them.
    for (const Json& a : state["activities"]) generated += std::string(a["groupTitle"]) + " " + std::string(a["text"]) + "\n";
    for (const std::string& part : c.said) EXPECT_NE(generated.find(part), std::string::npos) << part << "\n" << generated;
    for (const std::string& part : c.unsaid) EXPECT_EQ(generated.find(part), std::string::npos) << part << "\n" << generated;
  }
}

TEST(CompleteCv, TheTitleIsFilledOnlyWhenEmptyAndSomethingNamesTheTeacher) {
  struct Case {
    const char* teachingProfile;
    const char* discipline;
    const char* degree;
    const char* title;
    const char* expectedTitle;
    const char* summaryStart;
  };
  // A subject teacher without a discipline keeps an empty title, although the summary is still
  // written with "disciplina predată". The primary title needs no discipline, and a title already
  // present is kept. Where the expected start of the summary is empty, the prefix test holds for
  // any text, so those rows check the title alone.
  const Case cases[] = {
      {"subject_teacher", "", "", "", "", "Cadru didactic specializat în disciplina predată. Parcursul profesional include "
                                          "activitatea didactică la disciplina predată,"},
      {"primary", "", "", "", "Profesor pentru învățământul primar", ""},
      {"primary", "", "Definitivat", "", "Profesor pentru învățământul primar, definitivat", ""},
      {"subject_teacher", "Fizică", "", "Profesor metodist", "Profesor metodist", ""},
  };
  for (const Case& c : cases) {
    Json state = emptyState();
    state["profile"]["teachingProfile"] = c.teachingProfile;
    state["profile"]["discipline"] = c.discipline;
    state["profile"]["teachingDegree"] = c.degree;
    state["profile"]["professionalTitle"] = c.title;
    generateCompleteCv(state, "");
    EXPECT_EQ(state["profile"]["professionalTitle"], c.expectedTitle) << c.teachingProfile << c.degree;
    EXPECT_EQ(std::string(state["profile"]["summary"]).rfind(c.summaryStart, 0), 0u) << c.teachingProfile;
  }
  Json state = emptyState();
  state["profile"]["teachingProfile"] = "primary";
  state["profile"]["teachingDegree"] = "Definitivat";
  generateCompleteCv(state, "");
  // The spaces on both sides belong to the searched text: they show that the degree sentence
  // stands between two others, neither first nor last.
  EXPECT_NE(std::string(state["profile"]["summary"]).find(
                " Deține definitivarea în învățământ și experiență în proiectarea, desfășurarea și evaluarea activităților educaționale. "),
            std::string::npos);
}

}  // namespace
}  // namespace cv

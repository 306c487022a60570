// The title and the summary the program wrote follow every change that would change them until
// the teacher edits them: through the real operations, as the page dispatches them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {

using cv::Patch;

std::string summaryOf(Core& c) { return c.profile()["summary"]; }
std::string titleOf(Core& c) { return c.profile()["professionalTitle"]; }
// The summary is made of several sentences, so the checks look for a part of it and stay
// independent of the rest.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the page sends for each gesture: the static fields as shown, and the control's data.
void typeDiscipline(Core& c, const std::string& discipline) {
  // The title and summary travel along unchanged, as the page shows them. The sourceId tells that
  // the discipline was the field typed in, so the program's own texts coming back must not count
  // as edits by the teacher.
  c.run("disciplineInput", {{"discipline", discipline}, {"professionalTitle", titleOf(c)}, {"summary", summaryOf(c)}},
        {{"sourceId", "discipline"}});
}
void typeSummary(Core& c, const std::string& summary) {
  // Here the sourceId names the summary itself, which makes this an edit by the teacher and ends
  // the automatic updates.
  c.run("profileFieldInput", {{"summary", summary}}, {{"sourceId", "summary"}});
}
void typeTitle(Core& c, const std::string& title) {
  c.run("profileFieldInput", {{"professionalTitle", title}}, {{"sourceId", "professionalTitle"}});
}
void pickProfile(Core& c, const std::string& teachingProfile) {
  // Sends the discipline currently stored, as the page would, so the default discipline rule has a
  // value to replace or keep.
  c.run("teachingProfileChanged", {{"teachingProfile", teachingProfile}, {"discipline", c.profile()["discipline"]}});
}
void pickDegree(Core& c, const std::string& degree) {
  c.run("profileFieldInput", {{"teachingDegree", degree}}, {{"sourceId", "teachingDegree"}});
}
void tickRole(Core& c, const std::string& role, const std::string& variant, bool on = true) {
  // Takes the first job in the state, so startup must have run and left at least one there. The id
  // is read anew on each call.
  const std::string job = c.state()["jobs"][0]["id"];
  c.run("toggleJobRole", {}, {{"id", job}, {"role", role}, {"variant", variant}, {"checked", on}});
}

TEST(ProgramTexts, FollowTheDocumentUntilTheTeacherEditsThem) {
  struct Step {
    std::string name;
    std::function<void(Core&)> act;
    std::function<void(Core&)> check;
  };
  // One document is shared by all the steps, and each starts from what the previous ones left.
  // Moving or removing a step changes what the later ones should expect.
  Core c;
  c.run("startup");
  const std::vector<Step> steps = {
      {"an empty summary nobody wrote stays empty while she types and ticks",
       [](Core& c) {
         c.run("profileFieldInput", {{"fullName", "Ana Pop"}}, {{"sourceId", "fullName"}});
         tickRole(c, "ceac", "member");
       },
       [](Core& c) { EXPECT_EQ(summaryOf(c), ""); }},
      {"the discipline fills the empty title",
       [](Core& c) { typeDiscipline(c, "Matematică"); },
       [](Core& c) { EXPECT_EQ(titleOf(c), "Profesor de matematică"); }},
      {"the complete CV writes the summary",
       [](Core& c) { c.run("generateCompleteCv", {{"discipline", "Matematică"}, {"professionalTitle", titleOf(c)}}); },
       [](Core& c) {
         EXPECT_TRUE(has(summaryOf(c), "Cadru didactic specializat în matematică.")) << summaryOf(c);
         // The role was ticked in the first step, when the summary stayed empty. It appears now
         // because the summary is written from the whole document.
         EXPECT_TRUE(has(summaryOf(c), "al CEAC")) << summaryOf(c);
       }},
      {"another discipline: both follow",
       [](Core& c) { typeDiscipline(c, "Fizică"); },
       [](Core& c) {
         EXPECT_EQ(titleOf(c), "Profesor de fizică");
         EXPECT_TRUE(has(summaryOf(c), "Cadru didactic specializat în fizică.")) << summaryOf(c);
       }},
      {"a degree: both follow",
       [](Core& c) { pickDegree(c, "Grad didactic II"); },
       [](Core& c) {
         EXPECT_EQ(titleOf(c), "Profesor de fizică, grad didactic II");
         EXPECT_TRUE(has(summaryOf(c), "Deține gradul didactic II")) << summaryOf(c);
       }},
      {"a tick taken away leaves the summary",
       [](Core& c) { tickRole(c, "ceac", "member", false); },
       [](Core& c) { EXPECT_FALSE(has(summaryOf(c), "CEAC")) << summaryOf(c); }},
      {"the primary profile: the subject teacher's sentences go",
       [](Core& c) { pickProfile(c, "primary"); },
       [](Core& c) {
         EXPECT_EQ(titleOf(c), "Profesor pentru învățământul primar, grad didactic II");
         // rfind with position 0 can match only at the start, so this checks that the summary
         // begins with the new opening.
         EXPECT_EQ(summaryOf(c).rfind("Profesor pentru învățământul primar.", 0), 0u) << summaryOf(c);
         EXPECT_FALSE(has(summaryOf(c), "Cadru didactic specializat")) << summaryOf(c);
       }},
      {"a summary she edits is hers through every change",
       [](Core& c) {
         typeSummary(c, "Învățătoare la clasa a II-a.");
         pickProfile(c, "preschool");
         tickRole(c, "mentor", "mentor");
       },
       [](Core& c) {
         EXPECT_EQ(summaryOf(c), "Învățătoare la clasa a II-a.");
         // Ownership is kept separately for each text: the summary is the teacher's by now, while
         // the title still follows the profile.
         EXPECT_EQ(titleOf(c), "Profesor pentru educație timpurie, grad didactic II");
       }},
      {"a title she edits is hers",
       [](Core& c) {
         typeTitle(c, "Educatoare");
         pickDegree(c, "Grad didactic I");
         pickProfile(c, "primary");
       },
       [](Core& c) { EXPECT_EQ(titleOf(c), "Educatoare"); }},
      {"undo takes back the edit and the text is the program's again",
       [](Core& c) {
         // Three undos reverse the three actions of the previous step, last one first. The degree
         // picked afterwards shows that ownership came back with the text: the title changes
         // again, and it names preschool, the profile in force before that step.
         c.run("undo");  // the profile
         c.run("undo");  // the degree
         c.run("undo");  // the title typed
         pickDegree(c, "Grad didactic I");
       },
       [](Core& c) { EXPECT_EQ(titleOf(c), "Profesor pentru educație timpurie, grad didactic I"); }},
      {"the button makes the summary the program's again",
       [](Core& c) {
         c.run("autoSummary");
         tickRole(c, "ceac", "responsible");
       },
       [](Core& c) {
         EXPECT_EQ(summaryOf(c).rfind("Profesor pentru educație timpurie", 0), 0u) << summaryOf(c);
         // The variant decides the wording: "responsible" gives "coordonarea CEAC", where "member"
         // gave "al CEAC".
         EXPECT_TRUE(has(summaryOf(c), "coordonarea CEAC")) << summaryOf(c);
       }},
      {"a summary emptied is nobody's: a tick leaves it empty",
       [](Core& c) {
         // Emptying the field is also an edit, but it does not make the summary the teacher's. It
         // returns to the state of the first step, where a tick writes nothing.
         typeSummary(c, "");
         tickRole(c, "ceac", "member");
       },
       [](Core& c) { EXPECT_EQ(summaryOf(c), ""); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(c);
    s.check(c);
  }
}

// A document written before the program kept the flags: a text equal to what the program writes
// is the program's, any other text is the teacher's.
TEST(ProgramTexts, ADocumentWithoutTheFlagsReadsThemFromItsTexts) {
  // Both runs share the same steps and differ in who wrote the summary last, so the flag also
  // serves as the expected value of the checks at the end.
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "the program's summary" : "her summary");
    Core c;
    c.run("startup");
    typeDiscipline(c, "Istorie");
    c.run("autoSummary");
    if (!automatic) typeSummary(c, "Profesoară de istorie.");
    // Erased directly in the state, after the texts are in place, so that ownership can be worked
    // out only by comparing them with what the program would write.
    c.state()["profile"].erase("summaryByProgram");
    c.state()["profile"].erase("titleByProgram");
    // Taken right before the tick, so any difference found later comes from the tick alone.
    const std::string before = summaryOf(c);
    tickRole(c, "teachers_council", "member");
    // One check covers both runs: the program's summary must change and the teacher's must not.
    // The next check makes sure that the change is the new role and not some other rewrite.
    EXPECT_EQ(summaryOf(c) != before, automatic) << summaryOf(c);
    EXPECT_EQ(has(summaryOf(c), "al Consiliului profesoral"), automatic) << summaryOf(c);
  }
}

}  // namespace

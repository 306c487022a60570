// The experience panel's operations as the view dispatches them: what each one redraws (so the
// field being typed in keeps its focus), the post selectors and the confirmation of a deletion.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "state/persistence.h"

namespace {

std::string firstJob(Core& c) { return c.state()["jobs"][0]["id"]; }

bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

TEST(ExperiencePanel, StartupDrawsTheFirstPostCardWithItsSixtyNineChoices) {
  Core c;
  const cv::Patch p = c.run("startup");
  const std::string list = p.find("html", "jobsList");
  const std::string id = firstJob(c);
  EXPECT_TRUE(has(list, "id=\"job-" + id + "\""));
  EXPECT_TRUE(has(list, "<strong id=\"job-" + id + "-title\">Profesor</strong>"));
  EXPECT_TRUE(has(list, ">Instituție necompletată<"));
  size_t boxes = 0;
  for (size_t at = list.find("data-op=\"toggleJobRole\""); at != std::string::npos;
       at = list.find("data-op=\"toggleJobRole\"", at + 1)) {
    ++boxes;
  }
  EXPECT_EQ(boxes, 69u);
  EXPECT_TRUE(has(list, "Profesor — activitate didactică pe specialitate"));
  EXPECT_TRUE(has(list, "Catedră / comisie metodică — Responsabil / șef de catedră"));
  EXPECT_TRUE(has(list, "<span>Consiliul profesoral</span>"));
  EXPECT_TRUE(has(list, "Bifați roluri mai sus și activitățile apar automat aici. Puteți adăuga și manual."));
  EXPECT_TRUE(has(list, "data-confirm=\"Ștergeți această experiență și legăturile activităților asociate?\""));
  // The criteria selector: the empty option, then the post, the default post chosen.
  EXPECT_TRUE(has(p.find("html", "criteriaJobId"), ">Fără asociere / alte activități</option>"));
  EXPECT_EQ(p.find("value", "criteriaJobId"), id);
}

TEST(ExperiencePanel, TypingInAPostFieldRedrawsNoListButFollowsInTheHeaderAndSelectors) {
  Core c;
  c.run("startup");
  const std::string id = firstJob(c);
  const cv::Patch p = c.run("updateJob", {{"criteriaJobId", ""}},
                            {{"id", id}, {"field", "institution"}, {"value", "Liceul „Mihai Eminescu”"}});
  EXPECT_EQ(p.find("html", "jobsList"), "");
  EXPECT_EQ(p.find("html", "job-" + id), "");
  EXPECT_EQ(p.find("text", "job-" + id + "-place"), "Liceul „Mihai Eminescu”");
  // An explicit choice of "Fără asociere" turns into the default post at the next refill.
  EXPECT_TRUE(has(p.find("html", "criteriaJobId"), "Profesor – Liceul „Mihai Eminescu”"));
  EXPECT_EQ(p.find("value", "criteriaJobId"), id);
  EXPECT_EQ(c.state()["jobs"][0]["institution"], "Liceul „Mihai Eminescu”");
  EXPECT_TRUE(c.core->persistence().savePending());
  // An emptied function shows the position in the header.
  EXPECT_EQ(c.run("updateJob", {}, {{"id", id}, {"field", "role"}, {"value", ""}}).find("text", "job-" + id + "-title"),
            "Experiența 1");
}

TEST(ExperiencePanel, TickingRedrawsOnlyThatPostsChoicesAndActivities) {
  Core c;
  c.run("startup");
  c.run("addJob");
  const std::string id = firstJob(c);
  const cv::Patch p = c.run("toggleJobRole", {}, {{"id", id}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  EXPECT_EQ(p.find("html", "jobsList"), "");
  EXPECT_TRUE(has(p.find("html", "job-" + id + "-roles"), "<label class=\"role-choice on\"><input type=\"checkbox\" data-op=\"toggleJobRole\" data-id=\"" + id + "\" data-role=\"homeroom\""));
  const std::string acts = p.find("html", "job-" + id + "-activities");
  EXPECT_TRUE(has(acts, "Profesor diriginte"));
  EXPECT_EQ(c.state()["activities"].size(), 10u);
  EXPECT_TRUE(has(c.run("setJobDetail", {}, {{"id", id}, {"level", "summary"}}).find("html", "job-" + id + "-roles"),
                  "class=\"btn small level active\" data-op=\"setJobDetail\" data-id=\"" + id + "\" data-level=\"summary\""));
  EXPECT_EQ(c.state()["activities"].size(), 4u);
}

TEST(ExperiencePanel, ActivityEditsKeepTheListAndCustomActivitiesGetTheFocus) {
  Core c;
  c.run("startup");
  const std::string id = firstJob(c);
  const cv::Patch added = c.run("addCustomActivity", {}, {{"id", id}});
  const std::string activity = c.state()["activities"][0]["id"];
  EXPECT_TRUE(has(added.find("html", "job-" + id + "-activities"), "Alte activități"));
  EXPECT_EQ(added.find("focus", ""), "jobact-" + activity);
  const cv::Patch typed = c.run("updateActivity", {}, {{"id", activity}, {"field", "text"}, {"value", "Organizarea <b>cercului</b>."}});
  // No list is redrawn (the preview is hidden); only the library editor's copy takes the text.
  ASSERT_EQ(typed.steps().size(), 1u);
  EXPECT_EQ(typed.find("value", "selact-" + activity + "-text"), "Organizarea <b>cercului</b>.");
  EXPECT_EQ(c.state()["activities"][0]["text"], "Organizarea <b>cercului</b>.");
  // Typed in the editor, the post card's field takes it.
  const cv::Patch fromEditor = c.run("updateActivity", {}, {{"id", activity}, {"field", "text"}, {"value", "Alt text."}, {"view", "library"}});
  ASSERT_EQ(fromEditor.steps().size(), 1u);
  EXPECT_EQ(fromEditor.find("value", "jobact-" + activity), "Alt text.");
  const cv::Patch deleted = c.run("deleteActivity", {}, {{"id", activity}});
  EXPECT_TRUE(has(deleted.find("html", "job-" + id + "-activities"), "Bifați roluri mai sus"));
  EXPECT_EQ(deleted.find("html", "selectedActivities"), "<p class=\"empty\">Nu ați inclus încă activități.</p>");
  EXPECT_TRUE(c.state()["activities"].empty());
}

TEST(ExperiencePanel, MarkupEscapesWhatTheUserTyped) {
  Core c;
  c.run("startup");
  const std::string id = firstJob(c);
  c.run("updateJob", {}, {{"id", id}, {"field", "role"}, {"value", "<img src=x onerror=alert(1)>\""}});
  c.run("addCustomActivity", {}, {{"id", id}});
  c.run("updateActivity", {}, {{"id", c.state()["activities"][0]["id"]}, {"field", "text"}, {"value", "</textarea><script>x()</script>"}});
  const std::string list = c.run("moveJob", {}, {{"id", id}, {"dir", "1"}}).find("html", "jobsList");
  EXPECT_EQ(list, "");  // a single post does not move
  const std::string redrawn = c.run("addJob").find("html", "jobsList");
  EXPECT_FALSE(has(redrawn, "<img src=x"));
  EXPECT_FALSE(has(redrawn, "<script>"));
  EXPECT_TRUE(has(redrawn, "&lt;/textarea&gt;&lt;script&gt;x()&lt;/script&gt;"));
  EXPECT_TRUE(has(redrawn, "value=\"&lt;img src=x onerror=alert(1)&gt;&quot;\""));
}

TEST(ExperiencePanel, TheCurrentFlagEmptiesAndDisablesTheEnd) {
  Core c;
  c.run("startup");
  const std::string id = firstJob(c);
  c.run("updateJob", {}, {{"id", id}, {"field", "end"}, {"value", "2023-06"}});
  const cv::Patch on = c.run("updateJobCurrent", {}, {{"id", id}, {"checked", true}});
  EXPECT_EQ(on.find("value", "job-" + id + "-end"), "");
  EXPECT_EQ(on.find("attr", "job-" + id + "-end"), "disabled");
  EXPECT_EQ(c.state()["jobs"][0]["end"], "");
  const cv::Patch off = c.run("updateJobCurrent", {}, {{"id", id}, {"checked", false}});
  EXPECT_EQ(off.steps().back().dump(), "[\"attr\",\"job-" + id + "-end\",\"disabled\",null]");
  // A redrawn card shows the disabled end of a current post.
  c.run("updateJobCurrent", {}, {{"id", id}, {"checked", true}});
  EXPECT_TRUE(has(c.run("addJob").find("html", "jobsList"), "data-field=\"end\" disabled"));
}

TEST(ExperiencePanel, DeletingAPostRedrawsEverythingAndMovesTheDefaultPost) {
  Core c;
  c.run("startup");
  c.run("addJob");
  const std::string first = firstJob(c);
  const std::string second = c.state()["jobs"][1]["id"];
  c.run("toggleJobRole", {}, {{"id", first}, {"role", "ceac"}, {"variant", "member"}, {"checked", true}});
  const cv::Patch p = c.run("deleteJob", {{"criteriaJobId", first}}, {{"id", first}});
  EXPECT_FALSE(has(p.find("html", "jobsList"), first));
  EXPECT_EQ(p.find("value", "criteriaJobId"), second);
  EXPECT_EQ(c.state()["roleBuilder"]["jobId"], second);
  EXPECT_EQ(c.state()["activities"][0]["jobId"], "");
  EXPECT_EQ(c.run("deleteJob", {}, {{"id", "gone"}}).steps().size(), 0u);
  EXPECT_TRUE(has(c.run("deleteJob", {}, {{"id", second}}).find("html", "jobsList"),
                  "Nu a fost adăugată nicio experiență profesională."));
  EXPECT_EQ(c.state()["roleBuilder"]["jobId"], "");
}

}  // namespace

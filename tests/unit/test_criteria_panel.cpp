// The criteria panel as the view drives it: the counter, the highlighted group, the notifications
// and the note of the last generation.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace {

// A patch without the wanted step gives an empty string from find, and has is then false for any
// non-empty needle.
bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// The second argument of run carries the values of the panel's fields, the third the key, value or
// checked state of the control that was used. Ticking is tried before and after a destination is
// set.
TEST(CriteriaPanel, TheDestinationHighlightsItsGroupAndTheRelevantButtonTicksIt) {
  Core c;
  c.run("startup");
  const cv::Patch start = c.show("criteria");
  EXPECT_EQ(start.find("text", "criteriaCount"), "0");
  // A new document is aimed at a general CV, which has no group to highlight.
  EXPECT_FALSE(has(start.find("html", "criteriaGrid"), "criteria-card focus"));
  EXPECT_EQ(c.run("selectRelevantCriteria").find("toast", ""), "Pentru CV-ul general selectați manual criteriile relevante.");
  // The destination is chosen on the profile panel; the grid follows when its panel opens.
  c.show("profile");
  // The empty result means the patch has no grid step: while another panel is open, the criteria
  // grid is not sent.
  EXPECT_EQ(c.run("targetChanged", {{"targetCv", "director"}}).find("html", "criteriaGrid"), "");
  const std::string grid = c.show("criteria").find("html", "criteriaGrid");
  EXPECT_TRUE(has(grid, "<article class=\"criteria-card focus\"><h4>Director / director adjunct – condiții și competențe</h4>"));
  c.run("toggleCriterion", {}, {{"key", "merit_progress"}, {"checked", true}});
  const cv::Patch p = c.run("selectRelevantCriteria");
  EXPECT_EQ(p.find("toast", ""), "Grupa relevantă a fost bifată.");
  // The 11 director criteria and the merit one ticked by hand before them. The check below
  // confirms that this earlier tick is still drawn as checked.
  EXPECT_EQ(p.find("text", "criteriaCount"), "12");
  EXPECT_TRUE(has(p.find("html", "criteriaGrid"), "<label class=\"criterion on\"><input type=\"checkbox\" data-op=\"toggleCriterion\" data-key=\"merit_progress\" checked>"));
}

// The panel lists the generated sentences, each editable; the capacities sit beside a ticked
// criterion; typing, choosing and undoing go through the document's history.
TEST(CriteriaPanel, SentencesAreEditedWhereTheyAreListedAndUndone) {
  // The steps build on one another: tick, choose a capacity, generate, type, undo, untick, undo.
  // Each undo takes back exactly one step.
  Core c;
  c.run("startup");
  c.show("criteria");
  c.run("toggleCriterion", {}, {{"key", "merit_projects"}, {"checked", true}});
  // The capacity is chosen before anything is generated, so the first generated sentence already
  // names it.
  const cv::Patch chosen =
      c.run("toggleCriterionCapacity", {}, {{"key", "merit_projects"}, {"capacity", "european"}, {"checked", true}});
  EXPECT_TRUE(has(chosen.find("html", "criteriaGrid"),
                  "data-op=\"toggleCriterionCapacity\" data-key=\"merit_projects\" data-capacity=\"european\" checked"));
  const std::string sentences = c.run("generateCriteriaContent").find("html", "criteriaSentences");
  EXPECT_TRUE(has(sentences, "<textarea id=\"criterionText-merit_projects\" data-op=\"editCriterionText\" "
                             "data-key=\"merit_projects\">Implicarea în proiecte educaționale europene"));
  // sourceId names the text field the change comes from. Redrawing the list under it would disturb
  // the typing, so the patch carries no new list although the document has changed.
  const cv::Patch typed = c.run("editCriterionText", {}, {{"key", "merit_projects"}, {"value", "Proiect eTwinning."},
                                                          {"sourceId", "criterionText-merit_projects"}});
  EXPECT_EQ(typed.find("html", "criteriaSentences"), "");  // the field she types in stays
  EXPECT_EQ(c.state()["generatedCriteria"][0]["text"], "Proiect eTwinning.");
  c.run("undo");
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(std::string(c.state()["generatedCriteria"][0]["text"]).rfind("Implicarea în proiecte educaționale europene", 0), 0u);
  // Undo must take back the mark along with the text, so that the sentence counts as generated
  // again.
  EXPECT_FALSE(c.state()["generatedCriteria"][0].contains("edited"));
  c.run("toggleCriterion", {}, {{"key", "merit_projects"}, {"checked", false}});
  EXPECT_TRUE(c.state()["generatedCriteria"].empty());
  c.run("undo");
  // Unticking removed the sentence together with the tick, and a single undo brings it back.
  EXPECT_EQ(c.state()["generatedCriteria"].size(), 1u);
}

TEST(CriteriaPanel, GeneratingAndClearingTellTheUser) {
  Core c;
  c.run("startup");
  c.show("criteria");
  // Nothing ticked is an error, read out at once.
  EXPECT_EQ(c.run("generateCriteriaContent").steps().back(),
            Json::array({"toast", "Bifați cel puțin un criteriu.", Json::array(), "error"}));
  // Of these two criteria only inspector_law carries an activity, which is why the note below
  // speaks of 2 sentences and 1 activity.
  c.run("toggleCriterion", {}, {{"key", "inspector_law"}, {"checked", true}});
  c.run("toggleCriterion", {}, {{"key", "inspector_integrity"}, {"checked", true}});
  // The startup document already holds a post, and its id is passed as the chosen one.
  const std::string job = c.state()["jobs"][0]["id"];
  const cv::Patch g = c.run("generateCriteriaContent", {{"criteriaJobId", job}});
  EXPECT_EQ(g.find("toast", ""), "Conținutul criteriilor a fost generat.");
  EXPECT_EQ(g.find("text", "criteriaGenerationNote"),
            "Au fost generate 2 formulări pentru secțiunea de criterii și 1 activități profesionale asociate experienței selectate.");
  EXPECT_EQ(c.state()["activities"][0]["jobId"], job);
  // The activity was made on the criteria panel but is drawn among the posts, under the shortened
  // title of its group.
  EXPECT_TRUE(has(c.show("experience").find("html", "jobsList"), "Conținut relevant – Inspector școlar"));
  // Back to the criteria panel first, because patches carry the content of the panel that is open
  // and the checks below read its counter.
  c.show("criteria");
  const cv::Patch cleared = c.run("clearCriteria");
  EXPECT_EQ(cleared.find("toast", ""), "Criteriile și conținutul generat au fost eliminate.");
  EXPECT_EQ(cleared.find("text", "criteriaCount"), "0");
  EXPECT_EQ(cleared.find("text", "criteriaGenerationNote"), "");  // the note keeps the last result
  // Clearing has to reach the posts too: the generated activity leaves the experience panel with
  // the sentences.
  EXPECT_FALSE(has(c.show("experience").find("html", "jobsList"), "Conținut relevant"));
  EXPECT_TRUE(c.state()["generatedCriteria"].empty());
}

}  // namespace

// The studies and competences panel through its operations: records added, typed into without a
// redraw, deleted; the language rows and the derived text; competence ticks and presets; and the
// rows these give the preview sheet.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "library/competences.h"
#include "state/persistence.h"

namespace {

// An empty needle is found in any text, so the ids joined into the needles below must not be
// empty.
bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Follows records through add, type, redraw and delete, reading the list's markup out of the patch
// each operation returns.
TEST(EducationPanel, StudiesAndAchievementsAreAddedTypedIntoAndDeleted) {
  Core c;
  const cv::Patch start = c.run("startup");
  EXPECT_EQ(start.find("html", "educationList"), "<p class=\"empty\">Nu ați adăugat studii sau programe de formare.</p>");
  EXPECT_EQ(start.find("html", "achievementsList"),
            "<p class=\"empty\">Nu ați adăugat proiecte, publicații sau distincții individuale.</p>");

  const std::string list = c.run("addEducation").find("html", "educationList");
  // The id is made when the record is added, so it is read back from the state to build the
  // element ids expected below.
  const std::string id = c.state()["education"][0]["id"];
  // A record without a title is headed by its type; once it has one, the title takes that place,
  // as the redraw further down shows.
  EXPECT_TRUE(has(list, "<strong>Studii universitare</strong>"));
  // The record is named by its heading, and so is what its "Șterge" deletes.
  EXPECT_TRUE(has(list, "id=\"edu-" + id + "\" aria-label=\"Studii universitare\"><header"));
  EXPECT_TRUE(has(list, "aria-label=\"Șterge înregistrarea Studii universitare\">Șterge</button>"));
  EXPECT_TRUE(has(list, "<option value=\"Studii universitare\" selected>Studii universitare</option>"));
  EXPECT_TRUE(has(list, "<label for=\"edu-" + id + "-start\">Început</label><input id=\"edu-" + id + "-start\""));
  EXPECT_TRUE(has(list, "data-field=\"start\" type=\"text\" class=\"month-field\""));
  EXPECT_TRUE(c.core->persistence().savePending());
  // A redraw here would replace the very field being typed into, so the new value goes to the
  // document and the list stays as it is.
  const cv::Patch typed = c.run("updateEducation", {}, {{"id", id}, {"field", "title"}, {"value", "Licență <Litere>"}});
  EXPECT_TRUE(stepsBesideHistory(typed).empty());  // no list redrawn, the preview hidden
  EXPECT_EQ(c.state()["education"][0]["title"], "Licență <Litere>");
  // The heading follows at the next redraw of the list.
  c.run("addEducation");
  // Deleting the second, untouched record is what redraws the list. The title typed earlier now
  // heads the first one, with its angle brackets escaped.
  const std::string again = c.run("deleteEducation", {}, {{"id", c.state()["education"][1]["id"]}}).find("html", "educationList");
  EXPECT_TRUE(has(again, "<strong>Licență &lt;Litere&gt;</strong>"));
  EXPECT_TRUE(c.run("deleteEducation", {}, {{"id", id}}).find("html", "educationList").starts_with("<p class=\"empty\">"));

  c.run("addAchievement");
  // This is a reference into the live document, used to plant a value that the panel does not
  // offer. It must not be used after the next addAchievement, which grows the array and may move
  // its elements.
  Json& achievement = c.state()["achievements"][0];
  EXPECT_EQ(achievement["type"], "Proiect educațional");
  achievement["type"] = "Tip vechi";  // a type no longer offered shows the first option
  const std::string achievements = c.run("addAchievement").find("html", "achievementsList");
  EXPECT_TRUE(has(achievements, "<strong>Tip vechi</strong>"));
  // The record just added has this very type, so its own option is marked as selected. The option
  // without the mark therefore comes from the record with the old type, whose heading still shows
  // the stored text.
  EXPECT_TRUE(has(achievements, "<option value=\"Proiect educațional\">Proiect educațional</option>"));
  EXPECT_TRUE(has(achievements, ">Data / anul</label>"));
  EXPECT_TRUE(has(achievements, ">Link</label>"));

  // Dates and addresses are not prose: the spell-checker leaves them alone, and only them.
  const std::string achievementId = c.state()["achievements"][0]["id"];
  // The list was emptied above, so the record added here is at index 0.
  const std::string educations = c.run("addEducation").find("html", "educationList");
  const std::string educationId = c.state()["education"][0]["id"];
  const struct {
    // A reference, not a copy: the two markup strings must outlive the table, which they do as
    // named locals of the test.
    const std::string& html;
    std::string id;
    bool checked;
  } controls[] = {
      {achievements, "ach-" + achievementId + "-date", false},  {achievements, "ach-" + achievementId + "-link", false},
      {achievements, "ach-" + achievementId + "-title", true},  {achievements, "ach-" + achievementId + "-details", true},
      {educations, "edu-" + educationId + "-start", false},     {educations, "edu-" + educationId + "-end", false},
      {educations, "edu-" + educationId + "-institution", true},
  };
  for (const auto& control : controls) {
    // The search is narrowed to the control's own tag, so a neighbour's attribute cannot count for
    // it. The assertion on an empty tag matters: a missing control would otherwise pass as one
    // that is spell-checked.
    const std::string tag = tagWithId(control.html, control.id);
    ASSERT_FALSE(tag.empty()) << control.id;
    EXPECT_EQ(has(tag, " spellcheck=\"false\""), !control.checked) << tag;
  }
}

// Follows one language from an empty row to its deletion, checking after the changes that the row,
// the derived text and the sheet agree.
TEST(EducationPanel, LanguageRowsDeriveTheLanguagesTextAndThePreviewGrid) {
  Core c;
  const cv::Patch start = c.run("startup");
  EXPECT_EQ(start.find("html", "languageRows"),
            "<p class=\"empty\">Nu a fost adăugată nicio limbă. Apăsați „Adaugă limbă”.</p>");
  EXPECT_TRUE(has(start.find("html", "languageOptions"), "<option value=\"Latină\"></option>"));
  // The preview is opened first because a hidden sheet is sent no changes, and the checks on its
  // cells below need them.
  c.run("navigate", {}, {{"panel", "preview"}});
  const std::string rows = c.run("addLanguage").find("html", "languageRows");
  const std::string id = c.state()["languageEntries"][0]["id"];
  EXPECT_TRUE(has(rows, "list=\"languageOptions\""));
  EXPECT_TRUE(has(rows, "<option value=\"\" selected>Selectați nivelul</option><option value=\"Limbă maternă\">"));
  EXPECT_TRUE(has(rows, "id=\"lang-" + id + "-delete\" data-id=\"" + id + "\" aria-label=\"Șterge limba necompletată\">"));
  // The row's "Șterge" names the language as it is typed.
  const cv::Patch named = c.run("updateLanguage", {}, {{"id", id}, {"field", "language"}, {"value", "Engleză"}});
  // Only the button's label is sent, so the field being typed into is left alone.
  EXPECT_EQ(named.steps()[0], Json::array({"attr", "lang-" + id + "-delete", "aria-label", "Șterge limba Engleză"}));
  const cv::Patch level = c.run("updateLanguage", {}, {{"id", id}, {"field", "level"}, {"value", "B2"}});
  EXPECT_EQ(level.find("html", "languageRows"), "");
  EXPECT_EQ(level.find("attr", "lang-" + id + "-delete"), "");  // its name stays
  // The text is derived from the row: the language, a long dash, then the level.
  EXPECT_EQ(c.state()["languages"], "Engleză — B2");
  const std::string sheet = sheetChanges(level);
  // The one global level fills the five skill cells of the row.
  EXPECT_TRUE(has(sheet, "<td class=\"euro-lname\">Engleză</td><td>B2</td><td>B2</td><td>B2</td><td>B2</td><td>B2</td>"));
  // A skill changed alone: the global choice shows none, the sheet's cell its own level; the
  // global level again sets the five choices.
  EXPECT_TRUE(has(rows, "<label for=\"lang-" + id + "-spokenProduction\">Discurs oral</label>"));
  const cv::Patch skill = c.run("updateLanguage", {}, {{"id", id}, {"field", "spokenProduction"}, {"value", "B1"}});
  EXPECT_EQ(skill.find("value", "lang-" + id + "-level"), "");
  EXPECT_EQ(skill.find("value", "lang-" + id + "-spokenProduction"), "B1");
  // Spoken production is the fourth of the five cells, so B1 stands there and the other four keep
  // B2.
  EXPECT_TRUE(has(sheetChanges(skill), "<td>B2</td><td>B2</td><td>B2</td><td>B1</td><td>B2</td>"));
  // Setting the global level again overwrites the skill that had been changed alone: B1 becomes C1
  // like the rest.
  const cv::Patch global = c.run("updateLanguage", {}, {{"id", id}, {"field", "level"}, {"value", "C1"}});
  EXPECT_EQ(global.find("value", "lang-" + id + "-spokenProduction"), "C1");
  EXPECT_EQ(global.find("value", "lang-" + id + "-writing"), "C1");
  EXPECT_EQ(c.state()["languages"], "Engleză — C1");
  const cv::Patch deleted = c.run("deleteLanguage", {}, {{"id", id}});
  EXPECT_TRUE(deleted.find("html", "languageRows").starts_with("<p class=\"empty\">"));
  EXPECT_EQ(c.state()["languages"], "");
  EXPECT_NE(deleted.dump().find(R"(["splice","cvEuro",)"), std::string::npos);  // the row leaves the sheet
  // With its last language gone, the sheet keeps no trace of the language grid.
  EXPECT_FALSE(has(currentSheet(c), "euro-lang"));
}

TEST(EducationPanel, CompetenceTicksPresetsAndFreeLinesReachThePreview) {
  Core c;
  c.run("startup");
  const std::string post = c.state()["jobs"][0]["id"];
  c.run("navigate", {}, {{"panel", "preview"}});
  // A single tick switches the class of its own option and leaves the catalogue undrawn, while a
  // preset, further down, redraws the whole grid.
  const cv::Patch ticked = c.run("toggleSkill", {}, {{"type", "digital"}, {"id", "security"}, {"checked", true}});
  EXPECT_EQ(ticked.steps()[0].dump(), R"(["class","#skill-digital-security","on",true])");
  EXPECT_EQ(ticked.find("html", "digitalSkillsCatalog"), "");
  EXPECT_TRUE(has(sheetChanges(ticked), "Competențe și aptitudini de utilizare a calculatorului"));

  // The roles preset draws on the capacities ticked at the posts, so one has to be ticked before
  // it is asked for.
  c.run("toggleJobRole", {}, {{"id", post}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  const cv::Patch preset = c.run("setSkillSet", {}, {{"type", "managerial"}, {"preset", "roles"}});
  EXPECT_EQ(c.state()["managerialSkillSelections"].dump(),
            R"({"communication":true,"conflict":true})");  // a homeroom class, no leading capacity
  const std::string grid = preset.find("html", "managerialSkillsCatalog");
  EXPECT_TRUE(has(grid, "<label class=\"skill-option on\" id=\"skill-managerial-conflict\"><input type=\"checkbox\" "
                        "data-op=\"toggleSkill\" data-type=\"managerial\" data-id=\"conflict\" checked>"));
  // Options the preset leaves out stay in the redrawn catalogue, ready to be ticked by hand.
  EXPECT_TRUE(has(grid, "<strong>Management de proiect</strong><small>proiectare, implementare, monitorizare și evaluare</small>"));
  EXPECT_TRUE(has(sheetChanges(preset), "Competențe și aptitudini organizatorice"));

  const cv::Patch typed = c.run("skillOtherInput", {{"pedagogicalSkillsOther", "  Mediere școlară.  "}});
  // The derived text takes the free line without the spaces around it.
  EXPECT_EQ(c.state()["pedagogicalSkills"], "Mediere școlară.");
  EXPECT_TRUE(has(sheetChanges(typed), "Competențe pedagogice și abilități sociale"));
  c.run("setSkillSet", {{"pedagogicalSkillsOther", "  Mediere școlară.  "}}, {{"type", "pedagogical"}, {"preset", "teacher"}});
  EXPECT_EQ(c.state()["pedagogicalSkillSelections"].size(), 11u);
  // Catalogue lines come first and the free line after them on a line of its own, so a preset does
  // not lose what was typed.
  EXPECT_TRUE(c.state()["pedagogicalSkills"].get<std::string>().ends_with("\nMediere școlară."));
  c.run("setSkillSet", {}, {{"type", "digital"}, {"preset", "none"}});
  EXPECT_TRUE(c.state()["digitalSkillSelections"].empty());
  // No free digital line was typed, so clearing the ticks leaves the derived text empty.
  EXPECT_EQ(c.state()["digitalSkills"], "");
}

}  // namespace

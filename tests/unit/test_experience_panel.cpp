// The experience panel's operations as the view dispatches them: what each one redraws (so the
// field being typed in keeps its focus), the post selectors and the confirmation of a deletion.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core_fixture.h"
#include "state/persistence.h"

namespace {

std::string firstJob(Core& c) { return c.state()["jobs"][0]["id"]; }

// A started core showing the experience panel with a second post added; the two posts' ids.
std::pair<std::string, std::string> twoPostsShown(Core& c) {
  c.run("startup");
  c.show("experience");
  c.run("addJob");
  return {firstJob(c), c.state()["jobs"][1]["id"]};
}

bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// The last step of a kind for an element or selector, or null.
Json stepOf(const cv::Patch& p, const std::string& kind, const std::string& target) {
  Json found;
  for (const Json& s : p.steps()) {
    if (s[0] == kind && s[1] == target) found = s;
  }
  return found;
}

// Whether the patch gives the post card the number of activities it now holds (the page reserves
// the card's height from it while the card is far from the window).
void expectActivityCount(const cv::Patch& p, const std::string& jobId, int count) {
  EXPECT_EQ(stepOf(p, "attr", "job-" + jobId), Json::array({"attr", "job-" + jobId, "style", "--activities:" + std::to_string(count)}));
}

// Whether the patch ticks (or unticks) a box and puts the label's highlight on (or off).
void expectChoice(const cv::Patch& p, const std::string& box, bool on) {
  EXPECT_EQ(stepOf(p, "check", box), Json::array({"check", box, on}));
  const std::string label = "[id=\"" + box + "-label\"]";
  EXPECT_EQ(stepOf(p, "class", label), Json::array({"class", label, "on", on}));
}

TEST(ExperiencePanel, OpeningThePanelDrawsTheFirstPostCardWithItsSixtyNineChoices) {
  Core c;
  const cv::Patch p = c.run("startup");
  // The page opens on the profile panel: the post cards wait until their panel is shown.
  EXPECT_EQ(p.find("html", "jobsList"), "");
  const std::string list = c.show("experience").find("html", "jobsList");
  EXPECT_EQ(c.show("experience").find("html", "jobsList"), "");  // drawn once, until a change
  const std::string id = firstJob(c);
  EXPECT_TRUE(has(list, "id=\"job-" + id + "\" style=\"--activities:0\""));
  EXPECT_TRUE(has(list, "<strong role=\"heading\" aria-level=\"4\" id=\"job-" + id + "-title\">Profesor</strong>"));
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
  // Assistive technology hears the card named by its header, each group of boxes by its title,
  // and each button that acts on the post with the post's name.
  EXPECT_TRUE(has(list, "aria-labelledby=\"job-" + id + "-title job-" + id + "-place\""));
  EXPECT_TRUE(has(list, "<div class=\"role-group\" role=\"group\" aria-label=\"Comisii permanente\"><h5>Comisii permanente</h5>"));
  const std::string post = "experiența Profesor – instituție necompletată\"";
  EXPECT_TRUE(has(list, "title=\"Mută mai sus\" id=\"job-" + id + "-up\" aria-label=\"Mută mai sus " + post + ">↑</button>"));
  EXPECT_TRUE(has(list, "title=\"Mută mai jos\" id=\"job-" + id + "-down\" aria-label=\"Mută mai jos " + post + ">↓</button>"));
  EXPECT_TRUE(has(list, "id=\"job-" + id + "-delete\" aria-label=\"Șterge " + post));
  EXPECT_TRUE(has(list, "id=\"job-" + id + "-add\" aria-label=\"Adaugă activitate proprie la " + post));
  EXPECT_TRUE(has(list, "data-level=\"detailed\" aria-pressed=\"true\">Detaliat</button>"));
  EXPECT_TRUE(has(list, "data-level=\"summary\" aria-pressed=\"false\">Sumar</button>"));
  // The months are not prose: the spell-checker leaves them alone, not the post's texts.
  for (const char* month : {"start", "end"})
    EXPECT_TRUE(has(tagWithId(list, "job-" + id + "-" + month), " spellcheck=\"false\"")) << month;
  for (const char* prose : {"role", "institution", "overview"})
    EXPECT_FALSE(has(tagWithId(list, "job-" + id + "-" + prose), "spellcheck")) << prose;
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
  // The names of the card's buttons follow the post's name.
  for (const auto& [part, words] : {std::pair{"up", "Mută mai sus"}, std::pair{"down", "Mută mai jos"},
                                    std::pair{"delete", "Șterge"}, std::pair{"add", "Adaugă activitate proprie la"}}) {
    const std::string button = "job-" + id + "-" + part;
    EXPECT_EQ(stepOf(p, "attr", button),
              Json::array({"attr", button, "aria-label", std::string(words) + " experiența Profesor – Liceul „Mihai Eminescu”"}));
  }
  EXPECT_EQ(stepOf(c.run("updateJob", {}, {{"id", id}, {"field", "location"}, {"value", "Iași"}}), "attr", "job-" + id + "-delete"),
            Json());
  // Both post selectors rename this post's option and are not filled again: their choice stays.
  for (const std::string selector : {"criteriaJobId", "libraryJobId"}) {
    const std::string option = "#" + selector + " option[value=\"" + id + "\"]";
    EXPECT_EQ(stepOf(p, "textAll", option), Json::array({"textAll", option, "Profesor – Liceul „Mihai Eminescu”"}));
    EXPECT_EQ(stepOf(p, "html", selector), Json());
    EXPECT_EQ(stepOf(p, "value", selector), Json());
  }
  // An explicit choice of "Fără asociere" stays chosen at a refill, in both selectors.
  const cv::Patch refill = c.run("addJob", {{"criteriaJobId", ""}, {"libraryJobId", ""}});
  for (const std::string selector : {"criteriaJobId", "libraryJobId"}) {
    EXPECT_EQ(stepOf(refill, "value", selector), Json::array({"value", selector, ""}));
  }
  EXPECT_EQ(c.state()["libraryBuilder"]["jobId"], "");
  // A post that went gives way to the default post (criteria) and the first post (library).
  c.run("addJob");
  const std::string second = c.state()["jobs"][1]["id"];
  const cv::Patch gone = c.run("deleteJob", {{"criteriaJobId", second}, {"libraryJobId", second}}, {{"id", second}});
  EXPECT_EQ(gone.find("value", "criteriaJobId"), id);
  EXPECT_EQ(gone.find("value", "libraryJobId"), id);
  EXPECT_EQ(c.state()["jobs"][0]["institution"], "Liceul „Mihai Eminescu”");
  EXPECT_TRUE(c.core->persistence().savePending());
  // An emptied function shows the position in the header.
  EXPECT_EQ(c.run("updateJob", {}, {{"id", id}, {"field", "role"}, {"value", ""}}).find("text", "job-" + id + "-title"),
            "Experiența 1");
}

TEST(ExperiencePanel, TickingChangesOnlyThatCapacitysBoxesAndTheActivitiesItAddsOrTakesAway) {
  Core c;
  c.run("startup");
  c.run("addJob");
  c.show("experience");
  const std::string id = firstJob(c);
  const std::string box = "job-" + id + "-cap-homeroom-homeroom";
  const auto tick = [&](const char* role, const char* variant, bool on) {
    return c.run("toggleJobRole", {}, {{"id", id}, {"role", role}, {"variant", variant}, {"checked", on}});
  };
  const auto idsOf = [&](const std::string& role) {
    std::vector<std::string> ids;
    for (const Json& a : c.state()["activities"]) {
      if (a["generatedKey"].get<std::string>().rfind("role:" + role + ":", 0) == 0) ids.push_back(a["id"]);
    }
    return ids;
  };

  // An empty list is drawn whole; the box and its label follow without redrawing the 69 boxes.
  cv::Patch p = tick("homeroom", "homeroom", true);
  EXPECT_EQ(p.find("html", "jobsList"), "");
  EXPECT_EQ(p.find("html", "job-" + id + "-roles"), "");
  expectChoice(p, box, true);
  EXPECT_TRUE(has(p.find("html", "job-" + id + "-activities"), "Profesor diriginte"));
  const std::vector<std::string> homeroom = idsOf("homeroom");
  ASSERT_EQ(homeroom.size(), 10u);
  expectActivityCount(p, id, 10);
  EXPECT_TRUE(has(p.find("html", "job-" + id + "-activities"), "data-id=\"" + homeroom.front() +
                  "\" aria-label=\"Șterge activitatea Profesor diriginte\">×</button>"));

  // A second capacity: its activities are inserted after the list, the others stay, ids kept.
  p = tick("methodical", "member", true);
  EXPECT_EQ(p.find("html", "job-" + id + "-activities"), "");
  const std::vector<std::string> member = idsOf("methodical");
  ASSERT_EQ(member.size(), 4u);
  EXPECT_EQ(idsOf("homeroom"), homeroom);
  expectActivityCount(p, id, 14);
  bool inserted = false;
  for (const Json& s : p.steps()) {
    if (s[0] != "insert") continue;
    inserted = true;
    EXPECT_EQ(s[1], "job-" + id + "-activities");
    EXPECT_EQ(s[2], "beforeend");
    for (const std::string& a : member) EXPECT_TRUE(has(s[3], "id=\"jobact-" + a + "\""));
    EXPECT_FALSE(has(s[3], homeroom.front()));
  }
  EXPECT_TRUE(inserted);

  // Another variant of the same capacity unticks the first one and swaps their activities.
  p = tick("methodical", "responsible", true);
  expectChoice(p, "job-" + id + "-cap-methodical-member", false);
  expectChoice(p, "job-" + id + "-cap-methodical-responsible", true);
  std::vector<std::string> removedIds;
  for (const Json& s : p.steps()) {
    if (s[0] == "remove") removedIds.push_back(s[1]);
  }
  ASSERT_EQ(removedIds.size(), 4u);
  for (size_t i = 0; i < member.size(); ++i) EXPECT_EQ(removedIds[i], "jobact-" + member[i] + "-item");
  EXPECT_EQ(idsOf("methodical").size(), 6u);

  // Unticking takes the activities away and leaves the rest where it is.
  p = tick("homeroom", "homeroom", false);
  expectChoice(p, box, false);
  size_t changes = 0;
  for (const Json& s : p.steps()) changes += s[0] == "remove" || s[0] == "insert" || s[0] == "html";
  EXPECT_EQ(changes, 10u);
  expectActivityCount(p, id, 6);

  // An edited role text stays as written at the next tick of the same post.
  const std::string edited = idsOf("methodical").front();
  c.run("updateActivity", {}, {{"id", edited}, {"field", "text"}, {"value", "Text propriu."}});
  p = tick("ceac", "member", true);
  EXPECT_EQ(p.find("html", "job-" + id + "-activities"), "");  // the list is not written whole
  EXPECT_TRUE(has(p.dump(), R"(["remove","jobact-)" + edited + R"(-item"])"));  // typed into: sent again
  EXPECT_TRUE(has(p.dump(), "Text propriu."));

  // Undo and redo of a tick bring back that box, not the post's 69 boxes.
  QCoreApplication::processEvents();
  p = c.run("undo");
  expectChoice(p, "job-" + id + "-cap-ceac-member", false);
  EXPECT_EQ(p.find("html", "job-" + id + "-roles"), "");
  EXPECT_FALSE(has(p.dump(), "-cap-homeroom-homeroom"));
  expectChoice(c.run("redo"), "job-" + id + "-cap-ceac-member", true);

  // The level switch redraws the post's choices and activities.
  EXPECT_TRUE(has(c.run("setJobDetail", {}, {{"id", id}, {"level", "summary"}}).find("html", "job-" + id + "-roles"),
                  "class=\"btn small level active\" data-op=\"setJobDetail\" data-id=\"" + id + "\" data-level=\"summary\""));
}

TEST(ExperiencePanel, ChangesMadeOnAnotherPanelAreDrawnWhenThePanelOpens) {
  Core c;
  c.run("startup");
  const std::string id = firstJob(c);
  c.show("library");
  const cv::Patch ticked = c.run("toggleJobRole", {}, {{"id", id}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  EXPECT_TRUE(stepOf(ticked, "check", "job-" + id + "-cap-homeroom-homeroom").is_null());
  EXPECT_TRUE(has(ticked.find("html", "selectedActivities"), "Profesor diriginte"));
  const std::string list = c.show("experience").find("html", "jobsList");
  EXPECT_TRUE(has(list, "<label class=\"role-choice on\" id=\"job-" + id + "-cap-homeroom-homeroom-label\">"));
  EXPECT_TRUE(has(list, "Profesor diriginte"));
}

TEST(ExperiencePanel, ActivityEditsKeepTheListAndCustomActivitiesGetTheFocus) {
  Core c;
  c.run("startup");
  c.show("experience");
  const std::string id = firstJob(c);
  const cv::Patch added = c.run("addCustomActivity", {}, {{"id", id}});
  const std::string activity = c.state()["activities"][0]["id"];
  EXPECT_TRUE(has(added.find("html", "job-" + id + "-activities"), "Alte activități"));
  EXPECT_EQ(added.find("focus", ""), "jobact-" + activity);
  const cv::Patch typed = c.run("updateActivity", {}, {{"id", activity}, {"field", "text"}, {"value", "Organizarea <b>cercului</b>."}});
  // No list is redrawn (the preview is hidden); only the library editor's copy takes the text.
  ASSERT_EQ(stepsBesideHistory(typed).size(), 1u);
  EXPECT_EQ(typed.find("value", "selact-" + activity + "-text"), "Organizarea <b>cercului</b>.");
  EXPECT_EQ(c.state()["activities"][0]["text"], "Organizarea <b>cercului</b>.");
  // Typed in the editor, the post card's field takes it.
  const cv::Patch fromEditor = c.run("updateActivity", {}, {{"id", activity}, {"field", "text"}, {"value", "Alt text."}, {"view", "library"}});
  ASSERT_EQ(stepsBesideHistory(fromEditor).size(), 1u);
  EXPECT_EQ(fromEditor.find("value", "jobact-" + activity), "Alt text.");
  const std::string second = c.run("addCustomActivity", {}, {{"id", id}}).find("focus", "").substr(7);
  const cv::Patch deleted = c.run("deleteActivity", {}, {{"id", activity}});
  EXPECT_EQ(deleted.find("html", "job-" + id + "-activities"), "");
  EXPECT_EQ(deleted.steps()[0].dump(), "[\"remove\",\"jobact-" + activity + "-item\"]");
  EXPECT_EQ(deleted.find("html", "selectedActivities"), "");  // the editor waits for its panel
  c.run("deleteActivity", {}, {{"id", second}});
  EXPECT_EQ(c.show("library").find("html", "selectedActivities"), "<p class=\"empty\">Nu ați inclus încă activități.</p>");
  EXPECT_TRUE(c.state()["activities"].empty());
}

TEST(ExperiencePanel, MarkupEscapesWhatTheUserTyped) {
  Core c;
  c.run("startup");
  c.show("experience");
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
  c.show("experience");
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
  const auto [first, second] = twoPostsShown(c);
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

TEST(ExperiencePanel, ACardIsDrawnAgainWhenItsPlaceOrItsActivitiesChangeThroughUndo) {
  Core c;
  const auto [first, second] = twoPostsShown(c);
  for (const std::string& id : {first, second}) c.run("updateJob", {}, {{"id", id}, {"field", "role"}, {"value", ""}});
  c.run("moveJob", {}, {{"id", second}, {"dir", "-1"}});
  QCoreApplication::processEvents();
  c.show("profile");
  // The post named by its place takes its first name back, whichever way the page gets it.
  const cv::Patch back = c.run("undo");
  EXPECT_EQ(c.state()["jobs"][0]["id"], first);
  EXPECT_TRUE(has(back.find("html", "jobsList"), "<strong role=\"heading\" aria-level=\"4\" id=\"job-" + first + "-title\">Experiența 1</strong>") ||
              back.find("text", "job-" + first + "-title") == "Experiența 1");

  // A tick taken back: the card's activities go, the other card is left as it is.
  c.run("toggleJobRole", {}, {{"id", first}, {"role", "ceac"}, {"variant", "member"}, {"checked", true}});
  QCoreApplication::processEvents();
  const cv::Patch untick = c.run("undo");
  EXPECT_TRUE(c.state()["activities"].empty());
  EXPECT_TRUE(has(untick.find("html", "job-" + first + "-activities"), "Bifați roluri mai sus"));
  EXPECT_FALSE(has(untick.dump(), "job-" + second));
  expectActivityCount(untick, first, 0);

  // Activities added to the post from the library reach its card when the panel opens again.
  c.show("library");
  const Json form = {{"libSearch", ""}, {"libCategory", "all"}, {"libRelevance", "all"}, {"libraryJobId", first}};
  c.run("toggleLibrarySelection", form, {{"id", "lib_mentor"}, {"checked", true}});
  c.run("addSelectedLibraryActivities", form);
  const std::string added = c.state()["activities"][0]["id"];
  const cv::Patch opened = c.show("experience");
  EXPECT_TRUE(has(opened.dump(), "jobact-" + added + "-item"));
  expectActivityCount(opened, first, 1);
}

}  // namespace

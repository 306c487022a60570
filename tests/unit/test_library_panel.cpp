// The library panel's operations as the view dispatches them: the list, the ticks and their
// status line, the bulk addition, the filters after a change of profile, and the editor of every
// activity.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_fixture.h"
#include "library/library_catalog.h"
#include "state/persistence.h"

namespace {

bool has(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

size_t count(const std::string& hay, const std::string& needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

// The ids of the list's items that a patch leaves displayed: every drawing of the list or search
// hides them all, then shows those that pass.
std::vector<std::string> shownItems(const cv::Patch& p) {
  std::vector<std::string> ids;
  const std::string all = R"([id="libraryList"] > *)", some = R"([id="libraryList"] > :is()";
  for (const Json& step : p.steps()) {
    if (step[0] != "class" || step[2] != "off") continue;
    const std::string selector = cv::textOf(step[1]);
    if (step[3] == true && selector == all) ids.clear();
    if (step[3] != false || !selector.starts_with(some)) continue;
    for (size_t at = selector.find("[id=\"", some.size()); at != std::string::npos; at = selector.find("[id=\"", at + 1)) {
      const size_t open = at + 5, close = selector.find('"', open);
      ids.push_back(selector.substr(open, close - open));
    }
  }
  return ids;
}

// The library items whose cards a patch leaves displayed.
std::vector<std::string> shownCards(const cv::Patch& p) {
  std::vector<std::string> cards;
  for (const std::string& id : shownItems(p)) {
    if (id.starts_with("libcard-")) cards.push_back(id.substr(8));
  }
  return cards;
}

// Whether the patch shows the list's empty text.
bool showsEmptyText(const cv::Patch& p) {
  const std::vector<std::string> ids = shownItems(p);
  return std::find(ids.begin(), ids.end(), "libraryEmpty") != ids.end();
}

// The cards the page holds after a patch: what a drawing of the whole list sends, less the cards
// it removes, with those it inserts.
std::vector<std::string> cardsAfter(std::vector<std::string> cards, const cv::Patch& p) {
  const auto idsIn = [](const std::string& markup) {
    std::vector<std::string> ids;
    for (size_t at = markup.find("id=\"libcard-"); at != std::string::npos; at = markup.find("id=\"libcard-", at + 1)) {
      ids.push_back(markup.substr(at + 4, markup.find('"', at + 4) - at - 4));
    }
    return ids;
  };
  for (const Json& step : p.steps()) {
    if (step[0] == "html" && step[1] == "libraryList") cards = idsIn(step[2]);
    if (step[0] == "remove") std::erase(cards, cv::textOf(step[1]));
    if (step[0] != "insert") continue;
    const std::vector<std::string> added = idsIn(step[3]);
    auto at = step[2] == "beforeend" ? cards.end() : std::find(cards.begin(), cards.end(), cv::textOf(step[1]));
    cards.insert(at, added.begin(), added.end());
  }
  return cards;
}

// The markup of the cards a patch sends, whole or inserted.
std::string sentCards(const cv::Patch& p) {
  std::string out = p.find("html", "libraryList");
  for (const Json& step : p.steps()) {
    if (step[0] == "insert") out += cv::textOf(step[3]);
  }
  return out;
}

Json form(const std::string& search = "", const std::string& category = "all", const std::string& destination = "all") {
  return {{"libSearch", search}, {"libCategory", category}, {"libRelevance", destination}};
}

cv::Patch tick(Core& c, const std::string& id, bool on = true) {
  return c.run("toggleLibrarySelection", form(), {{"id", id}, {"checked", on}});
}

TEST(LibraryPanel, OpeningThePanelDrawsTheFiltersChipsListStatusAndEditor) {
  Core c;
  const cv::Patch start = c.run("startup");
  EXPECT_EQ(start.find("html", "libraryList"), "");  // the page opens on the profile panel
  const std::string jobId = c.state()["jobs"][0]["id"];
  EXPECT_EQ(start.find("value", "libraryJobId"), jobId);  // the first post is preselected
  const cv::Patch p = c.show("library");
  EXPECT_EQ(count(p.find("html", "libraryList"), "<article class=\"lib-card"), 17u);
  EXPECT_EQ(shownCards(p).size(), 17u);
  EXPECT_FALSE(showsEmptyText(p));
  EXPECT_EQ(count(p.find("html", "libCategory"), "<option"), 8u);  // "Toate categoriile" and seven
  EXPECT_EQ(p.find("value", "libCategory"), "all");
  const std::string chips = p.find("html", "librarySuggestions");
  EXPECT_TRUE(has(chips, "data-op=\"applyLibrarySuggestion\" data-term=\"evaluare\">evaluare</button>"));
  EXPECT_LE(count(chips, "<button"), 20u);
  EXPECT_EQ(p.find("text", "libraryCount"), "0");
  EXPECT_TRUE(has(p.find("html", "librarySelectionStatus"),
                  "Nicio activitate bifată. Selecțiile rămân păstrate când schimbați căutarea."));
  EXPECT_EQ(p.find("html", "selectedActivities"), "<p class=\"empty\">Nu ați inclus încă activități.</p>");
  // A card: its category, at most three destinations, its source, the box.
  const std::string list = p.find("html", "libraryList");
  EXPECT_TRUE(has(list, "<span class=\"tag\">Activitate didactică</span><span class=\"tag\">CV general</span>"
                        "<span class=\"tag\">Gradație</span><span class=\"tag\">Mobilitate</span>"
                        "<span class=\"tag source\">Legea nr. 198/2023; metodologia gradației de merit</span>"));
  EXPECT_TRUE(has(list, "data-op=\"toggleLibrarySelection\" data-id=\"lib_custom\"> Selectez această activitate"));
  // Its box is named after the activity it selects.
  EXPECT_TRUE(has(list, "<input type=\"checkbox\" aria-label=\"Selectez această activitate: Activitate / "
                        "responsabilitate proprie\" data-op=\"toggleLibrarySelection\" data-id=\"lib_custom\">"));
}

TEST(LibraryPanel, TenTicksShowTheCountEightTokensAndTheRest) {
  Core c;
  c.run("startup");
  const auto& items = cv::libraryData();
  cv::Patch last;
  for (size_t i = 0; i < 10; ++i) last = tick(c, items[i].id);
  // Ticking changes the card's highlight and the status, never the list (its scroll stays).
  EXPECT_EQ(last.find("html", "libraryList"), "");
  EXPECT_EQ(last.steps()[0].dump(), R"(["class",".lib-card[data-card=\"lib_volunteer\"]","on",true])");
  EXPECT_EQ(last.find("text", "libraryCount"), "10");
  const std::string status = last.find("html", "librarySelectionStatus");
  EXPECT_TRUE(status.starts_with("<strong>10</strong> selecții păstrate:"));
  EXPECT_EQ(count(status, "data-op=\"removeLibrarySelection\""), 8u);
  EXPECT_TRUE(has(status, "title=\"Elimină selecția\">×</button>"));
  EXPECT_TRUE(has(status, "aria-label=\"Elimină selecția: Monitorizarea progresului elevilor\""));
  EXPECT_TRUE(has(status, ">Monitorizarea progresului elevilor<"));
  EXPECT_FALSE(has(status, ">Proiect educațional<"));  // the ninth and the tenth
  EXPECT_FALSE(has(status, ">Voluntariat și implicare comunitară<"));
  EXPECT_TRUE(has(status, "+ 2 altele"));
  EXPECT_TRUE(c.core->persistence().savePending());
  // Unticking and ticking again moves an id to the end; ticking it twice does not.
  tick(c, items[0].id, false);
  tick(c, items[0].id);
  tick(c, items[0].id);
  const Json& ticks = c.state()["librarySelections"];
  EXPECT_EQ(ticks.size(), 10u);
  EXPECT_EQ(ticks.items().begin().key(), items[1].id);
  // The "×" of a token removes the tick and redraws the list.
  const cv::Patch removed = c.run("removeLibrarySelection", form(), {{"id", items[1].id}});
  EXPECT_FALSE(has(removed.find("html", "libraryList"), "data-id=\"" + items[1].id + "\" checked"));
  EXPECT_TRUE(has(removed.find("html", "libraryList"), "data-id=\"" + items[2].id + "\" checked"));
  EXPECT_EQ(removed.find("text", "libraryCount"), "9");
}

TEST(LibraryPanel, BulkAdditionSkipsTheSamePostAndPeriodAndEmptiesTheTicks) {
  Core c;
  c.run("startup");
  c.show("library");
  const std::string post = c.state()["jobs"][0]["id"];
  Json fields = form();
  fields["libraryJobId"] = post;
  fields["libraryPeriod"] = "2022–2026 ";
  const Json refused = c.run("addSelectedLibraryActivities", fields).steps();
  EXPECT_NE(std::find(refused.begin(), refused.end(),
                      Json::array({"toast", "Bifați cel puțin o activitate din bibliotecă.", Json::array(), "error"})),
            refused.end());

  tick(c, "lib_training");
  tick(c, "lib_mentor");
  cv::Patch p = c.run("addSelectedLibraryActivities", fields);
  EXPECT_EQ(p.find("toast", ""), "2 activități au fost adăugate în CV.");
  ASSERT_EQ(c.state()["activities"].size(), 2u);
  const Json& a = c.state()["activities"][0];
  EXPECT_EQ(a["libraryId"], "lib_training");
  EXPECT_EQ(a["title"], "Formare continuă");
  EXPECT_EQ(a["groupTitle"], "Formare și mentorat");
  EXPECT_EQ(a["jobId"], post);
  EXPECT_EQ(a["period"], "2022–2026 ");  // as typed
  EXPECT_EQ(a["tags"], Json::array({"general", "merit", "mobility", "director", "inspector", "teaching_job"}));
  EXPECT_EQ(a["source"], "Legea nr. 198/2023");
  EXPECT_EQ(a["origin"], "library");
  EXPECT_EQ(a["generatedKey"], "");
  EXPECT_TRUE(c.state()["librarySelections"].empty());
  EXPECT_EQ(c.state()["libraryBuilder"]["period"], "2022–2026 ");
  // The editor and the list are redrawn; the post card when its panel opens.
  EXPECT_EQ(count(p.find("html", "selectedActivities"), "class=\"sel-act\""), 2u);
  EXPECT_FALSE(has(p.find("html", "libraryList"), " checked"));
  EXPECT_TRUE(has(c.show("experience").find("html", "jobsList"), "Formare și mentorat"));
  c.show("library");

  // The same item, post and period again: nothing added, even after its text was edited.
  c.run("updateActivity", {}, {{"id", a["id"]}, {"field", "text"}, {"value", "Alt text."}});
  tick(c, "lib_training");
  EXPECT_EQ(c.run("addSelectedLibraryActivities", fields).find("toast", ""), "0 activități au fost adăugate în CV.");
  EXPECT_TRUE(c.state()["librarySelections"].empty());
  // Another period: added again. No post: an empty jobId.
  tick(c, "lib_training");
  fields["libraryPeriod"] = "2020–2022";
  c.run("addSelectedLibraryActivities", fields);
  tick(c, "lib_training");
  fields["libraryJobId"] = "";
  c.run("addSelectedLibraryActivities", fields);
  ASSERT_EQ(c.state()["activities"].size(), 4u);
  EXPECT_EQ(c.state()["activities"][2]["period"], "2020–2022");
  EXPECT_EQ(c.state()["activities"][3]["jobId"], "");
}

TEST(LibraryPanel, TicksSurviveSearchesAndSelectVisibleAddsToThem) {
  Core c;
  c.run("startup");
  tick(c, "lib_volunteer");
  const cv::Patch searched = c.run("librarySearch", form("examene"));
  // A search draws no card: it hides them all, then shows those that pass.
  EXPECT_EQ(searched.find("html", "libraryList"), "");
  EXPECT_EQ(searched.steps()[0].dump(), R"(["class","[id=\"libraryList\"] > *","off",true])");
  EXPECT_EQ(shownCards(searched), (std::vector<std::string>{"lib_exam_prep", "lib_contest_results"}));
  EXPECT_FALSE(showsEmptyText(searched));
  EXPECT_EQ(searched.find("html", "librarySelectionStatus"), "");  // the ticks did not change
  const cv::Patch p = c.run("selectVisibleLibrary", form("examene"));
  EXPECT_EQ(p.find("toast", ""), "Rezultatele afișate au fost bifate. Puteți schimba căutarea și continua selecția.");
  EXPECT_EQ(c.state()["librarySelections"].dump(), R"({"lib_volunteer":true,"lib_exam_prep":true,"lib_contest_results":true})");
  EXPECT_EQ(count(p.find("html", "libraryList"), " checked"), 3u);
  EXPECT_EQ(shownCards(p), (std::vector<std::string>{"lib_exam_prep", "lib_contest_results"}));
  EXPECT_TRUE(has(p.find("html", "librarySelectionStatus"), ">Voluntariat și implicare comunitară<"));
  const cv::Patch none = c.run("librarySearch", form("", "Management și calitate", "mobility"));
  EXPECT_TRUE(shownCards(none).empty());
  EXPECT_TRUE(showsEmptyText(none));
  const cv::Patch redrawn = c.run("removeLibrarySelection", form("", "Management și calitate", "mobility"), {{"id", "lib_volunteer"}});
  EXPECT_TRUE(shownCards(redrawn).empty());
  // Only the unticked card is sent again, in its place, hidden like every card.
  EXPECT_EQ(redrawn.find("html", "libraryList"), "");
  EXPECT_TRUE(has(redrawn.dump(), R"(["remove","libcard-lib_volunteer"])"));
  EXPECT_EQ(count(redrawn.dump(), "<article"), 1u);
  EXPECT_TRUE(showsEmptyText(redrawn));
  const cv::Patch cleared = c.run("clearLibrarySelection", form());
  EXPECT_EQ(cleared.find("toast", ""), "Selecțiile din bibliotecă au fost șterse.");
  EXPECT_TRUE(c.state()["librarySelections"].empty());
}

TEST(LibraryPanel, AChipSearchesSelectsTheFieldAndClearingEmptiesIt) {
  Core c;
  c.run("startup");
  const cv::Patch chip = c.run("applyLibrarySuggestion", form("formare"), {{"term", "mentorat"}});
  EXPECT_EQ(chip.find("value", "libSearch"), "mentorat");
  EXPECT_EQ(shownCards(chip), (std::vector<std::string>{"lib_training", "lib_methodical", "lib_mentor"}));
  EXPECT_EQ(chip.steps().back().dump(), R"(["select","libSearch"])");
  const cv::Patch cleared = c.run("clearLibrarySearch", form("mentorat", "Curriculum"));
  EXPECT_EQ(cleared.find("value", "libSearch"), "");
  EXPECT_EQ(shownCards(cleared), (std::vector<std::string>{"lib_optional", "lib_school_offer"}));  // the category stays
  EXPECT_EQ(cleared.steps().back().dump(), R"(["focus","libSearch"])");
}

TEST(LibraryPanel, AChangeOfProfileReplacesItsRowsAndTheFilterFallsBack) {
  Core c;
  c.run("startup");
  const std::vector<std::string> before = cardsAfter({}, c.show("library"));
  ASSERT_EQ(before.size(), 17u);
  const cv::Patch changed = c.run("teachingProfileChanged", {{"teachingProfile", "primary"}, {"libCategory", "all"}});
  EXPECT_TRUE(has(changed.find("html", "libCategory"), ">Specific profilului didactic</option>"));
  EXPECT_TRUE(has(sentCards(changed), "<article class=\"lib-card profile\""));
  EXPECT_TRUE(has(sentCards(changed), "Recomandat profilului activ"));
  const std::vector<std::string> primary = cardsAfter(before, changed);
  EXPECT_EQ(primary.size(), cv::currentLibraryData(c.profile()).size());
  const std::string profileItem = cv::currentLibraryData(c.profile()).front().id;
  tick(c, profileItem);
  Json fields = form("", "Specific profilului didactic");
  fields["teachingProfile"] = "subject_teacher";
  fields["discipline"] = "";
  const cv::Patch back = c.run("teachingProfileChanged", fields);
  EXPECT_FALSE(has(back.find("html", "libCategory"), "Specific"));
  EXPECT_EQ(back.find("value", "libCategory"), "all");
  EXPECT_EQ(cardsAfter(primary, back), before);
  // The tick left behind still counts but has no token; the next addition drops it.
  const std::string status = back.find("html", "librarySelectionStatus");
  EXPECT_TRUE(status.starts_with("<strong>1</strong> selecții păstrate:"));
  EXPECT_FALSE(has(status, "removeLibrarySelection"));
  EXPECT_EQ(c.run("addSelectedLibraryActivities", form()).find("toast", ""), "0 activități au fost adăugate în CV.");
  EXPECT_TRUE(c.state()["librarySelections"].empty());
}

TEST(LibraryPanel, TheEditorListsEveryActivityWithItsOriginAndEscapesItsTexts) {
  Core c;
  c.run("startup");
  c.show("library");
  const std::string post = c.state()["jobs"][0]["id"];
  c.run("toggleJobRole", {}, {{"id", post}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  Json& activities = c.state()["activities"];
  activities.push_back({{"id", "x1"}, {"title", "<b>T</b>"}, {"groupTitle", ""}, {"text", "</textarea><i>"}, {"origin", "custom-role"}});
  activities.push_back({{"id", "x2"}, {"text", ""}, {"origin", "criteria"}, {"source", "Criteriu bifat"}});
  activities.push_back({{"id", "x3"}, {"origin", "something"}, {"jobId", post}});
  activities.push_back(7);  // a record of another shape is skipped
  const std::string editor = c.run("deleteActivity", {}, {{"id", "none"}}).find("html", "selectedActivities");
  EXPECT_EQ(editor, "");  // nothing deleted, nothing redrawn
  const cv::Patch moved = c.run("addCustomActivity", {}, {{"id", post}});
  const std::string html = moved.find("html", "selectedActivities");
  EXPECT_EQ(count(html, "class=\"sel-act\""), 14u);  // 10 homeroom, 3 added by hand, 1 custom
  EXPECT_TRUE(has(html, "<strong>Profesor diriginte</strong><span class=\"origin-badge\">generat din rol</span>"));
  EXPECT_TRUE(has(html, "<strong>&lt;b&gt;T&lt;/b&gt;</strong><span class=\"origin-badge\">rol personalizat</span>"));
  EXPECT_TRUE(has(html, "<strong>Activitate</strong><span class=\"origin-badge\">generat din criteriu</span>"));
  // An entry is a group named by its heading; its "×" says which activity it deletes.
  EXPECT_TRUE(has(html, "<div class=\"sel-act\" role=\"group\" id=\"selact-x1\" aria-label=\"&lt;b&gt;T&lt;/b&gt;\">"));
  EXPECT_TRUE(has(html, "data-id=\"x1\" aria-label=\"Șterge activitatea &lt;b&gt;T&lt;/b&gt;\">×</button>"));
  EXPECT_TRUE(has(html, "<span class=\"origin-badge\">manual</span>"));
  EXPECT_TRUE(has(html, "&lt;/textarea&gt;&lt;i&gt;</textarea>"));
  EXPECT_TRUE(has(html, "<div class=\"sel-act-source\">Formulare personalizată</div>"));
  EXPECT_TRUE(has(html, "<div class=\"sel-act-source\">Criteriu bifat</div>"));
  EXPECT_TRUE(has(html, "id=\"selact-x3-period\" data-op=\"updateActivity\" data-view=\"library\" data-id=\"x3\" "
                        "data-field=\"period\" spellcheck=\"false\" aria-label=\"Perioadă\" placeholder=\"Perioadă\" value=\"\">"));
  EXPECT_TRUE(has(html, "<option value=\"" + post + "\" selected>Profesor – instituție necompletată</option>"));
  // Each entry's choice holds its own post, or "no post"; the list's posts are drawn once.
  EXPECT_EQ(count(html, "<template id=\"selPostOptions\">"), 1u);
  EXPECT_EQ(count(html, "data-options=\"selPostOptions\""), 14u);
  EXPECT_EQ(count(html, "<option"), 14u + 2u);
  EXPECT_TRUE(has(html, "data-id=\"x1\" data-options=\"selPostOptions\"><option value=\"\" selected>Fără asociere"));
  // The period is not prose; the title and the text are spell-checked.
  EXPECT_FALSE(has(tagWithId(html, "selact-x3-title"), "spellcheck"));
  EXPECT_FALSE(has(tagWithId(html, "selact-x3-text"), "spellcheck"));
}

TEST(LibraryPanel, EditingAnActivitysPostInTheEditorMovesItBetweenPostCards) {
  Core c;
  c.run("startup");
  c.run("addJob");
  const std::string a = c.state()["jobs"][0]["id"], b = c.state()["jobs"][1]["id"];
  c.run("addCustomActivity", {}, {{"id", a}});
  const std::string act = c.state()["activities"][0]["id"];
  // Moved from the editor: the post cards show it under the other post when their panel opens.
  c.show("library");
  const cv::Patch p = c.run("updateActivity", {}, {{"id", act}, {"field", "jobId"}, {"value", b}, {"view", "library"}});
  EXPECT_EQ(c.state()["activities"][0]["jobId"], b);
  EXPECT_EQ(p.find("html", "selectedActivities"), "");  // the entry being edited stays
  EXPECT_EQ(p.find("html", "job-" + a + "-activities"), "");
  const std::string cards = c.show("experience").find("html", "jobsList");
  EXPECT_LT(cards.find("id=\"job-" + b + "\""), cards.find("id=\"jobact-" + act + "\""));
  // Moved back from a post card's panel: its entry leaves one list and joins the other.
  c.run("updateActivity", {}, {{"id", act}, {"field", "jobId"}, {"value", a}, {"view", "library"}});
  // Typing in a post's function renames it in the editor's selectors when that panel opens.
  const cv::Patch renamed = c.run("updateJob", form(), {{"id", b}, {"field", "institution"}, {"value", "Școala \"B\""}});
  EXPECT_EQ(renamed.find("html", "selectedActivities"), "");
  EXPECT_TRUE(has(c.show("library").find("html", "selectedActivities"),
                  "<option value=\"" + b + "\">Profesor – Școala &quot;B&quot;</option>"));
}

}  // namespace

// Operations of the frame run through the core as the view dispatches them.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <functional>
#include <set>

#include "core_fixture.h"
#include "panels/static_fields.h"
#include "state/cv_state.h"
#include "state/persistence.h"
#include "state/store.h"

TEST(DocumentOps, StartupOnAnEmptyStoreDrawsTheFormAndAddsTheFirstPost) {
  Core c;
  const cv::Patch p = c.run("startup");
  EXPECT_EQ(c.core->state()["jobs"].size(), 1u);
  EXPECT_EQ(c.core->state()["roleBuilder"]["jobId"], c.core->state()["jobs"][0]["id"]);
  EXPECT_EQ(p.find("value", "nationality"), "Română");
  EXPECT_EQ(p.find("value", "teachingProfile"), "subject_teacher");
  EXPECT_EQ(sheetChanges(p), "");  // the profile panel is shown, the sheet is drawn when opened
  EXPECT_TRUE(c.core->persistence().savePending());
  EXPECT_EQ(p.find("toast", ""), "");
}

// Whether a patch has a step that sets something of the element `id`.
bool touches(const Json& steps, const std::string& id) {
  return std::any_of(steps.begin(), steps.end(), [&](const Json& s) { return s.size() > 1 && s[1] == id; });
}

TEST(DocumentOps, APageServedDrawnIsAnsweredOnlyWhatItsMarkupCannotHoldUntilSomethingIsPushed) {
  Core c;
  // An older layout's document: the start-up tells of the take-over, which no markup holds.
  c.core->store().put(cv::OLD_STORAGE_KEY, R"({"profile":{"fullName":"Ana Pop"}})");
  const std::string page = c.core->startPage(R"(<input id="fullName"><p id="storeNotice"></p>)");
  EXPECT_EQ(page, R"(<input id="fullName" value="Ana Pop"><p id="storeNotice" hidden=""></p>)");
  const Json first = Json::parse(c.core->dispatch("startup", "{}"));
  EXPECT_EQ(first[0], Json::array({"toast", "Datele din versiunea anterioară au fost preluate."}));
  EXPECT_FALSE(touches(first, "fullName"));
  EXPECT_FALSE(touches(first, "storeNotice"));
  // Asked again, the start-up draws everything.
  EXPECT_TRUE(touches(Json::parse(c.core->dispatch("startup", "{}")), "fullName"));

  // A page served again, then a notice pushed before its channel opened: that notice is lost to
  // it, so its start-up draws the whole page.
  c.core->startPage(R"(<input id="fullName">)");
  c.core->push([](cv::OpContext& ctx) { ctx.patch.toast("x"); });
  EXPECT_TRUE(touches(Json::parse(c.core->dispatch("startup", "{}")), "fullName"));
}

TEST(DocumentOps, APanelServedLaterComesFilledFirstInTheStartupsAnswerAndWithEveryRedraw) {
  Core c;
  c.core->store().put(cv::OLD_STORAGE_KEY, R"({"profile":{"fullName":"Ana Pop"}})");
  const std::string markup = R"(<p id="storeNotice"></p><section id="later" data-deferred><input id="fullName"></section>)";
  EXPECT_EQ(c.core->startPage(markup), R"(<p id="storeNotice" hidden=""></p><section id="later" data-deferred></section>)");
  const Json later = Json::array({"html", "later", R"(<input id="fullName" value="Ana Pop">)"});
  const Json first = Json::parse(c.core->dispatch("startup", "{}"));
  EXPECT_EQ(first[0], later);
  EXPECT_EQ(first[1][0], "toast");
  EXPECT_FALSE(touches(Json(first.begin() + 1, first.end()), "fullName"));
  // Drawn again (a push before the channel, or asked again), the panel comes filled as served.
  c.core->push([](cv::OpContext& ctx) { ctx.patch.toast("x"); });
  const Json again = Json::parse(c.core->dispatch("startup", "{}"));
  EXPECT_EQ(again[0], later);
  EXPECT_TRUE(touches(again, "storeNotice"));
}

namespace {
// The document's sheet in parts, as the preview panel draws it.
cv::PreviewParts panelSheet(Core& c) {
  return cv::renderPreviewParts(cv::europassData(c.state()), {.picturesInSight = true, .titleId = "cvTitle", .blocks = true, .sources = true});
}
}  // namespace

TEST(DocumentOps, TheSheetIsDrawnWhenShownAndRedrawnOnlyWhenItChanges) {
  Core c;
  c.run("startup");
  EXPECT_EQ(sheetChanges(c.run("profileFieldInput", {{"fullName", "Ana"}})), "");
  // The first opening draws the whole sheet.
  const cv::Patch opened = c.run("navigate", {}, {{"panel", "preview"}});
  EXPECT_EQ(opened.find("html", "cvPaper"), cv::joinPreviewParts(panelSheet(c), "cvEuro"));
  EXPECT_NE(opened.find("html", "cvPaper").find("Ana"), std::string::npos);
  EXPECT_EQ(opened.find("text", "cvTitle"), "Curriculum vitae");
  // The page keeps it: opening again without a change sends nothing.
  EXPECT_EQ(sheetChanges(c.run("navigate", {}, {{"panel", "preview"}})), "");
  // The document title is the heading beside the logo: only its text changes.
  const cv::Patch titled = c.run("profileFieldInput", {{"documentTitle", "Alt titlu"}});
  ASSERT_EQ(stepsBesideHistory(titled).size(), 1u);
  EXPECT_EQ(titled.find("text", "cvTitle"), "Alt titlu");
  // The compact setting is the sheet's class, sent when it changes.
  const cv::Patch compact = c.run("targetChanged", {{"compactMode", true}});
  EXPECT_NE(compact.dump().find(R"(["class","#cvEuro","compact",true])"), std::string::npos);
  EXPECT_EQ(sheetChanges(compact), "");
  EXPECT_EQ(c.run("profileFieldInput", {{"compactMode", true}}).dump().find("compact"), std::string::npos);
  EXPECT_NE(c.run("targetChanged", {{"compactMode", false}}).dump().find(R"(["class","#cvEuro","compact",false])"),
            std::string::npos);
  // A new page gets the wrapper with its class.
  c.run("targetChanged", {{"compactMode", true}});
  c.run("startup");
  EXPECT_NE(c.show("preview").find("html", "cvPaper").find("<div class=\"euro compact\" id=\"cvEuro\">"),
            std::string::npos);
  // A change replaces only the row it touches.
  const cv::Patch renamed = c.run("profileFieldInput", {{"fullName", "Ion"}});
  const Json renamedSteps = stepsBesideHistory(renamed);
  ASSERT_EQ(renamedSteps.size(), 1u);
  EXPECT_EQ(renamedSteps[0][0], "splice");
  EXPECT_EQ(renamedSteps[0][1], "cvEuro");
  EXPECT_EQ(renamedSteps[0][3], 1);
  EXPECT_NE(sheetChanges(renamed).find("Ion"), std::string::npos);
  EXPECT_EQ(sheetChanges(renamed).find("Profesor"), std::string::npos);
  // Hidden, the sheet waits; opened, it gets what changed meanwhile.
  c.run("navigate", {}, {{"panel", "profile"}});
  EXPECT_EQ(sheetChanges(c.run("profileFieldInput", {{"fullName", "Dan"}})), "");
  EXPECT_NE(sheetChanges(c.run("navigate", {}, {{"panel", "preview"}})).find("Dan"), std::string::npos);
  // A new page has an empty sheet: its first opening draws it whole again.
  c.run("startup");
  EXPECT_NE(c.run("navigate", {}, {{"panel", "preview"}}).find("html", "cvPaper").find("Dan"), std::string::npos);
}

// Typing the title beside the sheet changes its heading's text alone; whatever else an operation
// changed, or the sheet missed while hidden, still reaches the sheet.
TEST(DocumentOps, ATitleChangeSendsItsTextAloneButNeverHidesAnotherChange) {
  Core c;
  c.run("startup");
  const std::string post = c.state()["jobs"][0]["id"].get<std::string>();
  c.show("preview");
  struct Case {
    const char* what;
    std::function<cv::Patch()> act;
    const char* title;
    const char* sheetShows;  // nullptr: the sheet's rows are not sent
  };
  const Case cases[] = {
      {"the title alone", [&] { return c.run("profileFieldInput", {{"documentTitle", "Titlu unu"}}); }, "Titlu unu",
       nullptr},
      {"the title and a name read back together",
       [&] { return c.run("profileFieldInput", {{"documentTitle", "Titlu doi"}, {"fullName", "Ana Pop"}}); },
       "Titlu doi", "Ana Pop"},
      {"the title read back by an operation that changes a post",
       [&] {
         return c.run("updateJob", {{"documentTitle", "Titlu trei"}},
                      {{"id", post}, {"field", "institution"}, {"value", "Liceul Nou"}});
       },
       "Titlu trei", "Liceul Nou"},
      {"a name changed while the sheet was hidden, then the title read back as it opens",
       [&] {
         c.show("profile");
         c.run("profileFieldInput", {{"fullName", "Dan Ionescu"}});
         return c.run("navigate", {{"documentTitle", "Titlu patru"}}, {{"panel", "preview"}});
       },
       "Titlu patru", "Dan Ionescu"},
      {"the title typed back by undo", [&] { return c.run("undo"); }, nullptr, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const cv::Patch p = k.act();
    if (k.title) EXPECT_EQ(p.find("text", "cvTitle"), k.title);
    if (k.sheetShows) {
      EXPECT_NE(sheetChanges(p).find(k.sheetShows), std::string::npos);
    } else if (k.title) {
      EXPECT_EQ(stepsBesideHistory(p).size(), 1u) << p.dump();
    }
    // Whatever the road, the rows the page holds are the document's: bringing them there sends nothing.
    std::vector<cv::ListItem> rows;
    for (std::string& row : panelSheet(c).rows) rows.push_back({{}, std::move(row)});
    cv::Patch probe;
    c.core->lists().show(probe, "cvEuro", rows);
    EXPECT_TRUE(probe.empty()) << probe.dump();
  }
}

// The read-back answers the controls whose values changed the document, and a derived text with them.
TEST(DocumentOps, TheReadBackNamesTheControlsThatChangedTheDocument) {
  Json state = cv::emptyState();
  state["profile"]["fullName"] = "Ana";
  using Ids = std::vector<std::string_view>;
  EXPECT_EQ(cv::readStaticFields(state, {{"fullName", "Ana"}, {"documentTitle", "Curriculum vitae"}}), Ids{});
  EXPECT_EQ(cv::readStaticFields(state, {{"fullName", "Ana"}, {"documentTitle", "Alt"}, {"compactMode", true}}),
            (Ids{"documentTitle", "compactMode"}));
  EXPECT_EQ(cv::readStaticFields(state, {{"digitalSkillsOther", "Scratch"}}), (Ids{"digitalSkillsOther", "digitalSkills"}));
  EXPECT_EQ(cv::readStaticFields(state, Json::array()), Ids{});
}

TEST(DocumentOps, ExplicitSaveReportsSuccessAndFailure) {
  Core c;
  c.run("startup");
  EXPECT_EQ(c.run("saveState", {{"fullName", "Ana"}}).find("toast", ""), "Datele au fost salvate local.");
  EXPECT_NE(c.core->store().get(cv::STORAGE_KEY)->find("\"Ana\""), std::string::npos);
  c.core->store().close();  // the store refuses every write from now on
  EXPECT_EQ(c.run("saveState", {{"fullName", "Ion"}}).find("toast", ""),
            "Textul a fost păstrat în sesiune; spațiul local este insuficient pentru salvare completă.");
  EXPECT_EQ(c.profile()["fullName"], "Ion");  // the document stays in memory
}

TEST(DocumentOps, NewFileEmptiesTheDocumentAndTheStoredKey) {
  Core c;
  c.run("startup");
  c.run("saveState", {{"fullName", "Ana"}, {"discipline", "Istorie"}});
  const std::string oldJob = c.core->state()["jobs"][0]["id"];
  const cv::Patch p = c.run("resetAll");
  EXPECT_EQ(p.find("toast", ""), "A fost creat un dosar nou.");
  EXPECT_EQ(p.find("value", "fullName"), "");
  EXPECT_EQ(c.profile()["discipline"], "");
  ASSERT_EQ(c.core->state()["jobs"].size(), 1u);
  EXPECT_NE(c.core->state()["jobs"][0]["id"], oldJob);
  EXPECT_FALSE(c.core->store().get(cv::STORAGE_KEY));
  EXPECT_TRUE(c.core->persistence().savePending());
}

TEST(DocumentOps, NavigationShowsOnePanelWithItsHeading) {
  Core c;
  c.run("startup");
  const cv::Patch p = c.run("navigate", {{"fullName", "Ana"}}, {{"panel", "preview"}});
  EXPECT_EQ(p.find("text", "pageTitle"), "Previzualizare CV");
  EXPECT_EQ(p.find("text", "pageSub"), "Verificați conținutul și exportați documentul.");
  EXPECT_NE(sheetChanges(p).find("Ana"), std::string::npos);  // read back, then rendered
  int shown = 0;
  for (const Json& step : p.steps()) {
    if (step[0] == "class" && step[3] == true) ++shown;
  }
  EXPECT_EQ(shown, 2);  // its button and its section
  // Its navigation entry alone is the current one.
  std::vector<Json> current;
  for (const Json& step : p.steps()) {
    if (step[0] == "attr" && step[2] == "aria-current") current.push_back(step);
  }
  ASSERT_EQ(current.size(), 6u);
  for (const Json& step : current) EXPECT_EQ(step[3], step[1] == "nav-preview" ? Json("page") : Json(nullptr));
  EXPECT_TRUE(c.run("navigate", {}, {{"panel", "nowhere"}}).empty());
}

TEST(DocumentOps, DisciplineTypedLetterByLetterKeepsTheAutomaticTitle) {
  Core c;
  c.run("startup");
  std::string typed;
  for (const char* letter : {"M", "a", "t", "e", "m", "a", "t", "i", "c", "ă"}) {
    typed += letter;
    c.run("disciplineInput", {{"discipline", typed}, {"professionalTitle", c.profile()["professionalTitle"]}});
  }
  EXPECT_EQ(c.profile()["professionalTitle"], "Profesor de matematică");
  c.run("disciplineInput", {{"discipline", "Fizică"}, {"professionalTitle", "Profesor metodist"}});
  EXPECT_EQ(c.profile()["professionalTitle"], "Profesor metodist");
}

TEST(DocumentOps, ChangingTheTeachingProfileAdaptsDisciplineTitleAndSummary) {
  Core c;
  c.run("startup");
  const cv::Patch p = c.run("teachingProfileChanged", {{"teachingProfile", "counselor"}, {"discipline", "Matematică"}});
  EXPECT_EQ(p.find("value", "discipline"), "Consiliere școlară");
  EXPECT_EQ(p.find("value", "professionalTitle"), "Profesor consilier școlar");
  EXPECT_EQ(p.find("toast", ""), "Profilul didactic a fost schimbat; formulările automate au fost adaptate.");
  EXPECT_EQ(c.profile()["summary"], p.find("value", "summary"));
  EXPECT_EQ(c.profile()["summary"].get<std::string>().rfind("Profesor consilier școlar specializat", 0), 0u);
}

TEST(DocumentOps, UnknownOperationsAndBadPayloadsChangeNothing) {
  Core c;
  c.run("startup");
  const Json before = c.core->state();
  EXPECT_EQ(c.core->dispatch("noSuchOperation", "{}"), "[]");
  EXPECT_EQ(c.core->dispatch("profileFieldInput", "not json"), c.core->dispatch("profileFieldInput", "{}"));
  EXPECT_EQ(c.core->state(), before);
}

TEST(DocumentOps, RecordsOfAnyShapeAreDrawnWithoutFailing) {
  Core c;
  c.core->store().put(cv::STORAGE_KEY, R"({"profile":{"fullName":7,"targetCv":null,"teachingProfile":["x"]},
      "jobs":[5,"text",null,{"id":3,"current":"yes","roles":[1]},{"id":"j","role":"Profesor","start":"2019","end":7}],
      "activities":[null,{"jobId":"j","tags":"merit","text":9,"groupTitle":{}},{"jobId":"j","text":"Predare."}],
      "education":[1,{"start":"x"}],"achievements":"none","attachments":[{"includeInCv":"no","type":5},7],
      "generatedCriteria":[{"text":null},"s"],"settings":{"includeCriteria":"yes"},"roleBuilder":{"jobId":4}})");
  c.run("startup");
  EXPECT_NE(sheetChanges(c.run("navigate", {}, {{"panel", "preview"}})).find("Predare."), std::string::npos);
  // Each operation runs to its end: the sheet shows the name it read back.
  int n = 0;
  for (const char* op : {"profileFieldInput", "disciplineInput", "teachingProfileChanged", "targetChanged",
                         "autoTitle", "autoSummary"}) {
    const std::string name = "Nume " + std::to_string(++n);
    EXPECT_NE(sheetChanges(c.run(op, {{"discipline", "Istorie"}, {"fullName", name}})).find(name),
              std::string::npos) << op;
  }
  EXPECT_EQ(c.run("saveState").find("toast", ""), "Datele au fost salvate local.");
}

// The program opens the store and reads the document on a thread of its own while the web engine
// starts; what that finds is what opening the store on first use finds: the document, what the
// kept versions name, and a damaged file moved aside with its notice.
TEST(DocumentOps, TheStoreOpenedAheadFindsWhatOpeningItOnFirstUseFinds) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "opened ahead" : "opened on first use");
    Core c;
    c.run("startup");
    c.run("profileFieldInput", {{"fullName", "Ana Pop"}}, {{"sourceId", "fullName"}});
    ASSERT_TRUE(c.core->store().putVersion({0, QDateTime::currentSecsSinceEpoch(), "editare", "[\"anexa-1\"]"},
                                           qCompress("{}").toStdString()));
    const auto startAgain = [&] {
      c.core = std::make_unique<cv::AppCore>(c.dir.path().toStdString(), cv::appTables());
      if (ahead) c.core->readDocumentAhead();
      return c.run("startup");
    };
    c.core->flush();
    c.core.reset();
    startAgain();
    EXPECT_EQ(c.profile()["fullName"], "Ana Pop");
    EXPECT_EQ(c.core->versions().annexIds(), std::set<std::string>{"anexa-1"});
    EXPECT_TRUE(c.core->movedAsideStores().empty());

    c.core->flush();
    c.core.reset();
    QFile store(c.dir.filePath(cv::DOCUMENT_STORE_FILE));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(8192, 'x'));
    store.close();
    const cv::Patch started = startAgain();
    EXPECT_EQ(c.profile()["fullName"], "");
    EXPECT_FALSE(c.core->storeOpenResult().movedAside.empty());
    EXPECT_EQ(c.core->movedAsideStores().size(), 1u);
    EXPECT_NE(started.find("html", "storeNotice").find("deteriorat"), std::string::npos) << started.dump();
  }
}

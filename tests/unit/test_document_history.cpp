// Undo, redo and the versions kept across runs: the patches between documents, the steps the
// operations make, the bounds, and the annex bytes a step or a version still names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include "core_fixture.h"
#include "runtime/document_history.h"
#include "runtime/document_versions.h"
#include "state/cv_state.h"

using cv::Patch;

namespace {

void spinFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the event loop until the step in hand has ended (an operation's step ends once its answer
// has gone to the page).
void settle() { QCoreApplication::processEvents(); }

Patch type(Core& c, const char* field, const char* label, const std::string& value) {
  return c.run("profileFieldInput", {{field, value}}, {{"sourceId", field}, {"sourceLabel", label}});
}

// The tooltip a patch gives a button, empty when it gives none.
std::string titleOf(const Patch& p, const char* id) {
  for (const Json& s : p.steps()) {
    if (s[0] == "attr" && s[1] == id && s[2] == "title") return s[3];
  }
  return {};
}

}  // namespace

TEST(JsonDiff, TurnsOneDocumentIntoTheOtherKeyOrderIncluded) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    size_t ops;  // how many operations the patch holds: the change, not the document
  };
  const Case cases[] = {
      {"same", R"({"a":1,"b":[1,2]})", R"({"a":1,"b":[1,2]})", 0},
      {"a field typed", R"({"p":{"n":"An","e":"x"},"l":[1,2,3]})", R"({"p":{"n":"Ana","e":"x"},"l":[1,2,3]})", 1},
      {"a key added last", R"({"a":1})", R"({"a":1,"b":2})", 1},
      {"a key removed", R"({"a":1,"b":2,"c":3})", R"({"a":1,"c":3})", 1},
      {"a key added before others", R"({"a":1,"c":3})", R"({"b":2,"a":1,"c":3})", 1},
      {"keys reordered", R"({"r":{"x":1,"y":2}})", R"({"r":{"y":2,"x":1}})", 1},
      {"an item appended", R"({"l":[{"id":"1"}]})", R"({"l":[{"id":"1"},{"id":"2"}]})", 1},
      {"an item removed in the middle", R"({"l":[1,2,3,4]})", R"({"l":[1,3,4]})", 1},
      {"an item inserted first", R"({"l":[2,3]})", R"({"l":[1,2,3]})", 1},
      // A post's activities generated again: some go from the middle, new ones come at the end.
      {"items out of the middle, others in at the end", R"({"l":[1,2,3,4,5,6,7,8]})", R"({"l":[1,4,5,6,7,8,9,10]})", 4},
      {"items out and in at several places", R"({"l":[1,2,3,4,5,6]})", R"({"l":[0,1,3,4,6,7,8]})", 5},
      {"an item edited where another went", R"({"l":[{"id":"1","t":"a"},{"id":"2"},{"id":"3"}]})",
       R"({"l":[{"id":"1","t":"b"},{"id":"3"}]})", 2},
      {"a type changed", R"({"a":{"b":1}})", R"({"a":[1]})", 1},
      {"names with / and ~", R"({"a/b":{"c~d":1}})", R"({"a/b":{"c~d":2}})", 1},
      {"another root", R"([1,2])", R"({"a":1})", 1},
      {"everything emptied", R"({"jobs":[{"id":"j"}],"profile":{"fullName":"A"}})", R"({})", 2},
  };
  for (const Case& k : cases) {
    const Json from = Json::parse(k.from), to = Json::parse(k.to);
    const Json diff = cv::jsonDiff(from, to);
    EXPECT_EQ(diff.size(), k.ops) << k.name << ": " << diff.dump();
    // Exactly the other document, key order included.
    EXPECT_EQ(from.patch(diff).dump(), to.dump()) << k.name << ": " << diff.dump();
    EXPECT_EQ(to.patch(cv::jsonDiff(to, from)).dump(), from.dump()) << k.name;
  }
}

TEST(DocumentHistory, OperationsMakeStepsTypingInOneFieldMakesOne) {
  Core c;
  c.run("startup");
  settle();
  EXPECT_FALSE(c.core->history().canUndo());  // the first post of a new document is no step
  type(c, "fullName", "Nume complet", "A");
  type(c, "fullName", "Nume complet", "An");
  type(c, "fullName", "Nume complet", "Ana");
  const Patch other = type(c, "email", "E-mail", "a@b.ro");  // another field: a step of its own
  EXPECT_EQ(titleOf(other, "undoBtn"), "Anulează: scrierea în „E-mail” (Ctrl+Z)");
  // An operation that changes nothing makes no step.
  type(c, "email", "E-mail", "a@b.ro");
  settle();

  const Patch undone = c.run("undo");
  EXPECT_EQ(c.profile()["email"], "");
  EXPECT_EQ(c.profile()["fullName"], "Ana");
  EXPECT_EQ(undone.find("focus", ""), "email");  // typing: its field gets the focus back
  EXPECT_EQ(undone.find("value", "email"), "");
  EXPECT_EQ(titleOf(undone, "redoBtn"), "Refă: scrierea în „E-mail” (Ctrl+Y)");
  c.run("undo");
  EXPECT_EQ(c.profile()["fullName"], "");
  EXPECT_FALSE(c.core->history().canUndo());
  EXPECT_TRUE(stepsBesideHistory(c.run("undo")).empty());  // nothing left: nothing happens

  c.run("redo");
  EXPECT_EQ(c.profile()["fullName"], "Ana");
  EXPECT_EQ(c.profile()["email"], "");
  // A new change drops what could be redone.
  type(c, "phone", "Telefon", "07");
  settle();
  EXPECT_FALSE(c.core->history().canRedo());
  // The stored document follows.
  c.core->flush();
  EXPECT_EQ(c.core->persistence().load().state.value()["profile"]["fullName"], "Ana");
}

TEST(DocumentHistory, APauseEndsTheTypingStep) {
  Core c;
  c.run("startup");
  type(c, "fullName", "Nume complet", "Ana");
  spinFor(int(cv::TYPING_PAUSE.count()) + 300);
  type(c, "fullName", "Nume complet", "Ana Pop");
  c.run("undo");
  EXPECT_EQ(c.profile()["fullName"], "Ana");
}

TEST(DocumentHistory, UndoShowsThePanelOfTheStepAndTheTickAgain) {
  Core c;
  c.run("startup");
  c.show("experience");
  const std::string job = c.state()["jobs"][0]["id"];
  const Patch ticked = c.run("toggleJobRole", {}, {{"id", job}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  EXPECT_NE(titleOf(ticked, "undoBtn").find("Anulează: bifarea „"), std::string::npos);
  const size_t activities = c.state()["activities"].size();
  ASSERT_GT(activities, 0u);
  settle();
  c.show("profile");
  const Patch undone = c.run("undo");
  EXPECT_TRUE(c.state()["activities"].empty());
  EXPECT_NE(undone.dump().find(R"(["class","#panel-experience","active",true])"), std::string::npos);
  EXPECT_EQ(c.core->views().shown(), "experience");
  // The form's fields and hints show nothing the tick changed: none is written again.
  for (const char* control : {"fullName", "documentTitle", "profileAdaptationHint", "targetHint"}) {
    EXPECT_EQ(undone.dump().find(std::string("\"") + control + "\""), std::string::npos) << control;
  }
  c.run("redo");
  EXPECT_EQ(c.state()["activities"].size(), activities);
  // A setting taken back is written back into its field.
  c.run("profileFieldInput", {{"documentTitle", "CV didactic"}}, {{"sourceId", "documentTitle"}});
  settle();
  EXPECT_EQ(c.run("undo").find("value", "documentTitle"), "Curriculum vitae");
}

TEST(DocumentHistory, TextsTheStartUpComposesAreNoPartOfTheFirstStep) {
  Core c;
  c.run("startup");
  settle();
  // A stored document whose competence text no longer matches its ticked choices (written by
  // hand into a data file, or by an older version).
  c.state()["pedagogicalSkillsOther"] = "Mentorat";
  c.state()["pedagogicalSkills"] = "text vechi";
  c.restart();
  const std::string composed = c.state()["pedagogicalSkills"];
  ASSERT_EQ(composed, "Mentorat");
  c.show("experience");
  const std::string job = c.state()["jobs"][0]["id"];
  c.run("toggleJobRole", {}, {{"id", job}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", true}});
  settle();
  const Patch undone = c.run("undo");
  EXPECT_EQ(c.state()["pedagogicalSkills"], composed);
  // Only the tick is taken back: the competence blocks and the form are not drawn again.
  for (const char* id : {"pedagogicalSkillsCatalog", "languageRows", "pedagogicalSkills", "fullName"}) {
    EXPECT_EQ(undone.dump().find(std::string("\"") + id + "\""), std::string::npos) << id;
  }
  EXPECT_FALSE(c.core->history().canUndo());
}

TEST(DocumentHistory, BoundedInStepsAndInBytesOldestFirst) {
  ensureQtApp();
  Json doc = {{"n", 0}};
  cv::DocumentHistory history(doc, nullptr, {.steps = 5, .bytes = 1u << 20});
  const auto step = [&](auto change) {
    history.beforeOperation({});
    change();
    history.changed({"pas", "profile", ""}, {});
    history.endStep();
  };
  for (int i = 1; i <= 8; ++i) step([&] { doc["n"] = i; });
  int undone = 0;
  while (history.undo()) ++undone;
  EXPECT_EQ(undone, 5);
  EXPECT_EQ(doc["n"], 3);
  // Two big steps do not fit in the budget together: the older goes.
  while (history.redo()) {
  }
  step([&] { doc["big"] = std::string(400u << 10, 'a'); });
  step([&] { doc["big"] = std::string(400u << 10, 'b'); });
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(doc["big"].get<std::string>()[0], 'a');
  EXPECT_FALSE(history.undo());
}

TEST(DocumentHistory, AnnexesAStepCanBringBackAreNamed) {
  ensureQtApp();
  Json doc = {{"attachments", Json::array({Json{{"id", "a"}, {"name", "a.pdf"}}, Json{{"id", "b"}, {"name", "b.pdf"}}})}};
  cv::DocumentHistory history(doc);
  history.changed({"eliminarea anexei", "attachments", ""}, {});
  doc["attachments"].erase(0);
  history.endStep();
  EXPECT_EQ(history.annexIds(), (std::set<std::string>{"a", "b"}));
  history.undo();
  EXPECT_EQ(history.annexIds(), (std::set<std::string>{"a", "b"}));  // redo takes it away again
  // A new step after the undo drops the redo; the one removal still undoable names its annex.
  history.changed({"Dosar nou", "profile", ""}, {});
  doc = Json{{"attachments", Json::array()}};
  history.endStep();
  EXPECT_EQ(history.annexIds(), (std::set<std::string>{"a", "b"}));
  history.reset();
  EXPECT_TRUE(history.annexIds().empty());
}

TEST(DocumentVersions, KeptNewestFirstBoundedInNumberAndAge) {
  Core c;
  c.run("startup");
  cv::DocumentVersions& versions = c.core->versions();
  // One from long ago, stored as an earlier run would have.
  const long long old = QDateTime::currentSecsSinceEpoch() - 61LL * 24 * 3600;
  ASSERT_TRUE(c.core->store().putVersion({0, old, "editare", "[\"vechi\"]"}, qCompress("{}").toStdString()));
  for (size_t i = 0; i < cv::MAX_VERSIONS + 3; ++i) {
    Json doc = c.state();
    doc["profile"]["fullName"] = "V" + std::to_string(i);
    versions.keep(doc, "înainte de " + std::to_string(i));
  }
  const std::vector<cv::VersionEntry> list = versions.list();
  ASSERT_EQ(list.size(), cv::MAX_VERSIONS);
  EXPECT_EQ(list.front().description, "înainte de " + std::to_string(cv::MAX_VERSIONS + 2));
  EXPECT_EQ(list.back().description, "înainte de 3");
  EXPECT_EQ(versions.read(list.front().id).value()["profile"]["fullName"], "V" + std::to_string(cv::MAX_VERSIONS + 2));
  settle();
  EXPECT_FALSE(versions.annexIds().count("vechi"));
  EXPECT_FALSE(versions.read(-1));
}

TEST(DocumentVersions, RestoringIsAStepThatKeepsTheDocumentItReplaces) {
  Core c;
  c.run("startup");
  type(c, "fullName", "Nume complet", "Ana");
  c.run("resetAll");
  settle();
  EXPECT_EQ(c.profile()["fullName"], "");
  c.restart();  // the undo steps are gone; the version is kept
  const Patch opened = c.run("openHistory");
  const std::string list = opened.find("html", "historyList");
  EXPECT_NE(list.find("înainte de Dosar nou"), std::string::npos);
  const std::vector<cv::VersionEntry> kept = c.core->versions().list();
  const Patch restored = c.run("restoreVersion", {}, {{"version", std::to_string(kept.front().id)}});
  EXPECT_EQ(c.profile()["fullName"], "Ana");
  EXPECT_NE(restored.find("toast", "").find("A fost restabilită versiunea din "), std::string::npos);
  EXPECT_EQ(c.core->versions().list().size(), kept.size() + 1);  // the replaced document is kept too
  c.run("undo");
  EXPECT_EQ(c.profile()["fullName"], "");
  // A version that cannot be read changes nothing.
  EXPECT_EQ(c.run("restoreVersion", {}, {{"version", "999999"}}).find("toast", ""),
            "Versiunea aleasă nu a putut fi citită; CV-ul a rămas neschimbat.");
  EXPECT_EQ(c.profile()["fullName"], "");
}

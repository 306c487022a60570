// An operation runs all or nothing: one that throws leaves the document, the page and what the
// core knows of the page as they were, so that the next operation answers as if it never ran.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <vector>

#include "panels/app_tables.h"
#include "qt_app.h"
#include "runtime/app_core.h"

namespace {

const cv::OpSpec& programOp(std::string_view name) {
  for (const cv::OpSpec& spec : cv::appTables().operations) {
    if (spec.name == name) return spec;
  }
  throw std::logic_error("no such operation");
}

// The program's operation of that name, which then throws when asked to.
template <const char* Name>
void thenFails(cv::OpContext& c) {
  programOp(Name).fn(c);
  if (cv::flag(c.args, "fail")) throw std::runtime_error("a record of an unexpected shape");
}

constexpr char kToggleRole[] = "toggleJobRole";
constexpr char kUpdateJob[] = "updateJob";
constexpr char kUpdateProfile[] = "profileFieldInput";

struct FailingCore {
  QTemporaryDir dir;
  std::vector<cv::OpSpec> operations;
  cv::AppTables tables = cv::appTables();
  std::unique_ptr<cv::AppCore> core;
  FailingCore() {
    ensureQtApp();
    operations.assign(tables.operations.begin(), tables.operations.end());
    operations.push_back({"toggleRoleOrFail", true, thenFails<kToggleRole>, "bifarea rolului"});
    operations.push_back({"updateJobOrFail", true, thenFails<kUpdateJob>, "scrierea", true});
    operations.push_back({"updateProfileOrFail", true, thenFails<kUpdateProfile>, "scrierea", true});
    tables.operations = operations;
    core = std::make_unique<cv::AppCore>(dir.path().toStdString(), tables);
    run("startup");
    run("navigate", {}, {{"panel", "experience"}});
  }
  cv::Patch run(const std::string& op, const Json& fields = Json::object(), const Json& args = Json::object()) {
    return core->run(op, fields, args);
  }
  std::string job() { return core->state()["jobs"][0]["id"]; }
};

// `text` with the ids of the document's posts and activities named by their places, so that two
// cores' answers compare.
std::string placed(std::string text, const Json& state) {
  size_t n = 0;
  for (const char* list : {"jobs", "activities"}) {
    for (const Json& record : state[list]) {
      const std::string id = record["id"], place = "#" + std::to_string(n++);
      for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + place.size()))
        text.replace(at, id.size(), place);
    }
  }
  return text;
}

Json tick(const std::string& job, bool on, bool fail = false) {
  return {{"id", job}, {"role", "homeroom"}, {"variant", "homeroom"}, {"checked", on}, {"fail", fail}};
}

}  // namespace

TEST(AppCore, AnOperationThatThrowsLeavesDocumentPageAndHistoryAsBefore) {
  FailingCore failed, clean;
  const Json before = failed.core->state();
  // The tick is made, its activities added and its card's boxes recorded as shown, then it throws.
  EXPECT_TRUE(failed.run("toggleRoleOrFail", {}, tick(failed.job(), true, true)).empty());
  EXPECT_EQ(failed.core->state(), before);
  EXPECT_FALSE(failed.core->history().canUndo());
  // The page never got the tick: the next tick is drawn as on a core where nothing failed.
  const cv::Patch next = failed.run("toggleRoleOrFail", {}, tick(failed.job(), true));
  const cv::Patch expected = clean.run("toggleRoleOrFail", {}, tick(clean.job(), true));
  EXPECT_FALSE(next.empty());
  EXPECT_EQ(placed(next.dump(), failed.core->state()), placed(expected.dump(), clean.core->state()));
  EXPECT_EQ(placed(failed.core->state().dump(), failed.core->state()),
            placed(clean.core->state().dump(), clean.core->state()));
  EXPECT_EQ(failed.core->history().undoLabel(), clean.core->history().undoLabel());
}

TEST(AppCore, AKeystrokeThatThrowsKeepsTheKeystrokesBeforeIt) {
  for (const bool idle : {false, true}) {
    FailingCore c;
    const std::string job = c.job();
    const auto type = [&](const std::string& value, bool fail) {
      return c.run("updateJobOrFail", {}, {{"id", job}, {"field", "institution"}, {"value", value}, {"fail", fail}});
    };
    type("Liceul", false);
    type("Liceul „Mihai", false);
    if (idle) QCoreApplication::processEvents();  // the copy made while the program waits
    const Json typed = c.core->state();
    EXPECT_TRUE(type("Liceul „Mihai Eminescu”", true).empty()) << idle;
    EXPECT_EQ(c.core->state(), typed) << idle;
    EXPECT_EQ(c.core->state()["jobs"][0]["institution"], "Liceul „Mihai") << idle;
    // The typing goes on as one step, undone whole.
    EXPECT_FALSE(type("Liceul „Mihai Eminescu”", false).empty()) << idle;
    c.run("undo");
    EXPECT_EQ(c.core->state()["jobs"][0]["institution"], "") << idle;
  }
}

// The operation dispatcher on any sequence of operation names and payloads, as a page could send
// them: a core on a fresh data folder runs them one after the other, then the work they started
// (exports into the Downloads folder of a temporary home) and the final save. Nothing crashes;
// every patch, answered or pushed later, is a JSON array of steps of the kinds the view applies,
// and the markup the steps carry is well nested.
//
// The input is lines of "operation<TAB>payload" (a line without a tab has an empty payload). An
// operation written as a number is that entry of the operation table (modulo its length); any
// other text is the operation's name as sent. A first line "=<JSON>" is a document put in place
// of the empty one, as an import does, before the operations run.
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "markup_checks.h"
#include "panels/app_tables.h"
#include "runtime/app_core.h"
#include "runtime/export_runs.h"
#include "state/cv_state.h"

namespace {

constexpr size_t kMaxOperations = 64;

// The steps the view knows (runtime/patch.h), with the position of the markup they carry.
void checkPatch(const std::string& text) {
  static const std::set<std::string> kinds = {"value",  "check",  "html",      "text",   "textAll", "attr",
                                              "class",  "toast",  "alert",     "focus",  "select",  "scrollTop",
                                              "click",  "insert", "remove",    "splice", "print",   "confirm"};
  const Json patch = Json::parse(text, nullptr, false);
  check(patch.is_array());
  for (const Json& step : patch) {
    check(step.is_array() && !step.empty() && step[0].is_string() && kinds.count(step[0].get<std::string>()));
    const std::string kind = step[0];
    const size_t markup = kind == "html" ? 2 : kind == "insert" ? 3 : kind == "splice" ? 4 : 0;
    if (markup) {
      check(step.size() > markup && step[markup].is_string());
      checkWellNested(step[markup].get<std::string>());
    }
  }
}

// HOME is a temporary folder for the whole run: exports save into its Downloads folder.
void useTemporaryHome() {
  static QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_DOWNLOAD_DIR");
}

std::string operationName(std::string_view written) {
  const std::span<const cv::OpSpec> table = cv::appTables().operations;
  if (written.empty() || written.size() > 9 ||
      !std::all_of(written.begin(), written.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::string(written);
  }
  return table[std::stoul(std::string(written)) % table.size()].name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (ensureFuzzApp(), useTemporaryHome(), true);
  (void)ready;
  QTemporaryDir folder;
  check(folder.isValid());
  {
    cv::AppCore core(folder.path().toStdString(), cv::appTables());
    QObject::connect(&core, &cv::AppCore::patchPushed, [](const QString& patch) { checkPatch(patch.toStdString()); });
    std::string_view input = inputText(data, size);
    if (input.starts_with('=')) {
      const size_t end = std::min(input.find('\n'), input.size());
      const Json document = cv::parseJson(input.substr(1, end - 1));
      if (document.is_object()) core.replaceDocument(cv::normalizeState(document));
      input.remove_prefix(std::min(end + 1, input.size()));
    }
    for (size_t n = 0; !input.empty() && n < kMaxOperations; ++n) {
      const size_t end = std::min(input.find('\n'), input.size());
      const std::string_view line = input.substr(0, end);
      input.remove_prefix(std::min(end + 1, input.size()));
      const size_t tab = std::min(line.find('\t'), line.size());
      const std::string payload(line.substr(std::min(tab + 1, line.size())));
      checkPatch(core.dispatch(operationName(line.substr(0, tab)), payload));
    }
    // The work the operations started ends, and what it pushes is applied, before the next input.
    for (int round = 0; round < 4; ++round) {
      core.exports().waitForDone();
      QCoreApplication::processEvents();
    }
    core.flush();
  }
  QDir(QDir::homePath() + "/Downloads").removeRecursively();
  return 0;
}

#pragma once
// A core on a store in a temporary folder, running operations as the view dispatches them.
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "panels/app_tables.h"
#include "runtime/app_core.h"
#include "qt_app.h"

struct Core {
  QTemporaryDir dir;
  std::unique_ptr<cv::AppCore> core;
  Core() {
    ensureQtApp();
    core = std::make_unique<cv::AppCore>(dir.path().toStdString(), cv::appTables());
  }
  cv::Patch run(const std::string& op, const Json& fields = Json::object(), const Json& args = Json::object()) {
    return core->run(op, fields, args);
  }
  // The program started again on the same data folder, its page drawn.
  void restart() {
    core->flush();
    core.reset();
    core = std::make_unique<cv::AppCore>(dir.path().toStdString(), cv::appTables());
    run("startup");
    core->annexes().waitIdle();
  }
  // Opens a panel as the navigation does: its lists are drawn only while it is shown.
  cv::Patch show(const std::string& panel) { return run("navigate", {}, {{"panel", panel}}); }
  Json& state() { return core->state(); }
  const Json& profile() { return core->state()["profile"]; }
};

// The opening tag of the element with this id in `html`; empty when there is none.
inline std::string tagWithId(const std::string& html, const std::string& id) {
  const size_t at = html.find("id=\"" + id + "\"");
  if (at == std::string::npos) return {};
  const size_t start = html.rfind('<', at), end = html.find('>', at);
  return html.substr(start, end + 1 - start);
}

// The sheet markup a patch sends: the whole sheet, or the rows and annex pages that changed.
inline std::string sheetChanges(const cv::Patch& p) {
  std::string out;
  for (const Json& s : p.steps()) {
    if (s[0] == "html" && s[1] == "cvPaper") out += s[2].get<std::string>();
    if (s[0] == "splice" && (s[1] == "cvEuro" || s[1] == "cvPaper")) out += s[4].get<std::string>();
  }
  return out;
}

// The sheet of the document as it stands, drawn whole.
inline std::string currentSheet(Core& c) { return cv::renderPreviewHtml(cv::europassData(c.state())); }

// The patches the core pushed (work finished later), in the order they came.
struct PushedPatches {
  std::vector<Json> patches;
  explicit PushedPatches(cv::AppCore& core) {
    QObject::connect(&core, &cv::AppCore::patchPushed,
                     [this](const QString& json) { patches.push_back(Json::parse(json.toStdString())); });
  }
};

// The notice of a saved file among a patch's steps: its text and the args of its two actions
// ("Deschide", "Arată în dosar"); empty when the patch has none.
struct SavedNotice {
  std::string text;
  Json open, folder;
};
inline SavedNotice savedNotice(const Json& steps) {
  for (const Json& s : steps) {
    if (s[0] != "toast" || s.size() < 3 || s[2].size() != 2) continue;
    const Json& actions = s[2];
    if (actions[0]["label"] != "Deschide" || actions[1]["label"] != "Arată în dosar") continue;
    return {s[1].get<std::string>(), actions[0]["args"], actions[1]["args"]};
  }
  return {};
}

// The local files and folders the core asked the host to open, in order.
struct OpenedPaths {
  std::vector<std::string> paths;
  explicit OpenedPaths(cv::AppCore& core) {
    QObject::connect(&core, &cv::AppCore::openLocalRequested,
                     [this](const QString& path) { paths.push_back(path.toStdString()); });
  }
};

// A patch's steps without those that bring the undo and redo buttons up to date.
inline Json stepsBesideHistory(const cv::Patch& p) {
  Json out = Json::array();
  for (const Json& s : p.steps()) {
    if (s.size() > 1 && (s[1] == "undoBtn" || s[1] == "redoBtn")) continue;
    out.push_back(s);
  }
  return out;
}

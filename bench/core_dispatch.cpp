// The core's share of start-up and of a keystroke, without the web engine: the start-up dispatch
// (the stored document loaded, everything rendered), the page served with it drawn in, the
// dispatch the bridge runs for a profile field (read-back, Europass model, preview markup, patch
// JSON) and its parts, a key typed into the title beside the sheet, the operation that answers an
// empty patch, the silent save that follows typing, and "Generează CV complet".
//
//   bench_core_dispatch LABEL=DATA_DIR... [--benchmark_* options]
//
// Each DATA_DIR is a program data folder (a seeded store, or an empty folder for a fresh
// document); the core loads it as the program does at start-up (core_cases.h).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <string>

#include "compose/europass_model.h"
#include "compose/preview_markup.h"
#include "core_cases.h"
#include "runtime/app_core.h"
#include "runtime/patch.h"

namespace {

// What host::Bridge::dispatch does: UTF-16 in, the core, UTF-16 out.
QString bridgeDispatch(cv::AppCore& core, const QString& op, const QString& payload) {
  return QString::fromStdString(core.dispatch(op.toStdString(), payload.toStdString()));
}

QString fieldPayload(int i) {
  return QString::fromStdString(R"({"fields":{"fullName":"x)" + std::to_string(i) + R"("},"args":{}})");
}

// Runs before the silent save below, which writes the document back without annex contents.
void startup(benchmark::State& s, cv::AppCore* core) {
  for (auto _ : s) benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("startup"), QStringLiteral("{}")));
}

// The page the host serves at start-up: the application page with the start-up drawn into it.
void servedPage(benchmark::State& s, cv::AppCore* core) {
  QFile file(QStringLiteral(APP_PAGE));
  if (!file.open(QIODevice::ReadOnly)) {
    s.SkipWithError("the application page cannot be read");
    return;
  }
  const std::string page = file.readAll().toStdString();
  size_t bytes = 0;
  for (auto _ : s) bytes = core->startPage(page).size();
  s.counters["page_bytes"] = double(bytes);
  core->dispatch("startup", "{}");  // the answer the page then asks for
}

// Shows the profile or the preview panel, as the navigation buttons do.
QString showPanel(cv::AppCore* core, const char* key) {
  return bridgeDispatch(*core, QStringLiteral("navigate"),
                 QStringLiteral(R"({"fields":{},"args":{"panel":"%1"}})").arg(QLatin1String(key)));
}

// One field edit; with the preview shown each edit redraws the whole sheet.
void dispatchField(benchmark::State& s, cv::AppCore* core, const char* panel) {
  showPanel(core, panel);
  int i = 0;
  qsizetype bytes = 0;
  for (auto _ : s) bytes = bridgeDispatch(*core, QStringLiteral("profileFieldInput"), fieldPayload(i++)).toUtf8().size();
  s.counters["patch_bytes"] = double(bytes);
  showPanel(core, "profile");
}
void dispatchFieldPreviewHidden(benchmark::State& s, cv::AppCore* core) { dispatchField(s, core, "profile"); }
void dispatchFieldPreviewShown(benchmark::State& s, cv::AppCore* core) { dispatchField(s, core, "preview"); }

// A key typed into the document's title beside the sheet, as the typing benchmark types it.
void dispatchTitlePreviewShown(benchmark::State& s, cv::AppCore* core) {
  showPanel(core, "preview");
  int i = 0;
  for (auto _ : s) {
    const QString payload = QStringLiteral(R"({"fields":{"documentTitle":"Curriculum vitae %1"},"args":{"sourceId":"documentTitle"}})")
                                .arg(++i);
    benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("profileFieldInput"), payload));
  }
  showPanel(core, "profile");
}

void dispatchEmpty(benchmark::State& s, cv::AppCore* core) {
  const QString payload = QStringLiteral(R"({"fields":{},"args":{"panel":"none"}})");
  for (auto _ : s) benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("navigate"), payload));
}

void europassModel(benchmark::State& s, cv::AppCore* core) {
  for (auto _ : s) benchmark::DoNotOptimize(cv::europassData(core->state()));
}

void previewMarkup(benchmark::State& s, cv::AppCore* core) {
  const auto items = cv::europassData(core->state());
  for (auto _ : s) benchmark::DoNotOptimize(cv::renderPreviewHtml(items));
}

void patchJson(benchmark::State& s, cv::AppCore* core) {
  const std::string markup = cv::renderPreviewHtml(cv::europassData(core->state()));
  for (auto _ : s) {
    cv::Patch patch;
    patch.html("cvPaper", markup);
    benchmark::DoNotOptimize(patch.dump());
  }
}

// An estimate of the web channel's own encoding of the reply: the patch text as a string value
// of a JSON message (escaped a second time).
void channelReplyJson(benchmark::State& s, cv::AppCore* core) {
  const QString patch = showPanel(core, "preview");  // opening the preview draws the whole sheet
  showPanel(core, "profile");
  for (auto _ : s) {
    const QJsonObject message{{QStringLiteral("type"), 10}, {QStringLiteral("id"), 1}, {QStringLiteral("data"), patch}};
    benchmark::DoNotOptimize(QJsonDocument(message).toJson(QJsonDocument::Compact));
  }
}

// Ticks and unticks a capacity on the second post with the experience panel shown: the post's
// capacity boxes and the activities the capacity adds or takes away.
void dispatchToggleJobRole(benchmark::State& s, cv::AppCore* core) {
  const auto& jobs = core->state()["jobs"];
  if (jobs.size() < 2) {
    s.SkipWithError("fewer than two posts");
    return;
  }
  const std::string id = jobs[1]["id"].get<std::string>();
  showPanel(core, "experience");
  bool checked = true;
  for (auto _ : s) {
    const QString payload = QStringLiteral(R"({"fields":{},"args":{"id":"%1","role":"homeroom","variant":"homeroom","checked":%2}})")
                                .arg(QString::fromStdString(id), checked ? QStringLiteral("true") : QStringLiteral("false"));
    benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("toggleJobRole"), payload));
    checked = !checked;
  }
  showPanel(core, "profile");
}

// A key typed into the first post's institution with the experience panel shown, as the typing
// benchmark types it: the post's header and names, and the selectors naming the post.
void dispatchJobInstitution(benchmark::State& s, cv::AppCore* core) {
  const auto& jobs = core->state()["jobs"];
  if (jobs.empty()) {
    s.SkipWithError("no post");
    return;
  }
  const QString id = QString::fromStdString(jobs[0]["id"].get<std::string>());
  showPanel(core, "experience");
  int i = 0;
  for (auto _ : s) {
    const QString payload = QStringLiteral(R"({"fields":{},"args":{"id":"%1","field":"institution","value":"Școala %2"}})")
                                .arg(id).arg(++i);
    benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("updateJob"), payload));
  }
  showPanel(core, "profile");
}

// "Generează CV complet" with the profile panel shown, as the top bar's button sends it: the first
// run regenerates the document's activities, later runs find the same texts.
void dispatchCompleteCv(benchmark::State& s, cv::AppCore* core) {
  for (auto _ : s) {
    s.PauseTiming();
    showPanel(core, "profile");
    s.ResumeTiming();
    benchmark::DoNotOptimize(bridgeDispatch(*core, QStringLiteral("generateCompleteCv"), QStringLiteral(R"({"fields":{},"args":{}})")));
  }
}

void silentSave(benchmark::State& s, cv::AppCore* core) {
  for (auto _ : s) benchmark::DoNotOptimize(core->persistence().saveNow());
}

}  // namespace

int main(int argc, char* argv[]) {
  return bench::runOnCores(
      argc, argv,
      {
          {"dispatch startup", startup},
          {"served page (start-up drawn into it)", servedPage},
          {"dispatch profileFieldInput, preview hidden", dispatchFieldPreviewHidden},
          {"dispatch profileFieldInput, preview shown", dispatchFieldPreviewShown},
          {"dispatch profileFieldInput documentTitle, preview shown", dispatchTitlePreviewShown},
          {"  europassData", europassModel},
          {"  renderPreviewHtml", previewMarkup},
          {"  patch JSON", patchJson},
          {"  channel reply JSON (estimate)", channelReplyJson},
          {"dispatch navigate, empty patch", dispatchEmpty},
          {"dispatch toggleJobRole, experience shown", dispatchToggleJobRole},
          {"dispatch updateJob institution, experience shown", dispatchJobInstitution},
          {"silent save", silentSave},
      },
      [](const std::string& label, cv::AppCore* core) {
        // Last, since it changes the document: its first run on its own, then the runs after it.
        benchmark::RegisterBenchmark((label + ": dispatch generateCompleteCv, first run").c_str(), dispatchCompleteCv,
                                     core)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((label + ": dispatch generateCompleteCv, again").c_str(), dispatchCompleteCv, core)
            ->Unit(benchmark::kMicrosecond);
      });
}

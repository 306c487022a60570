// Undo, redo and the versions kept, in the core, on a CV loaded as at start-up: what recording a
// step adds to a keystroke's dispatch, the end of a step (the two patches taken), undo and redo of
// a typing step and of a capacity ticked (each as the bridge dispatches it, patch included),
// restoring a kept version, and what a step and a version weigh beside a copy of the document.
//
//   bench_history LABEL=DATA_DIR... [--benchmark_* options]
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core_cases.h"
#include "runtime/app_core.h"
#include "state/cv_state.h"

namespace {

// Times each call of `fn` in the benchmark's loop and reports their median and 95th percentile.
template <typename Fn>
void timed(benchmark::State& s, Fn fn) {
  std::vector<double> us;
  for (auto _ : s) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  s.counters["p50_us"] = us[us.size() / 2];
  s.counters["p95_us"] = us[std::min(us.size() - 1, us.size() * 95 / 100)];
}

std::string typed(int i, bool withField = true) {
  const std::string args = withField ? R"({"sourceId":"fullName","sourceLabel":"Nume și prenume"})" : "{}";
  return R"({"fields":{"fullName":"Nume )" + std::to_string(i) + R"("},"args":)" + args + "}";
}

// A keystroke in a field as the page sends it: with the field named, it continues a typing step;
// the pause that ends the step is not reached.
void keystroke(benchmark::State& s, cv::AppCore* core) {
  core->dispatch("navigate", R"({"args":{"panel":"profile"}})");
  int i = 0;
  timed(s, [&] { benchmark::DoNotOptimize(core->dispatch("profileFieldInput", typed(i++))); });
  core->history().endStep();
}

// What recording adds to that keystroke: the history's own calls, the operation left out.
void keystrokeRecording(benchmark::State& s, cv::AppCore* core) {
  const std::string key = "profileFieldInput|fullName||";
  core->history().beforeOperation(key);
  core->history().changed({"scrierea", "profile", "fullName"}, key);
  timed(s, [&] {
    core->history().beforeOperation(key);
    core->history().changed({"scrierea", "profile", "fullName"}, key);
  });
  core->history().endStep();
}

// The end of a typing step: both patches taken between the document before and after it.
void stepEnd(benchmark::State& s, cv::AppCore* core) {
  int i = 0;
  for (auto _ : s) {
    s.PauseTiming();
    core->dispatch("profileFieldInput", typed(i++));
    s.ResumeTiming();
    core->history().endStep();
  }
  // One step's patches beside a copy of the document.
  const Json before = core->state();
  core->dispatch("profileFieldInput", typed(i));
  s.counters["step_bytes"] = double(cv::dumpJson(cv::jsonDiff(before, core->state())).size() +
                                    cv::dumpJson(cv::jsonDiff(core->state(), before)).size());
  s.counters["copy_bytes"] = double(cv::dumpJson(before).size());
  core->history().endStep();
}

// Undo then redo of the last step, each dispatched as the keys send them; the undo's patch size.
void undoAndRedo(benchmark::State& s, cv::AppCore* core) {
  size_t bytes = 0;
  timed(s, [&] {
    bytes = core->dispatch("undo", "{}").size();
    benchmark::DoNotOptimize(core->dispatch("redo", "{}"));
  });
  s.counters["patch_bytes"] = double(bytes);
}

// Undo then redo of one typing step.
void undoRedoTyping(benchmark::State& s, cv::AppCore* core) {
  core->dispatch("navigate", R"({"args":{"panel":"profile"}})");
  core->dispatch("profileFieldInput", typed(1));
  core->history().endStep();
  undoAndRedo(s, core);
}

// Undo then redo of a capacity ticked on the second post, the experience panel shown.
void undoRedoTick(benchmark::State& s, cv::AppCore* core) {
  const auto& jobs = core->state()["jobs"];
  if (jobs.size() < 2) {
    s.SkipWithError("fewer than two posts");
    return;
  }
  const std::string id = jobs[1]["id"].get<std::string>();
  core->dispatch("navigate", R"({"args":{"panel":"experience"}})");
  const bool on = !core->state()["jobs"][1]["roles"].contains("homeroom:homeroom");
  core->dispatch("toggleJobRole", R"({"args":{"id":")" + id + R"(","role":"homeroom","variant":"homeroom","checked":)" +
                                       (on ? "true" : "false") + "}}");
  core->history().endStep();
  undoAndRedo(s, core);
  core->dispatch("navigate", R"({"args":{"panel":"profile"}})");
}

// "Restabilește" on a kept version: the document it replaces kept first, the version read and
// drawn, the answer's patch.
void restoreVersion(benchmark::State& s, cv::AppCore* core) {
  core->versions().keep(core->state(), "înainte de test");
  const long long id = core->versions().list().front().id;
  const std::string payload = R"({"args":{"version":")" + std::to_string(id) + R"("}})";
  for (auto _ : s) {
    benchmark::DoNotOptimize(core->dispatch("restoreVersion", payload));
    s.PauseTiming();
    core->persistence().waitWritten();  // the replaced document's version, written by the writer
    s.ResumeTiming();
  }
  const std::string text = cv::dumpJson(cv::stateSnapshot(core->state(), false));
  const QByteArray packed = qCompress(QByteArray::fromRawData(text.data(), qsizetype(text.size())), 6);
  s.counters["version_bytes"] = double(packed.size());
  s.counters["store_100_versions_MB"] = double(packed.size()) * double(cv::MAX_VERSIONS) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  return bench::runOnCores(argc, argv,
                           {
                               {"keystroke dispatch (step recorded)", keystroke},
                               {"  of which the recording", keystrokeRecording},
                               {"end of a typing step (two patches)", stepEnd},
                               {"undo + redo, typing step", undoRedoTyping},
                               {"undo + redo, capacity ticked", undoRedoTick},
                               {"restore a version", restoreVersion},
                           });
}

// What the core benchmarks share: one core per LABEL=DATA_DIR argument, loaded as the program
// loads its data folder at start-up, and every case registered for each core under its label.
//
//   bench_<name> LABEL=DATA_DIR... [--benchmark_* options]
#pragma once
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "panels/app_tables.h"
#include "runtime/app_core.h"

namespace bench {

struct CoreCase {
  const char* name;
  void (*fn)(benchmark::State&, cv::AppCore*);
};

// Registers `cases` on every core, then whatever `more` adds for it, and runs them.
inline int runOnCores(int argc, char* argv[], std::initializer_list<CoreCase> cases,
                      const std::function<void(const std::string& label, cv::AppCore*)>& more = {}) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::vector<std::unique_ptr<cv::AppCore>> cores;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "usage: %s LABEL=DATA_DIR... [--benchmark_* options]\n", argv[0]);
      return 2;
    }
    const std::string label = arg.substr(0, eq);
    cv::AppCore* core = cores.emplace_back(std::make_unique<cv::AppCore>(arg.substr(eq + 1), cv::appTables())).get();
    core->dispatch("startup", "{}");
    for (const CoreCase& c : cases) {
      benchmark::RegisterBenchmark((label + ": " + c.name).c_str(), c.fn, core)->Unit(benchmark::kMicrosecond);
    }
    if (more) more(label, core);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

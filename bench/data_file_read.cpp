// The core's reading of a data file, for bench/datafile-read.mjs:
//
//   bench_data_file_read RUNS FILE
//
// Reads FILE with readDataFile RUNS times after one unmeasured round, the annexes' decoded bytes
// handed to a sink that only counts them, and prints one JSON object: the milliseconds of each
// round, the annexes and their bytes, and the process's peak memory (VmHWM, kB).
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "state/data_file.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_data_file_read RUNS FILE\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::string times;
  std::size_t annexes = 0, bytes = 0;
  for (int r = 0; r <= runs; ++r) {
    annexes = bytes = 0;
    QElapsedTimer t;
    t.start();
    std::ifstream in(argv[2], std::ios::binary);
    const cv::DataFileRead read = cv::readDataFile(in, [&](const Json&, cv::DecodedDataUrl content) {
      ++annexes;
      bytes += content.bytes.size();
      return true;
    });
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!read.ok) {
      std::fprintf(stderr, "not read: %s\n", read.error.c_str());
      return 1;
    }
    if (!r) continue;
    if (!times.empty()) times += ',';
    times += std::to_string(ms);
  }
  long peakKb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
  }
  std::printf("{\"read\":[%s],\"annexes\":%zu,\"bytes\":%zu,\"peakKb\":%ld}\n", times.c_str(), annexes, bytes, peakKb);
  return 0;
}

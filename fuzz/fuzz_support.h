#pragma once
// What every fuzz target shares: a failed property names its line and aborts (libFuzzer keeps the
// input that did it), and the Qt application object the targets that read pictures or run the
// core need.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The caller's place comes from the compilers' builtins: clang 14 has no std::source_location.
inline void check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s:%d\n", file, line);
  std::abort();
}

inline std::string_view inputText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Made on the first input and kept for the life of the process, as the program keeps its own.
inline void ensureFuzzApp() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

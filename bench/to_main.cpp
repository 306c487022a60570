// Preloaded into a program (LD_PRELOAD, glibc), stops it where its `main` would begin, once every
// library it links has been loaded, relocated and initialised, and writes that moment on the
// standard error stream: "to-main <CLOCK_MONOTONIC nanoseconds>" (startup.mjs).
#include <time.h>
#include <unistd.h>

#include <cstdio>

extern "C" int __libc_start_main(int (*)(int, char**, char**), int, char**, void (*)(), void (*)(), void (*)(),
                                 void*) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "to-main %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stderr);
  _exit(0);
}

#include "frame/worker_priority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace cv {

void yieldToInterface() {
#ifdef __linux__
  // On Linux a thread's nice value is its own; raising it needs no privilege.
  const pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
  const int current = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
  if (current < 10) setpriority(PRIO_PROCESS, static_cast<id_t>(tid), 10);
#endif
}

}  // namespace cv

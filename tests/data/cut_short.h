#pragma once
// A write cut short at a known point: the body runs in a child process whose files may
// grow to `limit` bytes only, and the first write past it ends the process as a kill
// would, leaving on disk whatever it left.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tw::testing {

// True when the body was ended by the limit, as it should be.
inline bool KilledAtFileSizeLimit(rlim_t limit, const std::function<void()>& body) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(2);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace tw::testing

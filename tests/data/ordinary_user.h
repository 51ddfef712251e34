#pragma once
// Folder and file permissions bind root only in part: tests of read-only folders and
// unreadable files run their body in a child process that has given up root.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tw::testing {

inline constexpr uid_t kOrdinaryUser = 65534;  // "nobody"

// In a child process: becomes the ordinary user when running as root. False when that failed.
inline bool BecomeOrdinaryUser() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kOrdinaryUser) == 0 && setuid(kOrdinaryUser) == 0;
}

// True when a body can run as the ordinary user: always when not root, and as root
// wherever the sandbox lets a process give up root.
inline bool OrdinaryUserAvailable() {
  if (geteuid() != 0) return true;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) _exit(BecomeOrdinaryUser() ? 0 : 2);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#define TW_NEEDS_ORDINARY_USER()                                                   \
  do {                                                                             \
    if (!::tw::testing::OrdinaryUserAvailable())                                   \
      GTEST_SKIP() << "root here cannot give up root, so permissions do not bind"; \
  } while (0)

// Runs `body` in a child process (as the ordinary user when asked; killed after
// `seconds` when not 0); returns what the body gave back, or nothing when the child
// could not take the user's place or did not end in time.
inline std::optional<std::string> InChild(const std::function<std::string()>& body, bool ordinaryUser,
                                          unsigned seconds) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(fds[0]);
    if (ordinaryUser && !BecomeOrdinaryUser()) _exit(2);
    if (seconds) alarm(seconds);
    const std::string out = body();
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) _exit(3);
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

inline std::optional<std::string> AsOrdinaryUser(const std::function<std::string()>& body) {
  return InChild(body, true, 0);
}

inline std::optional<std::string> InChildWithin(unsigned seconds, const std::function<std::string()>& body) {
  return InChild(body, false, seconds);
}

}  // namespace tw::testing

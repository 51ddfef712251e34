/*
 * Turns the running process into the desktop program: it works out the folder of its own
 * executable, looks in two places relative to that folder, and executes the first candidate that
 * may be run. A successful execv never returns, so each return in HandOverToDesktop is a failure
 * with code 1.
 */
#include "commands/desktop_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace tw {

namespace {

constexpr const char* kDesktopName = "tidewell-desktop";

// The folder of this program's executable, as the kernel has it (whatever argv[0] says).
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path without an error, so a result that fills the buffer counts as
  // unknown.
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(n));
  return path.substr(0, path.find_last_of('/'));
}

}  // namespace

int HandOverToDesktop(char** argv) {
  const std::string own = OwnFolder();
  if (own.empty()) {
    std::cerr << "tidewell: the desktop cannot be started: this program's own place is unknown ("
              << std::strerror(errno) << ")\n";
    return 1;
  }
  const std::string candidates[] = {own + "/" + kDesktopName, own + "/" TW_DESKTOP_FROM_PROGRAM "/" + kDesktopName};
  for (const std::string& desktop : candidates) {
    if (access(desktop.c_str(), X_OK) != 0) continue;
    // Once a candidate passes the access check, a failed execv ends the search; the second place
    // is not tried.
    execv(desktop.c_str(), argv);
    std::cerr << "tidewell: the desktop " << desktop << " cannot be started: " << std::strerror(errno) << "\n";
    return 1;
  }
  std::cerr << "tidewell: the desktop is missing: neither " << candidates[0] << " nor " << candidates[1]
            << " can be run\n";
  return 1;
}

}  // namespace tw

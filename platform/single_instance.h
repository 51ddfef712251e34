#pragma once
// One running instance per user: a lock file in the user's runtime directory.
// A lock left by a process that no longer runs does not count.
#include <memory>
#include <string>

class QLockFile;

namespace tw::platform {

class SingleInstanceLock {
 public:
  // `dir` empty: the runtime directory (XDG_RUNTIME_DIR, else the temp directory).
  explicit SingleInstanceLock(const std::string& appName, std::string dir = {});
  ~SingleInstanceLock();
  // False only when another instance runs and holds the lock; true when this process
  // now holds it, or when no lock can be made there (the program then runs unguarded).
  bool Acquire();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace tw::platform

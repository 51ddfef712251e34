#pragma once
// One running program per data folder: a lock file beside the saved history. The
// lock is an flock(2) on that file, so it ends with its holder, however that ends.
// Only a folder that no other user can write to is trusted with the lock; a lock file
// that belongs to someone else counts as no lock.
#include <string>

namespace tw::platform {

class SingleInstanceLock {
 public:
  // The lock file is `dataDir`/<appName>.lock; the folder is not made here.
  SingleInstanceLock(const std::string& appName, const std::string& dataDir);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another running program holds the lock. True when this process
  // now holds it, and also when no trustworthy lock can be had there (no such folder,
  // a folder others may write to, no right to write there): the program then runs
  // unguarded rather than not at all.
  bool Acquire();
  // Whether this process holds the lock (after Acquire).
  bool Held() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace tw::platform

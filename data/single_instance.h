#pragma once
// One running program per data folder: a lock file beside the saved history. The
// lock is an flock(2) on that file, so it ends with its holder, however that ends.
// The lock is trusted only where no other user can take it away: a folder no one else
// may write to, or a shared one with the sticky bit, where only the owner of a file may
// remove it; and only a regular file of the user's own, known by no other name, is the lock.
#include <string>
#include <string_view>

namespace tw {

// What the lock is said to be doing by a `tidewell import` that holds it.
inline constexpr const char* kLockedForImport = "import";

class SingleInstanceLock {
 public:
  // The lock file is `dataDir`/<appName>.lock; the folder is not made here.
  SingleInstanceLock(const std::string& appName, const std::string& dataDir);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another running program holds the lock. True when this process
  // now holds it, and also when no lock can be had there: then Problem() says why, and
  // whoever goes on must not change the data (another program could be using them).
  // `doing` is written into the lock file, for a start that finds it held.
  bool Acquire(std::string_view doing = {});
  // Whether this process holds the lock (after Acquire).
  bool Held() const { return fd_ >= 0; }
  // Why the lock could not be taken, for the user; empty when it is held here or elsewhere.
  const std::string& Problem() const { return problem_; }
  // What the holder wrote it is doing (see Acquire); empty when it said nothing or
  // cannot be read.
  std::string HolderDoing() const;
  const std::string& Path() const { return path_; }

 private:
  bool Unavailable(std::string why);
  std::string dir_;
  std::string path_;
  std::string problem_;
  int fd_ = -1;
};

}  // namespace tw

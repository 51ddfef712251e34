#include "platform/single_instance.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::platform {

namespace {

// A folder the lock may live in: owned by this user (or, for root, by anyone) and
// writable by no one else, so no other user can make or hold its lock file.
bool TrustedFolder(const std::string& dir, struct stat& st) {
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return false;
  return st.st_uid == geteuid() || geteuid() == 0;
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& appName, const std::string& dataDir)
    : dir_(dataDir), path_(dataDir.empty() ? std::string() : dataDir + "/" + appName + ".lock") {}

SingleInstanceLock::~SingleInstanceLock() {
  // Closing releases the lock; the file stays for the next start to lock again.
  if (fd_ >= 0) close(fd_);
}

bool SingleInstanceLock::Acquire() {
  if (fd_ >= 0) return true;
  struct stat folder {};
  if (path_.empty() || !TrustedFolder(dir_, folder)) return true;
  // The folder's owner is the user whose data this is: a lock made by root there is
  // handed to that user, and a lock file of anyone else's is no lock (removed once).
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_uid == geteuid() || st.st_uid == folder.st_uid)) {
      // Root's lock goes to the folder's owner, whose own start must be able to open it.
      if (st.st_uid != folder.st_uid) [[maybe_unused]] const int handed = fchown(fd, folder.st_uid, folder.st_gid);
      if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return !heldElsewhere;
      }
      // The holder's process id, for people and tools that look; the flock is the lock.
      const std::string pid = std::to_string(getpid()) + "\n";
      if (ftruncate(fd, 0) == 0) [[maybe_unused]] const ssize_t written = write(fd, pid.data(), pid.size());
      fd_ = fd;
      return true;
    }
    if (fd >= 0) close(fd);
    else if (errno != EACCES && errno != ELOOP && errno != EPERM) return true;
    // Not a lock of this user's: out of the way, then one more try.
    if (unlink(path_.c_str()) != 0 && errno != ENOENT) return true;
  }
  return true;
}

}  // namespace tw::platform

#include "data/single_instance.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/file_rules.h"

namespace tw {

namespace {

// Why no other user could take the lock away in `dir`, or the reason they could.
std::string UntrustedFolder(const std::string& dir, struct stat& st) {
  if (stat(dir.c_str(), &st) != 0)
    return "the data folder " + dir + " cannot be reached (" + std::strerror(errno) + ")";
  if (!S_ISDIR(st.st_mode)) return dir + " is not a folder";
  if (st.st_uid != geteuid() && geteuid() != 0) return "the data folder " + dir + " belongs to another user";
  // Others may make files there; without the sticky bit they may remove this one's too.
  if (OthersMayWrite(st) && (st.st_mode & S_ISVTX) == 0)
    return "other users may write to the data folder " + dir + " and so remove its lock (chmod go-w " + dir +
           " makes it the user's alone)";
  return {};
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& appName, const std::string& dataDir)
    : dir_(dataDir), path_(dataDir.empty() ? std::string() : dataDir + "/" + appName + ".lock") {}

SingleInstanceLock::~SingleInstanceLock() {
  // Closing releases the lock; the file stays for the next start to lock again.
  if (fd_ >= 0) close(fd_);
}

bool SingleInstanceLock::Unavailable(std::string why) {
  problem_ = std::move(why);
  return true;
}

bool SingleInstanceLock::Acquire(std::string_view doing) {
  if (fd_ >= 0) return true;
  problem_.clear();
  if (path_.empty()) return Unavailable("no folder for the user's data was found");
  struct stat folder {};
  if (std::string why = UntrustedFolder(dir_, folder); !why.empty()) return Unavailable(std::move(why));
  // The folder's owner is the user whose data this is: a lock made by root there is
  // handed to that user, and a lock file of anyone else's, or a link, is no lock: it is
  // removed once and made again. Anything else of that name is the user's and stays.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int error = errno;
      struct stat there {};
      if (error == ELOOP || ((error == EACCES || error == EPERM) && lstat(path_.c_str(), &there) == 0 &&
                             S_ISREG(there.st_mode) && there.st_uid != geteuid())) {
        if (unlink(path_.c_str()) == 0 || errno == ENOENT) continue;
        return Unavailable("the lock file " + path_ + " is not the user's and cannot be replaced (" +
                           std::strerror(errno) + ")");
      }
      const bool exists = lstat(path_.c_str(), &there) == 0;
      if (exists && !S_ISREG(there.st_mode))
        return Unavailable(path_ + " is " + KindOf(there.st_mode) +
                           ", not a lock file; remove it or give it another name");
      return Unavailable("the lock file " + path_ + (exists ? " cannot be opened (" : " cannot be made (") +
                         std::strerror(error) + ")");
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      const std::string kind = KindOf(st.st_mode);
      close(fd);
      return Unavailable(path_ + " is " + kind + ", not a lock file; remove it or give it another name");
    }
    // A file with a second name is some other file's too (a hard link to draws.csv, say):
    // writing the holder's note into it would destroy that file, so it is no lock.
    if (st.st_nlink != 1) {
      close(fd);
      return Unavailable(path_ + " has " + std::to_string(st.st_nlink) +
                         " names (it is a hard link to another file), so it is not used as a lock file and is left "
                         "as it is; remove that name or give it another");
    }
    if (st.st_uid != geteuid() && st.st_uid != folder.st_uid) {
      close(fd);
      if (unlink(path_.c_str()) == 0 || errno == ENOENT) continue;
      return Unavailable("the lock file " + path_ + " is not the user's and cannot be replaced (" +
                         std::strerror(errno) + ")");
    }
    // Root's lock goes to the folder's owner, whose own start must be able to open it.
    if (st.st_uid != folder.st_uid) [[maybe_unused]]
      const int handed = fchown(fd, folder.st_uid, folder.st_gid);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) return false;
      return Unavailable("the lock file " + path_ + " cannot be locked (" + std::strerror(error) + ")");
    }
    // The holder's process id and what it does, for people and tools that look; the flock is the lock.
    std::string note = std::to_string(getpid()) + "\n";
    if (!doing.empty()) note += std::string(doing) + "\n";
    if (ftruncate(fd, 0) == 0) [[maybe_unused]]
      const ssize_t written = write(fd, note.data(), note.size());
    fd_ = fd;
    return true;
  }
  return Unavailable("the lock file " + path_ + " is not the user's and cannot be replaced");
}

std::string SingleInstanceLock::HolderDoing() const {
  if (path_.empty()) return {};
  const int fd = open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  char buffer[256];
  ssize_t n = 0;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = read(fd, buffer, sizeof buffer);
  close(fd);
  if (n <= 0) return {};
  const std::string text(buffer, static_cast<std::size_t>(n));
  const std::size_t first = text.find('\n');
  if (first == std::string::npos) return {};
  const std::size_t second = text.find('\n', first + 1);
  if (second == std::string::npos) return {};
  return text.substr(first + 1, second - first - 1);
}

}  // namespace tw

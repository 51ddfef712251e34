#include "data/replacement_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSaving = ".saving-";

std::string ErrorText(int error) { return std::strerror(error); }

std::string RandomSuffix() {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kSuffixLetters.size() - 1);
  std::string s;
  for (std::size_t i = 0; i < kSuffixLength; ++i) s.push_back(kSuffixLetters[pick(random)]);
  return s;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Makes sure a rename in `folder` has reached the disk.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The file is already in place; a folder that cannot be synced (some file systems
  // refuse) leaves the write done, only less sure to outlive a power cut.
  fsync(fd);
  close(fd);
}

}  // namespace

std::string KindOfFile(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "not a regular file";
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view name) {
  if (entry.size() != 1 + name.size() + kSaving.size() + kSuffixLength) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry.substr(1 + name.size(), kSaving.size()) != kSaving)
    return false;
  return entry.substr(entry.size() - kSuffixLength).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

bool FolderOpenToOthers(const std::string& folder) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return false;
  char* resolved = realpath(folder.c_str(), nullptr);
  if (!resolved) return true;
  std::string above = resolved;
  std::free(resolved);
  while (above != "/") {
    above = FolderOf(above);
    struct stat up {};
    if (stat(above.c_str(), &up) == 0 && up.st_uid == st.st_uid && (up.st_mode & (S_IXGRP | S_IXOTH)) == 0)
      return false;
  }
  return true;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link is refused on any taken name too.
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) {
    const int error = errno;
    unlink(to.c_str());
    return error;
  }
  return 0;
}

ReplacementFile::ReplacementFile(const std::string& folder, const std::string& name) : folder_(folder) {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    path_ = JoinPath(folder, "." + name + std::string(kSaving) + RandomSuffix());
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) {
      error_ = ErrorText(errno);
      return;
    }
  }
  if (fd_ < 0) error_ = "no free name for a temporary file";
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) close(fd_);
  if (!placed_ && !path_.empty() && error_.empty()) unlink(path_.c_str());
}

std::string ReplacementFile::TakeOverOwnership(const std::string& target) {
  struct stat old {
  }, mine{};
  if (fstat(fd_, &mine) != 0) return ErrorText(errno);
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // Only root can give a file away: anyone else's copy stays theirs, which in their
    // own folder is what they need.
    if ((old.st_uid != mine.st_uid || old.st_gid != mine.st_gid) && fchown(fd_, old.st_uid, old.st_gid) != 0 &&
        geteuid() == 0)
      return "the file's owner cannot be kept (" + ErrorText(errno) + ")";
    if (fchmod(fd_, old.st_mode & 07777) != 0) return "its permissions cannot be kept (" + ErrorText(errno) + ")";
    return {};
  }
  struct stat folder {};
  if (geteuid() == 0 && stat(folder_.c_str(), &folder) == 0 && folder.st_uid != mine.st_uid &&
      fchown(fd_, folder.st_uid, folder.st_gid) != 0)
    return "the new file cannot be given to the folder's owner (" + ErrorText(errno) + ")";
  return {};
}

std::string ReplacementFile::WriteWhole(std::string_view text) {
  // Where others may write, what the program writes is never theirs to change.
  struct stat st {};
  if (FolderOpenToOthers(folder_) && fstat(fd_, &st) == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
      fchmod(fd_, st.st_mode & 07755) != 0)
    return "it cannot be kept from other users (" + ErrorText(errno) + ")";
  std::size_t done = 0;
  int error = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (done < text.size()) {
    if (done == 0) return ErrorText(error);
    return "the write stopped after " + std::to_string(done) + " of " + std::to_string(text.size()) +
           " bytes (the disk may be full)";
  }
  // On the disk before it takes its name, so a power cut leaves the old file or the new one.
  if (fsync(fd_) != 0) return "the file could not be written to the disk (" + ErrorText(errno) + ")";
  if (fstat(fd_, &st) != 0) return ErrorText(errno);
  size_ = static_cast<long long>(st.st_size);
  modifiedNs_ = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0) return ErrorText(errno);
  return {};
}

int ReplacementFile::Placed(int error, const std::string& target) {
  if (error != 0) return error;
  placed_ = true;
  SyncFolder(FolderOf(target));
  return 0;
}

int ReplacementFile::Replace(const std::string& target) {
  return Placed(rename(path_.c_str(), target.c_str()) == 0 ? 0 : errno, target);
}

int ReplacementFile::PlaceAsNew(const std::string& target) { return Placed(RenameNoReplace(path_, target), target); }

}  // namespace tw

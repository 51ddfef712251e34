#include "data/replacement_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSaving = ".saving-";

std::string ErrorText(int error) { return std::strerror(error); }

std::string RandomSuffix() {
  // Seeded once and shared by later calls, so each retry in the constructor goes on to a new
  // suffix.
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kSuffixLetters.size() - 1);
  std::string s;
  for (std::size_t i = 0; i < kSuffixLength; ++i) s.push_back(kSuffixLetters[pick(random)]);
  return s;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Renames within one folder only while nothing has the name `to`. 0 or the errno.
int RenameNoReplaceAt(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link is refused on any taken name too.
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) return errno;
  if (unlinkat(folder, from.c_str(), 0) != 0) {
    const int error = errno;
    unlinkat(folder, to.c_str(), 0);
    return error;
  }
  return 0;
}

const char* const kChanged =
    "the file changed while the new one was written (another program put something else in its place); nothing "
    "was replaced";

}  // namespace

bool IsTemporaryNameOf(std::string_view entry, std::string_view name) {
  if (entry.size() != 1 + name.size() + kSaving.size() + kSuffixLength) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry.substr(1 + name.size(), kSaving.size()) != kSaving)
    return false;
  return entry.substr(entry.size() - kSuffixLength).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two errors mean that the call or its flag is not supported; any other, such as
  // EEXIST, is the real answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link is refused on any taken name too.
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  // After the link the file has both names. If the old one cannot be removed, the new one is taken
  // away again, and errno is saved first because the second unlink may change it.
  if (unlink(from.c_str()) != 0) {
    const int error = errno;
    unlink(to.c_str());
    return error;
  }
  return 0;
}

int RemoveLeftoversOf(const std::string& folder, const std::string& name) {
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  struct stat owner {};
  const int listFd = fstat(folderFd, &owner) == 0 ? dup(folderFd) : -1;
  DIR* entries = listFd >= 0 ? fdopendir(listFd) : nullptr;
  if (!entries) {
    if (listFd >= 0) close(listFd);
    close(folderFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = readdir(entries)) {
    if (!IsTemporaryNameOf(entry->d_name, name)) continue;
    const int fd = openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {
    }, named{};
    const bool mine = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                      (st.st_uid == geteuid() || (geteuid() == 0 && st.st_uid == owner.st_uid));
    // Its writer holds the lock until the file has its name; a lock that can be taken
    // means the writer is gone. The name must still be this file when it goes.
    if (mine && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, st) &&
        unlinkat(folderFd, entry->d_name, 0) == 0)
      ++removed;
    close(fd);
  }
  closedir(entries);
  close(folderFd);
  return removed;
}

ReplacementFile::ReplacementFile(const std::string& folder, const std::string& name) : folder_(folder) {
  folderFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) {
    error_ = ErrorText(errno);
    return;
  }
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporary_ = "." + name + std::string(kSaving) + RandomSuffix();
    fd_ = openat(folderFd_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      if (errno == EEXIST) continue;
      error_ = ErrorText(errno);
      temporary_.clear();
      return;
    }
    // Locked from the start, so that another writer of the same name clearing leftovers
    // leaves it alone. Should one have taken it first, it is about to go: another name.
    struct stat written {
    }, locked{}, named{};
    lockFd_ = openat(folderFd_, temporary_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool held = lockFd_ >= 0 && fstat(fd_, &written) == 0 && fstat(lockFd_, &locked) == 0 &&
                      SameFile(written, locked) && flock(lockFd_, LOCK_EX | LOCK_NB) == 0 &&
                      fstatat(folderFd_, temporary_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                      SameFile(named, written);
    if (held) break;
    close(fd_);
    fd_ = -1;
    if (lockFd_ >= 0) close(lockFd_);
    lockFd_ = -1;
  }
  if (fd_ < 0) {
    error_ = "no free name for a temporary file";
    temporary_.clear();
    return;
  }
  path_ = JoinPath(folder, temporary_);
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) close(fd_);
  if (!placed_ && !temporary_.empty() && folderFd_ >= 0) {
    // Only while the name is still this file's.
    struct stat mine {
    }, named{};
    if (lockFd_ >= 0 && fstat(lockFd_, &mine) == 0 &&
        fstatat(folderFd_, temporary_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(mine, named))
      unlinkat(folderFd_, temporary_.c_str(), 0);
  }
  if (lockFd_ >= 0) close(lockFd_);
  if (folderFd_ >= 0) close(folderFd_);
}

std::string ReplacementFile::TakeOverOwnership(const std::string& target) {
  struct stat old {};
  const bool regular = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  return TakeOverOwnershipOf(regular ? &old : nullptr);
}

std::string ReplacementFile::TakeOverOwnershipOf(const struct stat* replaced) {
  struct stat mine {};
  if (fd_ < 0) return error_.empty() ? "the file is already closed" : error_;
  if (fstat(fd_, &mine) != 0) return ErrorText(errno);
  if (replaced) {
    // Only root can give a file away: anyone else's copy stays theirs, which in their
    // own folder is what they need.
    if ((replaced->st_uid != mine.st_uid || replaced->st_gid != mine.st_gid) &&
        fchown(fd_, replaced->st_uid, replaced->st_gid) != 0 && geteuid() == 0)
      return "the file's owner cannot be kept (" + ErrorText(errno) + ")";
    if (fchmod(fd_, replaced->st_mode & 07777) != 0) return "its permissions cannot be kept (" + ErrorText(errno) + ")";
    return {};
  }
  struct stat folder {};
  if (geteuid() == 0 && fstat(folderFd_, &folder) == 0 && folder.st_uid != mine.st_uid &&
      fchown(fd_, folder.st_uid, folder.st_gid) != 0)
    return "the new file cannot be given to the folder's owner (" + ErrorText(errno) + ")";
  return {};
}

std::string ReplacementFile::WriteWhole(std::string_view text) {
  if (fd_ < 0) return error_.empty() ? "the file is already closed" : error_;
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

int ReplacementFile::Placed(int error) {
  if (error != 0) return error;
  placed_ = true;
  // Makes sure the rename has reached the disk. The file is already in place; a folder
  // that cannot be synced (some file systems refuse) leaves the write done, only less
  // sure to outlive a power cut.
  fsync(folderFd_);
  return 0;
}

int ReplacementFile::Replace(const std::string& name) {
  if (temporary_.empty()) return EBADF;
  return Placed(renameat(folderFd_, temporary_.c_str(), folderFd_, NameOf(name).c_str()) == 0 ? 0 : errno);
}

int ReplacementFile::PlaceAsNew(const std::string& name) {
  if (temporary_.empty()) return EBADF;
  return Placed(RenameNoReplaceAt(folderFd_, temporary_, NameOf(name)));
}

std::string ReplacementFile::ReplaceExactly(const std::string& name, const struct stat& lookedAt,
                                            const std::function<std::string(int)>& check) {
  if (temporary_.empty()) return error_.empty() ? "no temporary file" : error_;
  const std::string target = NameOf(name);
  // What is to be replaced, held on a descriptor of its own: opened without following a
  // link and without opening what it is (O_PATH), it must be the regular file looked at.
  // A readable descriptor of that same file is then had through /proc, locked (shared)
  // so that another writer of the name never takes it, once handed back to the temporary
  // name below, for a leftover.
  const int path = openat(folderFd_, target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (path < 0 || fstat(path, &st) != 0 || !S_ISREG(st.st_mode) || !SameFile(st, lookedAt)) {
    if (path >= 0) close(path);
    return kChanged;
  }
  const int held =
      open(("/proc/self/fd/" + std::to_string(path)).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  close(path);
  struct stat reopened {};
  if (held >= 0 && (fstat(held, &reopened) != 0 || !SameFile(reopened, lookedAt))) {
    close(held);
    return kChanged;
  }
  if (held >= 0) flock(held, LOCK_SH | LOCK_NB);
  const auto done = [held](std::string why) {
    if (held >= 0) close(held);
    return why;
  };
  const auto judge = [&]() -> std::string {
    if (!check) return {};
    if (held < 0) return "the file to be replaced cannot be checked (" + ErrorText(errno) + ")";
    lseek(held, 0, SEEK_SET);
    return check(held);
  };
  // One step puts the new file in place and hands back what had the name, so nothing
  // can slip in between a last look and the rename.
  if (renameat2(folderFd_, temporary_.c_str(), folderFd_, target.c_str(), RENAME_EXCHANGE) != 0) {
    const int error = errno;
    struct stat mine {};
    if (error == ENOENT && fstatat(folderFd_, temporary_.c_str(), &mine, AT_SYMLINK_NOFOLLOW) != 0)
      return done("the new file was removed by another program before it could take its place; nothing was replaced");
    if (error == ENOENT) return done(kChanged);
    if (error != EINVAL && error != ENOSYS) return done(ErrorText(error));
    // A file system that cannot exchange two names: the last look, then the rename.
    struct stat now {};
    if (fstatat(folderFd_, target.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(now, lookedAt))
      return done(kChanged);
    if (std::string why = judge(); !why.empty()) return done(why);
    if (const int renamed = Replace(target); renamed != 0) return done(ErrorText(renamed));
    return done({});
  }
  // The temporary name now holds what had the name; this file has the name.
  struct stat displaced {};
  std::string why;
  if (fstatat(folderFd_, temporary_.c_str(), &displaced, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(displaced, lookedAt))
    why = kChanged;
  else why = judge();
  if (!why.empty()) {
    if (renameat2(folderFd_, temporary_.c_str(), folderFd_, target.c_str(), RENAME_EXCHANGE) != 0)
      return done(why + "; and what was there could not be put back (" + ErrorText(errno) + "): it is now " +
                  JoinPath(folder_, temporary_));
    return done(why);
  }
  // The replaced file goes, as a rename over it would have dropped it.
  unlinkat(folderFd_, temporary_.c_str(), 0);
  Placed(0);
  return done({});
}

namespace {

// Where a write of `path` lands, as looked at before anything is written.
struct WriteTarget {
  std::string folder, name;
  bool exists = false;
  struct stat st {};  // the file to be replaced, when it exists
};

std::string ResolveWriteTarget(const std::string& path, WriteTarget& out) {
  // Only a regular file is replaced, or a new name made: writing "into" a pipe, a device
  // or a folder would replace something that is not a file of the user's at all.
  std::string target = path;
  struct stat& st = out.st;
  if (lstat(path.c_str(), &st) == 0) {
    out.exists = true;
    if (S_ISLNK(st.st_mode)) {
      if (const std::string foreign = ForeignLinkProblem(st); !foreign.empty())
        return "it is " + foreign + "; nothing was written";
      char* resolved = realpath(path.c_str(), nullptr);
      if (!resolved || stat(resolved, &st) != 0) {
        std::free(resolved);
        return "it is a link that leads nowhere; nothing was written";
      }
      // Beside the file it replaces, so that the rename stays in one file system.
      target = resolved;
      std::free(resolved);
      if (!S_ISREG(st.st_mode)) return "it is a link to " + KindOfFile(st.st_mode) + "; only a regular file is written";
    } else if (!S_ISREG(st.st_mode)) {
      return "it is " + KindOfFile(st.st_mode) + "; only a regular file is written";
    }
  } else if (errno != ENOENT) {
    return ErrorText(errno);
  } else if (struct stat folder{}; stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    return "the folder " + FolderOf(path) + " does not exist";
  }
  out.folder = FolderOf(target);
  out.name = NameOf(target);
  // Another user's file where others may write: replaced, the new file would be theirs,
  // and they could read and change what was written.
  struct stat holder {};
  if (out.exists && st.st_uid != geteuid() && FolderOpenToOthers(out.folder) &&
      stat(out.folder.c_str(), &holder) == 0 && st.st_uid != holder.st_uid)
    return (target == path ? "it" : target) + std::string(" belongs to ") + AccountName(st.st_uid) +
           ", another user, in a folder other users may write to, so it is not replaced; choose another name";
  return {};
}

}  // namespace

std::string WriteTargetProblem(const std::string& path) {
  WriteTarget target;
  return ResolveWriteTarget(path, target);
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes, const ReplacedFileCheck& check,
                           WrittenFile* written) {
  WriteTarget target;
  if (std::string refused = ResolveWriteTarget(path, target); !refused.empty()) return refused;
  RemoveLeftoversOf(target.folder, target.name);
  ReplacementFile file(target.folder, target.name);
  if (file.failed()) return file.error();
  if (std::string owner = file.TakeOverOwnershipOf(target.exists ? &target.st : nullptr); !owner.empty()) return owner;
  if (std::string failed = file.WriteWhole(bytes); !failed.empty()) return failed;
  if (target.exists) {
    if (std::string failed = file.ReplaceExactly(target.name, target.st, check); !failed.empty()) return failed;
  } else {
    if (check) {
      if (std::string why = check(-1); !why.empty()) return why;
    }
    if (const int error = file.PlaceAsNew(target.name); error != 0)
      return error == EEXIST ? "a file of that name appeared while the new one was written; nothing was replaced"
                             : ErrorText(error);
  }
  if (written) *written = {file.size(), file.modifiedNs()};
  return {};
}

}  // namespace tw

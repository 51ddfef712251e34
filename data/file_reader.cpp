#include "data/file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "data/file_rules.h"

namespace tw {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool ReadOpenFile(int fd, std::size_t limit, std::size_t sizeHint, std::string& out, int& error) {
  // Straight into the string, sized once from the file's size (plus a byte to see the end,
  // or growth, of a file that is still being written).
  out.resize(std::min(sizeHint > 0 ? sizeHint + 1 : std::size_t{65536}, limit));
  std::size_t done = 0;
  while (done < limit) {
    if (done == out.size()) out.resize(std::min(limit, out.size() * 2));
    const ssize_t n = read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return true;
}

FileRead ReadWholeFile(const std::string& path, std::size_t limit, const std::string& noun) {
  FileRead out;
  const auto unusable = [&](const std::string& problem) {
    out.kind = FileRead::Kind::Unusable;
    out.problem = problem;
    out.content.clear();
    return out;
  };
  const auto cannot = [&](int error) { return unusable("cannot be read (" + std::string(std::strerror(error)) + ")"); };
  const std::string changed =
      "changed while it was being read (another program put something else in its place), so nothing was taken "
      "from it";

  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return out;
    return cannot(errno);
  }
  out.throughLink = S_ISLNK(entry.st_mode);
  struct stat target = entry;
  if (out.throughLink) {
    if (const std::string foreign = ForeignLinkProblem(entry); !foreign.empty()) return unusable("is " + foreign);
    if (stat(path.c_str(), &target) != 0) {
      const int error = errno;
      if (error != ENOENT) return cannot(error);
      char to[4096];
      const ssize_t n = readlink(path.c_str(), to, sizeof to - 1);
      return unusable("cannot be read (it is a link to " +
                      (n > 0 ? std::string(to, static_cast<std::size_t>(n)) : std::string("a missing file")) +
                      ", which does not exist)");
    }
  }
  if (!S_ISREG(target.st_mode)) return unusable("is " + KindOfFile(target.st_mode) + ", not " + noun);

  // Non-blocking, so that even a pipe put in its place after the look cannot hold the
  // open; a name that was no link is opened as no link.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (out.throughLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return errno == ELOOP ? unusable(changed) : cannot(errno);
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    const int error = errno;
    close(fd);
    return cannot(error);
  }
  if (!S_ISREG(opened.st_mode)) {
    close(fd);
    return unusable("is " + KindOfFile(opened.st_mode) + ", not " + noun);
  }
  // The file opened must be the one looked at, and a link still the same link.
  struct stat again {};
  if (!SameFile(opened, target) || (out.throughLink && (lstat(path.c_str(), &again) != 0 || !SameFile(again, entry)))) {
    close(fd);
    return unusable(changed);
  }
  int error = 0;
  const bool read = ReadOpenFile(fd, limit + 1, static_cast<std::size_t>(opened.st_size), out.content, error);
  const bool statted = fstat(fd, &out.opened) == 0;
  if (!statted) error = errno;
  close(fd);
  if (!read || !statted) return cannot(error);
  out.kind = FileRead::Kind::Read;
  return out;
}

}  // namespace tw

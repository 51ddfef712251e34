#include "data/history_file.h"

#include <QDateTime>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/history_csv.h"
#include "data/replacement_file.h"

namespace tw {
namespace {

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string ErrorText(int error) { return std::strerror(error); }

SaveResult Failed(const std::string& path, const std::string& reason) {
  return {false, "Could not save the draw history to " + path + ": " + reason, {}};
}

FileState StateOf(const struct stat& st, std::string content) {
  return {true, static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          std::make_shared<const std::string>(std::move(content))};
}

// Opens `path` for reading only when it is a regular file (or a link to one): never a
// pipe or device, whose open or read could block for good. -1 with `error` set, or
// `kind` set when it is something else.
int OpenRegularFile(const std::string& path, int& error, std::string& kind) {
  // Non-blocking, so that even a pipe put in its place after the check cannot hold the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = errno;
    kind = KindOfFile(st.st_mode);
    close(fd);
    return -1;
  }
  return fd;
}

// Reads an open file up to `limit` bytes. False with `error` set on a failed read.
bool ReadUpTo(int fd, std::size_t limit, std::string& out, int& error) {
  // Straight into the string, sized once from the file's size (plus a byte to see the end,
  // or growth, of a file that is still being written).
  struct stat st {};
  std::size_t room = 65536;
  if (fstat(fd, &st) == 0 && st.st_size > 0) room = static_cast<std::size_t>(st.st_size) + 1;
  out.resize(std::min(room, limit));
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

// Why `path` is no longer the file the program read or last wrote; nullopt while it is.
std::optional<std::string> ChangedSince(const std::string& path, const FileState& expected) {
  const std::string changed =
      "the file was changed by another program after Tidewell read it, and saving now would undo that change. "
      "Nothing was overwritten; start Tidewell again to see the file as it is now";
  struct stat st {};
  if (!expected.exists) {
    if (lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    return changed;
  }
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return changed;
    return "the file cannot be checked before it is replaced (" + ErrorText(errno) + ")";
  }
  int error = 0;
  std::string kind;
  const int fd = OpenRegularFile(path, error, kind);
  if (fd < 0)
    return kind.empty() ? "the file cannot be checked before it is replaced (" + ErrorText(error) + ")" : changed;
  std::string content;
  const bool read = ReadUpTo(fd, kMaximumHistoryBytes + 1, content, error);
  struct stat now {};
  const bool statted = fstat(fd, &now) == 0;
  close(fd);
  if (!read || !statted) return "the file cannot be checked before it is replaced (" + ErrorText(error) + ")";
  if (StateOf(now, std::move(content)) != expected) return changed;
  return std::nullopt;
}

// Moves a refused file to <path>.rejected-<stamp>, numbering the name when taken.
std::optional<std::string> MoveAside(const std::string& path, std::string_view stamp, std::string& reason) {
  const std::string base = path + ".rejected-" + std::string(stamp);
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    const int error = RenameNoReplace(path, target);
    if (error == 0) return target;
    if (error != EEXIST) {
      reason = std::strerror(error);
      return std::nullopt;
    }
  }
  reason = "too many refused files with that name";
  return std::nullopt;
}

}  // namespace

bool FileState::operator==(const FileState& other) const {
  if (exists != other.exists || size != other.size || modifiedNs != other.modifiedNs) return false;
  if (!content || !other.content) return content == other.content;
  return content == other.content || *content == *other.content;
}

std::string MakeDataFolder(const std::string& dir) {
  if (dir.empty()) return "no folder for the user's data was found";
  struct stat st {};
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : dir + " is not a folder";
  if (errno != ENOENT) return "the folder " + dir + " cannot be reached (" + std::strerror(errno) + ")";
  const std::size_t slash = dir.find_last_of('/', dir.find_last_not_of('/'));
  const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
  if (std::string above = MakeDataFolder(parent); !above.empty()) return above;
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return "the folder " + dir + " cannot be made (" + std::strerror(errno) + ")";
  struct stat up {};
  if (geteuid() == 0 && stat(parent.c_str(), &up) == 0 && up.st_uid != 0) {
    // Run as root (sudo) inside a user's folder: the new folder goes to that user, or the
    // user's own later runs could not write to it.
    [[maybe_unused]] const int handed = chown(dir.c_str(), up.st_uid, up.st_gid);
  }
  return {};
}

std::string UserDataDir() {
  // Bytes as the environment has them: a name that is not valid UTF-8 is used as it is.
  if (const char* env = std::getenv("TIDEWELL_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/Tidewell";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/Tidewell";
  return {};
}

SaveResult SaveUserHistory(const std::string& dir, const DrawStore& store, const std::optional<FileState>& expected) {
  // A history that runs on past the year 9999 has dates no file of draws can hold.
  const std::vector<DayNumber>& days = store.DrawDays();
  const DayNumber pastTheLastDay = DayNumberOf(10000, 1, 1);
  if (const auto late = std::find_if(days.begin(), days.end(), [&](DayNumber d) { return d >= pastTheLastDay; });
      late != days.end()) {
    return Failed(JoinPath(dir, kUserHistoryFileName),
                  "draw " + std::to_string(late - days.begin() + 1) + " would fall on " +
                      MonthDayYearText(DateOfDay(*late)) +
                      ", after December 31, 9999, the last day a draw history can hold");
  }
  return SaveHistoryText(dir, WriteHistoryCsv(store), expected);
}

SaveResult SaveUserHistory(const std::string& dir, const std::vector<DrawRecord>& draws,
                           const std::optional<FileState>& expected) {
  return SaveHistoryText(dir, WriteHistoryCsv(draws), expected);
}

SaveResult SaveHistoryText(const std::string& dir, const std::string& text, const std::optional<FileState>& expected) {
  if (dir.empty()) return {false, "Could not save the draw history: no folder for the user's data was found", {}};
  const std::string path = JoinPath(dir, kUserHistoryFileName);

  // Never write what the next start would refuse. The text is not yet a file, so the
  // fault is named by its draw, not by a line nobody can look up.
  if (const HistoryParse check = ParseHistoryCsv(text, path); !check.ok()) {
    const HistoryError& e = *check.error;
    return Failed(path, (e.line > 1 ? "draw " + std::to_string(e.line - 1) + ": " : std::string()) + e.rule);
  }
  if (const std::string folder = MakeDataFolder(dir); !folder.empty()) return Failed(path, folder);

  // A link is kept: the file it leads to is the one replaced.
  std::string target = path;
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return Failed(path, "it is a link that leads nowhere (" + ErrorText(errno) + ")");
    target = resolved;
    std::free(resolved);
  }

  // Beside the file it replaces, so that the rename stays in one file system.
  ReplacementFile replacement(FolderOf(target), NameOf(target));
  if (replacement.failed()) return Failed(path, replacement.error());
  if (const std::string owner = replacement.TakeOverOwnership(target); !owner.empty()) return Failed(path, owner);
  if (const std::string written = replacement.WriteWhole(text); !written.empty()) return Failed(path, written);
  if (expected) {
    if (const std::optional<std::string> changed = ChangedSince(path, *expected)) return Failed(path, *changed);
  }
  if (const int error = replacement.Replace(target); error != 0) return Failed(path, ErrorText(error));
  return {true,
          {},
          FileState{true, replacement.size(), replacement.modifiedNs(), std::make_shared<const std::string>(text)}};
}

SavedFile ReadSavedFile(const std::string& path) {
  SavedFile out;
  const auto unusable = [&](const std::string& problem) {
    out.kind = SavedFile::Kind::Unusable;
    out.problem = problem;
    return out;
  };
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (error == ENOENT && lstat(path.c_str(), &st) == 0) {
      char target[4096];
      const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
      return unusable("cannot be read (it is a link to " +
                      (n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string("a missing file")) +
                      ", which does not exist)");
    }
    if (error == ENOENT || error == ENOTDIR) return out;
    return unusable("cannot be read (" + ErrorText(error) + ")");
  }
  if (!S_ISREG(st.st_mode)) return unusable("is " + KindOfFile(st.st_mode) + ", not a file of draws");
  int error = 0;
  std::string kind;
  const int fd = OpenRegularFile(path, error, kind);
  if (fd < 0)
    return unusable(kind.empty() ? "cannot be read (" + ErrorText(error) + ")"
                                 : "is " + kind + ", not a file of draws");
  // One byte past the limit, so that an oversized file is refused without reading it all.
  std::string bytes;
  const bool read = ReadUpTo(fd, kMaximumHistoryBytes + 1, bytes, error);
  struct stat opened {};
  const bool statted = fstat(fd, &opened) == 0;
  if (!statted) error = errno;
  close(fd);
  if (!read || !statted) return unusable("cannot be read (" + ErrorText(error) + ")");
  out.kind = SavedFile::Kind::Read;
  out.state = StateOf(opened, std::move(bytes));
  return out;
}

SavedFile ReadOwnSavedFile(const std::string& path) {
  SavedFile found = ReadSavedFile(path);
  if (found.kind != SavedFile::Kind::Read) return found;
  const std::string folder = FolderOf(path);
  char* resolved = realpath(path.c_str(), nullptr);
  const std::string real = resolved ? resolved : path;
  std::free(resolved);
  if (!FolderOpenToOthers(folder) && !FolderOpenToOthers(FolderOf(real))) return found;
  const auto refuse = [&](const std::string& problem) {
    found.kind = SavedFile::Kind::Unusable;
    found.problem = problem;
    found.state = {};
    return found;
  };
  const auto trusted = [](uid_t owner) { return owner == geteuid() || owner == 0; };
  struct stat entry {
  }, file{};
  if (lstat(path.c_str(), &entry) != 0 || stat(real.c_str(), &file) != 0)
    return refuse("cannot be checked (" + ErrorText(errno) + ")");
  for (const struct stat* st : {&entry, &file}) {
    if (!trusted(st->st_uid))
      return refuse(std::string(S_ISLNK(st->st_mode) ? "is a link that belongs" : "belongs") +
                    " to another user (uid " + std::to_string(st->st_uid) +
                    ") in a folder other users may write to, so it is not taken as your draw history. If you trust "
                    "it, make the folder yours alone: chmod go-w " +
                    (st == &entry ? folder : FolderOf(real)));
  }
  if (file.st_mode & (S_IWGRP | S_IWOTH))
    return refuse(
        "may be changed by other users (it is writable by group or others, in a folder they may write to), "
        "so it is not taken as your draw history. Make it yours alone: chmod go-w " +
        real);
  return found;
}

LoadOutcome LoadStartupHistory(const std::string& dir) {
  return LoadStartupHistory(dir, QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString());
}

LoadOutcome LoadStartupHistory(const std::string& dir, std::string_view stamp) {
  LoadOutcome out;
  out.store = EmbeddedStore();
  if (dir.empty()) return out;
  const std::string path = JoinPath(dir, kUserHistoryFileName);

  // What is there but cannot be read, or is no file at all, stays as it is: only the
  // user can tell what it is for, and a save would replace it.
  const SavedFile found = ReadOwnSavedFile(path);
  if (found.kind == SavedFile::Kind::Absent) return out;
  if (found.kind == SavedFile::Kind::Unusable) {
    out.warning = path + ": " + found.problem +
                  ". It stays where it is; the built-in draw history is used instead, and nothing is saved during "
                  "this run.";
    out.noSaving =
        "The draw history is not saved this time: " + path + " could not be used at start-up and would be replaced.";
    return out;
  }
  HistoryParse parse = ParseHistoryCsv(found.bytes(), path);
  if (parse.ok()) {
    out.store = DrawStore(std::move(parse.draws), std::move(parse.days));
    out.fromUserFile = true;
    out.file = found.state;
    return out;
  }
  // Read and found wrong: out of the way, so that the next save cannot overwrite it.
  const std::string refusal = parse.error->Message();
  std::string reason;
  if (std::optional<std::string> moved = MoveAside(path, stamp, reason)) {
    out.movedAsideTo = *moved;
    out.warning = refusal + ". The file was moved to " + *moved +
                  "; the built-in draw history is used instead. To use its draws again, correct the fault named "
                  "above in that file, then import it (History, \"Import Draw History...\").";
  } else {
    out.warning =
        refusal + ". The file could not be moved aside (" + reason + "); the built-in draw history is used instead.";
    out.noSaving = "The draw history is not saved this time: the refused file " + path +
                   " is still in its place and would be overwritten.";
  }
  return out;
}

namespace {
// Removes the temporary files of saves of `name` cut short in `folder`.
int RemoveLeftoversOf(const std::string& folder, const std::string& name) {
  DIR* entries = opendir(folder.c_str());
  if (!entries) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(entries)) {
    if (!IsTemporaryNameOf(entry->d_name, name)) continue;
    const std::string path = JoinPath(folder, entry->d_name);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0) ++removed;
  }
  closedir(entries);
  return removed;
}
}  // namespace

int RemoveSaveLeftovers(const std::string& dir) {
  int removed = RemoveLeftoversOf(dir, kUserHistoryFileName);
  // A save through a link writes beside the file the link leads to.
  const std::string path = JoinPath(dir, kUserHistoryFileName);
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* resolved = realpath(path.c_str(), nullptr)) {
      const std::string target = resolved;
      std::free(resolved);
      if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        removed += RemoveLeftoversOf(FolderOf(target), NameOf(target));
    }
  }
  return removed;
}

}  // namespace tw

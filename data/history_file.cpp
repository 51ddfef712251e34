#include "data/history_file.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/file_reader.h"
#include "data/history_csv.h"
#include "data/replacement_file.h"

namespace tw {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

SaveResult Failed(const std::string& path, const std::string& reason) {
  return {false, "Could not save the draw history to " + path + ": " + reason, {}};
}

FileState StateOf(const struct stat& st, std::string content) {
  return {true, static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          std::make_shared<const std::string>(std::move(content))};
}

const char* const kChangedSinceRead =
    "the file was changed by another program after Tidewell read it, and saving now would undo that change. "
    "Nothing was overwritten; start Tidewell again to see the file as it is now";

// Whether the file about to be replaced, open as `fd` (-1: there is none), is still the
// one the program read or last wrote: empty while it is, else why not.
std::string ChangedSince(int fd, const FileState& expected) {
  if (fd < 0) return expected.exists ? kChangedSinceRead : "";
  if (!expected.exists) return kChangedSinceRead;
  struct stat st {};
  if (fstat(fd, &st) != 0) return "the file cannot be checked before it is replaced (" + ErrorText(errno) + ")";
  std::string content;
  int error = 0;
  const bool read = ReadOpenFile(fd, kMaximumHistoryBytes + 1, static_cast<std::size_t>(st.st_size), content, error);
  struct stat now {};
  if (!read || fstat(fd, &now) != 0)
    return "the file cannot be checked before it is replaced (" + ErrorText(read ? errno : error) + ")";
  return StateOf(now, std::move(content)) == expected ? "" : kChangedSinceRead;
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

std::string FileTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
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

  // A link is kept: the file it leads to is the one replaced, and only while it is still
  // the one read or last written.
  ReplacedFileCheck unchanged;
  if (expected) unchanged = [&expected](int fd) { return ChangedSince(fd, *expected); };
  WrittenFile written;
  if (const std::string failed = WriteFileWhole(path, text, unchanged, &written); !failed.empty())
    return Failed(path, failed);
  return {true, {}, FileState{true, written.size, written.modifiedNs, std::make_shared<const std::string>(text)}};
}

SavedFile ReadSavedFile(const std::string& path) {
  FileRead read = ReadWholeFile(path, kMaximumHistoryBytes, "a file of draws");
  SavedFile out;
  out.throughLink = read.throughLink;
  if (read.kind == FileRead::Kind::Absent) return out;
  if (read.kind == FileRead::Kind::Unusable) {
    out.kind = SavedFile::Kind::Unusable;
    out.problem = read.problem;
    return out;
  }
  out.kind = SavedFile::Kind::Read;
  out.opened = read.opened;
  out.state = StateOf(read.opened, std::move(read.content));
  return out;
}

std::optional<std::string> UntrustedDataFolder(const std::string& dir) {
  struct stat st {};
  if (dir.empty() || stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (const std::string why = ReplaceableByOthers(dir); !why.empty())
    return "the data folder " + dir + " is not safe for your draw history: " + why;
  return std::nullopt;
}

SavedFile ReadOwnSavedFile(const std::string& path) {
  SavedFile found = ReadSavedFile(path);
  if (found.kind != SavedFile::Kind::Read) return found;
  const auto refuse = [&](const std::string& problem) {
    found.kind = SavedFile::Kind::Unusable;
    found.problem = problem;
    found.state = {};
    return found;
  };
  // What was read is judged by the descriptor it was read through, never by a second
  // look at the name, which another account could have changed meanwhile.
  if (!TrustedOwner(found.opened.st_uid))
    return refuse("belongs to " + AccountName(found.opened.st_uid) +
                  ", another user, so it is not taken as your draw history");
  char* resolved = realpath(path.c_str(), nullptr);
  const std::string real = resolved ? resolved : path;
  std::free(resolved);
  if (found.throughLink) {
    if (const std::string why = ReplaceableByOthers(FolderOf(real)); !why.empty())
      return refuse("is a link to " + real + ", which is not safe for your draw history: " + why);
  }
  if (OthersMayWrite(found.opened) && !ShutToOthers(FolderOf(real)))
    return refuse(
        "may be changed by other users (it is writable by group or others), so it is not taken as your draw "
        "history. Make it yours alone: chmod go-w " +
        real);
  return found;
}

LoadOutcome LoadStartupHistory(const std::string& dir) { return LoadStartupHistory(dir, FileTimeStamp()); }

LoadOutcome LoadStartupHistory(const std::string& dir, std::string_view stamp) {
  LoadOutcome out;
  out.store = EmbeddedStore();
  if (dir.empty()) return out;
  const std::string path = JoinPath(dir, kUserHistoryFileName);

  // What is there but cannot be read, or is no file at all, stays as it is: only the
  // user can tell what it is for, and a save would replace it.
  const SavedFile found = ReadOwnSavedFile(path);
  // A folder another account could change holds nothing to take, and nothing is saved there.
  if (const std::optional<std::string> untrusted = UntrustedDataFolder(dir);
      untrusted && found.kind != SavedFile::Kind::Unusable) {
    out.warning = "T" + untrusted->substr(1) +
                  ". The built-in draw history is used instead, and nothing is saved during this run.";
    out.noSaving = "The draw history is not saved this time: " + *untrusted + ".";
    return out;
  }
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

int RemoveSaveLeftovers(const std::string& dir) {
  int removed = RemoveLeftoversOf(dir, kUserHistoryFileName);
  // A save through a link writes beside the file the link leads to.
  const std::string path = JoinPath(dir, kUserHistoryFileName);
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ForeignLinkProblem(st).empty()) {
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

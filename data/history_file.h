#pragma once
// The user's own copy of the draw history, kept between runs as draws.csv in the
// user's data folder. A saved file is replaced only whole, and only while it is still
// the file the program read or last wrote; a file that was read and fails the checks
// is moved aside (never overwritten); one that cannot be read stays where it is, and
// that run saves nothing. Paths are bytes, used as given: no name is re-encoded.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "data/draw_record.h"
#include "data/draw_store.h"

namespace tw {

// The program's name, as its data folder, its lock and its messages give it.
inline constexpr const char* kProgramName = "Tidewell";

inline constexpr const char* kUserHistoryFileName = "draws.csv";

// TIDEWELL_DATA_DIR when set and not empty; else $XDG_DATA_HOME/Tidewell when that is
// an absolute path; else $HOME/.local/share/Tidewell. Empty when none can be found.
std::string UserDataDir();

// "YYYYMMDD-HHMMSS" of the local time now, for the names of kept and refused files.
std::string FileTimeStamp();

// Makes the data folder and any missing folder above it, private to the user (0700).
// When root makes them inside another user's folder they are handed to that user, so
// the user's own program can still use them. Empty on success, else the reason.
std::string MakeDataFolder(const std::string& dir);

// draws.csv as the program last read or wrote it.
struct FileState {
  bool exists = false;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;  // modification time, nanoseconds since the epoch
  // The content itself, shared by every copy: it costs nothing to keep once read, and
  // compared byte for byte it leaves no change unseen.
  std::shared_ptr<const std::string> content;
  bool operator==(const FileState& other) const;
};

struct SaveResult {
  bool ok = false;
  std::string message;  // for the user when !ok; names the file and the reason
  FileState written;    // the file as the save left it, when ok
};

// Writes the store's draws with their dates as dir/draws.csv, making dir when needed.
// The file is replaced atomically and durably (the file, then the folder, reach the
// disk) and keeps its owner, group and mode; on any failure the previous file stays as
// it was. With `expected`, the save goes ahead only while draws.csv on disk is still
// that file.
SaveResult SaveUserHistory(const std::string& dir, const DrawStore& store,
                           const std::optional<FileState>& expected = std::nullopt);
// The same for draws dated by the calendar rule.
SaveResult SaveUserHistory(const std::string& dir, const std::vector<DrawRecord>& draws,
                           const std::optional<FileState>& expected = std::nullopt);
// Writes `text`, a history in the program's own form, as dir/draws.csv, the same way.
SaveResult SaveHistoryText(const std::string& dir, const std::string& text,
                           const std::optional<FileState>& expected = std::nullopt);

// draws.csv as a start finds it, read without changing anything: only a regular file
// (or a link to one) is opened, and never so that the open or the read could block.
struct SavedFile {
  enum class Kind { Absent, Unusable, Read } kind = Kind::Absent;
  FileState state;           // when Read
  std::string problem;       // when Unusable, e.g. "cannot be read (Permission denied)"
  struct stat opened {};     // when Read: the file read, as its descriptor told
  bool throughLink = false;  // the name is a link to the file read
  // When Read: the content, up to one byte past kMaximumHistoryBytes.
  std::string_view bytes() const { return state.content ? std::string_view(*state.content) : std::string_view(); }
};
SavedFile ReadSavedFile(const std::string& path);

// draws.csv as a start takes it: read as ReadSavedFile does, and Unusable unless the file
// read is the user's (or root's), no one else may write it, and, when the name is a link,
// no one but the user or root can replace what is in the folder it leads into; so that a
// file another account planted or could change is never taken as the user's history.
SavedFile ReadOwnSavedFile(const std::string& path);

// Why the data folder `dir` cannot hold the user's history: another account could replace
// what it holds (it, or a folder above it, is theirs, or open to others without the sticky
// bit). nullopt when it is safe, or not there at all.
std::optional<std::string> UntrustedDataFolder(const std::string& dir);

struct LoadOutcome {
  DrawStore store;
  bool fromUserFile = false;
  std::optional<std::string> warning;   // for the user: which file, line and rule, and what became of it
  std::string movedAsideTo;             // path of the refused file after the move; empty when none
  FileState file;                       // draws.csv as found once loading is done
  std::optional<std::string> noSaving;  // set when this run must save nothing: why, for the user
};

// The history to start with: dir/draws.csv when it exists and passes the checks,
// else the built-in one.
LoadOutcome LoadStartupHistory(const std::string& dir);
// The same with the time stamp of a refused file's new name given ("YYYYMMDD-HHMMSS").
LoadOutcome LoadStartupHistory(const std::string& dir, std::string_view stamp);

// Removes what saves cut short left: regular files named .draws.csv.saving-XXXXXX (six
// letters or digits) in dir and, when draws.csv is a link, the same for the file it
// leads to beside that file; nothing else, whatever its name. Run only while no other
// program can be saving there. Returns how many were removed.
int RemoveSaveLeftovers(const std::string& dir);

}  // namespace tw

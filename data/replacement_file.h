#pragma once
// The one writer of every file the program makes or replaces (the saved history, the
// copies kept beside it, an export, a picture, a printed PDF, the file choosers' memory).
// A file is written whole before it takes its name: the bytes go to a hidden temporary
// file beside the target, `.<name>.saving-XXXXXX`, locked while it is written, which
// reaches the disk and is then renamed into place. Whatever way the writer leaves (a
// failed write, a refusal, an early return), the temporary file goes with it; only a
// kill can leave one behind, and the next write of that name clears it once its lock
// shows its writer is gone.
#include <functional>
#include <string>
#include <string_view>

#include "data/file_rules.h"

namespace tw {

class ReplacementFile {
 public:
  // A new temporary file in `folder` for a file called `name`; failed() tells. The
  // folder is held open, so every later step happens in that folder whatever becomes of
  // its name.
  ReplacementFile(const std::string& folder, const std::string& name);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }  // why it could not be made
  const std::string& path() const { return path_; }

  // The owner, group and mode of `target` when it is a regular file; for a new file
  // that root makes in a user's folder, that user's. Empty, or the reason it failed.
  std::string TakeOverOwnership(const std::string& target);
  // The same for the file `replaced` describes (nullptr: a new file).
  std::string TakeOverOwnershipOf(const struct stat* replaced);
  // Writes all of `text`, syncs it and closes the file. Empty, or the reason.
  std::string WriteWhole(std::string_view text);
  // The file after WriteWhole, as written.
  long long size() const { return size_; }
  long long modifiedNs() const { return modifiedNs_; }

  // Renames the written file to `name` in its folder, over what is there, and syncs the
  // folder. 0 or the errno.
  int Replace(const std::string& name);
  // The same only while nothing at all has the name `name`: EEXIST when it is taken.
  int PlaceAsNew(const std::string& name);
  // Puts the written file in the place of `name`, the file `lookedAt` describes, in one
  // step that also hands back what had the name: when that is not the file looked at, not
  // a regular file, or `check` (given it open for reading) gives a reason, everything goes
  // back as it was. Empty, or the reason.
  std::string ReplaceExactly(const std::string& name, const struct stat& lookedAt,
                             const std::function<std::string(int)>& check);

 private:
  int Placed(int error);
  std::string folder_, path_, temporary_, error_;
  int folderFd_ = -1;
  int fd_ = -1;      // written through, closed once written
  int lockFd_ = -1;  // holds the lock until the file has its name
  bool placed_ = false;
  long long size_ = 0, modifiedNs_ = 0;
};

// What a write is to check of the file it replaces, just as it replaces it: given that
// file open for reading, or -1 when the name was free, a reason refuses the write and
// leaves everything as it was.
using ReplacedFileCheck = std::function<std::string(int fd)>;

struct WrittenFile {
  long long size = 0, modifiedNs = 0;
};

// Writes `bytes` as the file `path` names, the one way every file is written: over a
// regular file (keeping its owner, group and mode), into the file a link of the user's
// or root's leads to (the link stays), or as a new name in a folder that exists. A pipe,
// socket, device, folder, dangling link, a link of another user's, or a file of another
// user's in a folder others may write to is refused by name, never opened; what is
// replaced is checked on its descriptor and must still be what was looked at when the
// new file takes its place. Leftovers of earlier writes of that name whose writer is gone
// are removed first. Empty, or the reason, to follow "Could not write ... to PATH: ".
std::string WriteFileWhole(const std::string& path, std::string_view bytes, const ReplacedFileCheck& check = {},
                           WrittenFile* written = nullptr);

// Why WriteFileWhole would refuse `path` before writing anything; empty when it would
// go ahead (the one look at the target, for a caller that must know before it makes the
// bytes, such as a print to a file).
std::string WriteTargetProblem(const std::string& path);

// True for the temporary name of a file called `name`: `.<name>.saving-` and six
// letters or digits.
bool IsTemporaryNameOf(std::string_view entry, std::string_view name);

// Removes, from `folder`, the temporary files of writes of `name` that were cut short:
// regular files of exactly that form that are the user's (for root also the folder
// owner's, to whom root gives what it makes there) and whose lock can be taken, so that
// no writer holds them; nothing else. Returns how many were removed.
int RemoveLeftoversOf(const std::string& folder, const std::string& name);

// Renames `from` to `to` only while nothing at all, a dangling link included, has the
// name `to`; the test and the rename are one step. Never copies. 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace tw

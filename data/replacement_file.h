#pragma once
// A file written whole before it takes its name: the text goes to a hidden temporary
// file beside the target, `.<name>.saving-XXXXXX`, which reaches the disk and is then
// renamed into place. Whatever way the writer leaves (a failed write, a refusal, an
// early return), the temporary file goes with it; only a kill can leave one behind,
// and its name says whose it is, so a later start can clear it without touching any
// file of the user's.
#include <string>
#include <string_view>

namespace tw {

class ReplacementFile {
 public:
  // A new temporary file in `folder` for a file called `name`; failed() tells.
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
  // Writes all of `text`, syncs it and closes the file. Empty, or the reason.
  std::string WriteWhole(std::string_view text);
  // The file after WriteWhole, as written.
  long long size() const { return size_; }
  long long modifiedNs() const { return modifiedNs_; }

  // Renames the written file to `target`, over what is there, and syncs the folder.
  // 0 or the errno.
  int Replace(const std::string& target);
  // The same only while nothing at all has the name `target`: EEXIST when it is taken.
  int PlaceAsNew(const std::string& target);

 private:
  int Placed(int error, const std::string& target);
  std::string folder_, path_, error_;
  int fd_ = -1;
  bool placed_ = false;
  long long size_ = 0, modifiedNs_ = 0;
};

// True for the temporary name of a file called `name`: `.<name>.saving-` and six
// letters or digits.
bool IsTemporaryNameOf(std::string_view entry, std::string_view name);

// True when someone besides its owner may make or replace files in `folder` and can
// reach it: it is writable by group or others, and no folder above it that is its
// owner's shuts everyone else out.
bool FolderOpenToOthers(const std::string& folder);

// Renames `from` to `to` only while nothing at all, a dangling link included, has the
// name `to`; the test and the rename are one step. Never copies. 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to);

// What a thing that is not a regular file is, in the user's words ("a named pipe (FIFO)").
std::string KindOfFile(unsigned mode);

// The folder that holds `path`, and the last part of it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace tw

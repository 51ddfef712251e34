#pragma once
// Draw histories in and out of the program: reading a file to import, writing the
// history in use to a file, keeping the history in use beside draws.csv before it is
// replaced, and reading the saved history without touching it.
#include <optional>
#include <string>
#include <string_view>

#include "data/draw_store.h"
#include "data/history_file.h"
#include "data/history_import.h"

namespace tw {

// The file at `path` in any accepted layout; a file that cannot be read, is not a
// regular file or is larger than any history is refused like a bad one.
HistoryImport ReadHistoryFile(const std::string& path);

// The store in the program's own form, with dates, written to `path` atomically: only
// over a regular file (or the one a link leads to, keeping the link) or as a new name
// in a folder that exists; anything else at `path` is refused and left as it is.
SaveResult ExportHistory(const std::string& path, const DrawStore& store);

struct KeptCopy {
  std::string path;                    // where the copy went
  std::optional<std::string> failure;  // for the user, when nothing could be kept
};
// Writes `store` as dir/draws.csv.<tag>-<stamp> ("-2", "-3" ... when the name is
// taken), whole under a temporary name and then renamed, never over an existing file.
KeptCopy KeepHistoryCopy(const std::string& dir, const DrawStore& store, std::string_view tag, std::string_view stamp);

struct SavedHistory {
  DrawStore store;  // the built-in history when there is no saved file
  bool fromUserFile = false;
  std::optional<std::string> error;  // the saved file is refused (it stays where it is)
};
// The history the next start would use, read without moving or changing anything.
SavedHistory ReadSavedHistory(const std::string& dir);

}  // namespace tw

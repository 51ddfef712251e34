#pragma once
// The user's own copy of the draw history, kept between runs as draws.csv in the
// user's data folder. A saved file is replaced only whole; a file that fails the
// checks at start-up is moved aside (never overwritten) and the built-in history is used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_record.h"
#include "data/draw_store.h"

namespace tw {

inline constexpr const char* kUserHistoryFileName = "draws.csv";

// TIDEWELL_DATA_DIR when set and not empty; else the application's data location
// (the application name must be set first); else $HOME/.local/share/Tidewell.
// Empty when none of these can be found.
std::string UserDataDir();

// Makes the data folder and any missing folder above it, private to the user (0700).
// When root makes them inside another user's folder they are handed to that user, so
// the user's own program can still use them. Empty on success, else the reason.
std::string MakeDataFolder(const std::string& dir);

struct SaveResult {
  bool ok = false;
  std::string message;  // for the user when !ok; names the file and the reason
};

// Writes the store's draws with their dates as dir/draws.csv, creating dir when
// needed. The file is replaced atomically: on any failure the previous file stays as it was.
SaveResult SaveUserHistory(const std::string& dir, const DrawStore& store);
// The same for draws dated by the calendar rule.
SaveResult SaveUserHistory(const std::string& dir, const std::vector<DrawRecord>& draws);
// Writes `text`, a history in the program's own form, as dir/draws.csv, the same way.
SaveResult SaveHistoryText(const std::string& dir, const std::string& text);

struct LoadOutcome {
  DrawStore store;
  bool fromUserFile = false;
  std::optional<std::string> warning;  // for the user: which file, line and rule, and where it went
  std::string movedAsideTo;            // path of the refused file after the move; empty when none
};

// The history to start with: dir/draws.csv when it exists and passes the checks,
// else the built-in one.
LoadOutcome LoadStartupHistory(const std::string& dir);
// The same with the time stamp of a refused file's new name given ("YYYYMMDD-HHMMSS").
LoadOutcome LoadStartupHistory(const std::string& dir, std::string_view stamp);

}  // namespace tw

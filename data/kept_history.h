#pragma once
// The history the program starts from, and how entered draws are kept for the next run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_store.h"

namespace tw {

struct HistoryReplacement {
  std::string keptAs;                  // the file the history in use was kept in
  std::optional<std::string> failure;  // for the user; nothing was changed
};

struct KeptHistory {
  using SaveFunction = std::function<std::optional<std::string>(const DrawStore&)>;
  DrawStore store;                     // the user's saved history, or the built-in one
  std::optional<std::string> warning;  // for the user: a saved file was refused
  // Writes the whole history to the data folder; a message for the user when that failed.
  SaveFunction save;
  // Keeps the history in use as draws.csv.<tag>-<stamp>, then saves the replacement.
  using ReplaceFunction =
      std::function<HistoryReplacement(const DrawStore& inUse, const DrawStore& replacement, const std::string& tag)>;
  ReplaceFunction replace;
};

// With `noSaving`, this run saves nothing, and every save and replacement says why.
KeptHistory OpenKeptHistory(const std::string& dataDir, const std::optional<std::string>& noSaving = std::nullopt);

}  // namespace tw

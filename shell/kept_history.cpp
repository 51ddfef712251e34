#include "shell/kept_history.h"

#include "data/history_file.h"

namespace tw {

KeptHistory OpenKeptHistory(const std::string& dataDir) {
  LoadOutcome loaded = LoadStartupHistory(dataDir);
  // A refused file that could not be moved aside stays where a save would write:
  // keep nothing this run rather than overwrite it.
  const bool refusedInPlace = loaded.warning && loaded.movedAsideTo.empty();
  KeptHistory kept{std::move(loaded.store), loaded.warning, {}};
  kept.save = [dataDir, refusedInPlace](const DrawStore& store) -> std::optional<std::string> {
    if (refusedInPlace)
      return "The draw history is not saved this time: the refused file " + dataDir + "/" + kUserHistoryFileName +
             " is still in its place and would be overwritten.";
    const SaveResult saved = SaveUserHistory(dataDir, store);
    if (saved.ok) return std::nullopt;
    return saved.message;
  };
  return kept;
}

}  // namespace tw

#include "shell/kept_history.h"

#include <memory>

#include "data/history_file.h"

namespace tw {

KeptHistory OpenKeptHistory(const std::string& dataDir) {
  LoadOutcome loaded = LoadStartupHistory(dataDir);
  // Every save checks that draws.csv is still what this run read or last wrote, so
  // that a change made meanwhile by another program is never silently undone.
  auto onDisk = std::make_shared<FileState>(loaded.file);
  KeptHistory kept{std::move(loaded.store), loaded.warning, {}};
  kept.save = [dataDir, noSaving = loaded.noSaving, onDisk](const DrawStore& store) -> std::optional<std::string> {
    if (noSaving) return noSaving;
    const SaveResult saved = SaveUserHistory(dataDir, store, *onDisk);
    if (!saved.ok) return saved.message;
    *onDisk = saved.written;
    return std::nullopt;
  };
  return kept;
}

}  // namespace tw

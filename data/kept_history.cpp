#include "data/kept_history.h"

#include <filesystem>
#include <memory>

#include "data/history_exchange.h"
#include "data/history_file.h"

namespace tw {

KeptHistory OpenKeptHistory(const std::string& dataDir, const std::optional<std::string>& noSaving) {
  LoadOutcome loaded = LoadStartupHistory(dataDir);
  if (noSaving) loaded.noSaving = noSaving;
  // Every save checks that draws.csv is still what this run read or last wrote, so
  // that a change made meanwhile by another program is never silently undone.
  auto onDisk = std::make_shared<FileState>(loaded.file);
  KeptHistory kept{std::move(loaded.store), loaded.warning, {}, {}};
  kept.save = [dataDir, noSaving = loaded.noSaving, onDisk](const DrawStore& store) -> std::optional<std::string> {
    if (noSaving) return noSaving;
    const SaveResult saved = SaveUserHistory(dataDir, store, *onDisk);
    if (!saved.ok) return saved.message;
    *onDisk = saved.written;
    return std::nullopt;
  };
  kept.replace = [dataDir, save = kept.save, noSaving = loaded.noSaving](const DrawStore& inUse,
                                                                         const DrawStore& replacement,
                                                                         const std::string& tag) -> HistoryReplacement {
    HistoryReplacement out;
    // Where this run may not save, nothing at all is written, not even the copy.
    if (noSaving) {
      out.failure = *noSaving + "\n\nNothing was changed.";
      return out;
    }
    // Tried first, so a folder where nothing can be saved keeps even the copy from being made.
    const KeptCopy copy = KeepHistoryCopy(dataDir, inUse, tag, FileTimeStamp());
    if (copy.failure) {
      out.failure = *copy.failure + "\n\nNothing was changed.";
      return out;
    }
    if (std::optional<std::string> failure = save(replacement)) {
      // Nothing changed, so nothing is left behind either.
      std::error_code ignored;
      std::filesystem::remove(copy.path, ignored);
      out.failure = *failure + "\n\nNothing was changed.";
      return out;
    }
    out.keptAs = copy.path;
    return out;
  };
  return kept;
}

}  // namespace tw

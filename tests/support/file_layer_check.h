#pragma once
// The file layer judged from outside, for its fuzz target and the corpus replay:
// whatever bytes draws.csv holds, a start must take the file if the reader accepts
// them and otherwise move it aside whole (a rename: same bytes, nothing left at the
// old name), and a save after either start must go through and read back the same.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/history_csv.h"
#include "data/history_file.h"

namespace tw::testing {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names in `dir`, sorted, one space between.
inline std::string FolderListing(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") names.emplace_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

inline void EmptyFolder(const std::string& dir) {
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
        unlink((dir + "/" + e->d_name).c_str());
    closedir(d);
  }
}

// Empty when the start and a save on `bytes` as dir/draws.csv behave; otherwise what
// went wrong. `dir` must be an empty folder; it is emptied again afterwards.
inline std::string CheckFileLayer(std::string_view bytes, const std::string& dir) {
  const std::string path = dir + "/draws.csv";
  const std::string stamp = "20000101-000000";
  const std::string moved = path + ".rejected-" + stamp;
  const std::string text(bytes);
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) return "the input could not be written";
  }
  const std::string verdict = [&]() -> std::string {
    const HistoryParse parse = ParseHistoryCsv(text, path);
    const LoadOutcome loaded = LoadStartupHistory(dir, stamp);
    if (loaded.noSaving) return "saving turned off for a regular, readable file: " + *loaded.noSaving;
    if (parse.ok()) {
      if (!loaded.fromUserFile || loaded.warning) return "an accepted file was not used";
      if (loaded.store.DrawHistory() != parse.draws || loaded.store.DrawDays() != parse.days)
        return "the start holds other draws than the reader";
      if (!loaded.file.exists || loaded.file.size != static_cast<std::int64_t>(text.size()))
        return "the file's state was not taken";
      if (ReadWholeFile(path) != text || FolderListing(dir) != "draws.csv") return "an accepted file was touched";
    } else {
      if (loaded.fromUserFile) return "a refused file was used";
      if (loaded.store.DrawHistory() != EmbeddedStore().DrawHistory()) return "a refused file left other draws";
      if (loaded.movedAsideTo != moved) return "a refused file was not moved to " + moved;
      if (!loaded.warning || loaded.warning->rfind(parse.error->Message() + ". The file was moved to " + moved, 0) != 0)
        return "the warning does not name the fault and the move: " + loaded.warning.value_or("none");
      if (access(path.c_str(), F_OK) == 0) return "a refused file is still at its name";
      if (ReadWholeFile(moved) != text) return "the moved file is not the refused one, whole";
      if (loaded.file.exists) return "a moved file is taken for the one in place";
    }
    const SaveResult saved = SaveUserHistory(dir, loaded.store, loaded.file);
    if (!saved.ok) return "a save after the start failed: " + saved.message;
    const LoadOutcome again = LoadStartupHistory(dir, stamp);
    if (!again.fromUserFile || again.store.DrawHistory() != loaded.store.DrawHistory() ||
        again.store.DrawDays() != loaded.store.DrawDays())
      return "the saved history does not read back the same";
    if (!parse.ok() && ReadWholeFile(moved) != text) return "the save touched the moved file";
    return {};
  }();
  EmptyFolder(dir);
  return verdict;
}

}  // namespace tw::testing

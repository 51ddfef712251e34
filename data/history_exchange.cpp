#include "data/history_exchange.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "data/replacement_file.h"

namespace tw {

HistoryImport ReadHistoryFile(const std::string& path) {
  // Read as a start reads draws.csv: the path as bytes, opened without blocking and its
  // kind told from the opened file, so a pipe or a device put in its place is never
  // waited on; up to one byte past the size limit, so an oversized file is seen as such.
  const SavedFile found = ReadSavedFile(path);
  if (found.kind != SavedFile::Kind::Read) {
    HistoryImport out;
    out.error = HistoryError{path, 0, found.kind == SavedFile::Kind::Absent ? "no such file" : found.problem};
    return out;
  }
  return ReadAnyHistory(found.bytes(), path);
}

SaveResult ExportHistory(const std::string& path, const DrawStore& store) {
  if (const std::string failed = WriteFileWhole(path, WriteHistoryCsv(store)); !failed.empty())
    return {false, "Could not write the draw history to " + path + ": " + failed, {}};
  return {true, {}, {}};
}

KeptCopy KeepHistoryCopy(const std::string& dir, const DrawStore& store, std::string_view tag, std::string_view stamp) {
  KeptCopy out;
  if (const std::string folder = MakeDataFolder(dir); !folder.empty()) {
    out.failure = "The draw history in use could not be kept: " + folder;
    return out;
  }
  const std::string base = dir + "/" + kUserHistoryFileName + "." + std::string(tag) + "-" + std::string(stamp);
  // Written whole under a temporary name first, so that a kill never leaves a torn copy.
  ReplacementFile copy(dir, kUserHistoryFileName);
  std::string problem = copy.error();
  if (problem.empty()) problem = copy.TakeOverOwnership(base);
  if (problem.empty()) problem = copy.WriteWhole(WriteHistoryCsv(store));
  if (!problem.empty()) {
    out.failure = "The draw history in use could not be kept as " + base + ": " + problem;
    return out;
  }
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    // A new name only: a file (or a link) already of that name is never replaced.
    const int error = copy.PlaceAsNew(target);
    if (error == EEXIST) continue;
    if (error != 0) {
      out.failure = "The draw history in use could not be kept as " + target + ": " + std::strerror(error);
      return out;
    }
    out.path = target;
    return out;
  }
  out.failure = "The draw history in use could not be kept: too many kept copies named " + base;
  return out;
}

SavedHistory ReadSavedHistory(const std::string& dir) {
  SavedHistory out;
  out.store = EmbeddedStore();
  if (dir.empty()) return out;
  // A data folder that is there but is no folder is no reason to pass off the built-in
  // draws as the history in use.
  if (struct stat st{}; stat(dir.c_str(), &st) != 0) {
    const int error = errno;
    if (error != ENOENT) {
      out.error = "the data folder " + dir + " cannot be reached (" + std::strerror(error) + ")";
    } else if (lstat(dir.c_str(), &st) == 0) {
      out.error = "the data folder " + dir + " is a link that leads nowhere";
    }
    if (error != ENOENT || out.error) return out;
  } else if (!S_ISDIR(st.st_mode)) {
    out.error = "the data folder " + dir + " is " + (S_ISREG(st.st_mode) ? "a file" : KindOfFile(st.st_mode)) +
                ", not a folder";
    return out;
  }
  const std::string path = dir + "/" + kUserHistoryFileName;
  // Read the way a start reads it: the path as bytes, and only a regular file.
  const SavedFile found = ReadOwnSavedFile(path);
  if (const std::optional<std::string> untrusted = UntrustedDataFolder(dir);
      untrusted && found.kind != SavedFile::Kind::Unusable) {
    out.error = *untrusted;
    return out;
  }
  if (found.kind == SavedFile::Kind::Absent) return out;
  if (found.kind == SavedFile::Kind::Unusable) {
    out.error = path + ": " + found.problem;
    return out;
  }
  HistoryParse parse = ParseHistoryCsv(found.bytes(), path);
  if (!parse.ok()) {
    out.error = parse.error->Message();
    return out;
  }
  out.store = DrawStore(std::move(parse.draws), std::move(parse.days));
  out.fromUserFile = true;
  return out;
}

}  // namespace tw

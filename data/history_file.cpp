#include "data/history_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include "data/history_csv.h"

namespace tw {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

SaveResult Failed(const std::string& path, const std::string& reason) {
  return {false, "Could not save the draw history to " + path + ": " + reason};
}

// Renames `from` to `to` only while nothing at all, a dangling link included, has the
// name `to`; the test and the rename are one step, so nothing can take the name between
// them. Never copies: QFile::rename falls back to a copy that writes through a link at
// `to` to wherever it points. Returns 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link is refused on any taken name too.
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) {
    const int error = errno;
    unlink(to.c_str());
    return error;
  }
  return 0;
}

// Moves a refused file to <path>.rejected-<stamp>, numbering the name when taken.
std::optional<std::string> MoveAside(const std::string& path, std::string_view stamp, std::string& reason) {
  const std::string base = path + ".rejected-" + std::string(stamp);
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    const int error = RenameNoReplace(path, target);
    if (error == 0) return target;
    if (error != EEXIST) {
      reason = std::strerror(error);
      return std::nullopt;
    }
  }
  reason = "too many refused files with that name";
  return std::nullopt;
}

}  // namespace

std::string MakeDataFolder(const std::string& dir) {
  if (dir.empty()) return "no folder for the user's data was found";
  struct stat st {};
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : dir + " is not a folder";
  if (errno != ENOENT) return "the folder " + dir + " cannot be reached (" + std::strerror(errno) + ")";
  const std::size_t slash = dir.find_last_of('/', dir.find_last_not_of('/'));
  const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
  if (std::string above = MakeDataFolder(parent); !above.empty()) return above;
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return "the folder " + dir + " cannot be made (" + std::strerror(errno) + ")";
  struct stat up {};
  if (geteuid() == 0 && stat(parent.c_str(), &up) == 0 && up.st_uid != 0) {
    // Root at work in a user's folder: what it makes there is the user's.
    [[maybe_unused]] const int handed = chown(dir.c_str(), up.st_uid, up.st_gid);
  }
  return {};
}

std::string UserDataDir() {
  if (const char* env = std::getenv("TIDEWELL_DATA_DIR"); env && *env) return env;
  const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!location.isEmpty()) return location.toStdString();
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/Tidewell";
  return {};
}

SaveResult SaveUserHistory(const std::string& dir, const DrawStore& store) {
  return SaveHistoryText(dir, WriteHistoryCsv(store));
}

SaveResult SaveUserHistory(const std::string& dir, const std::vector<DrawRecord>& draws) {
  return SaveHistoryText(dir, WriteHistoryCsv(draws));
}

SaveResult SaveHistoryText(const std::string& dir, const std::string& text) {
  if (dir.empty()) return {false, "Could not save the draw history: no folder for the user's data was found"};
  const std::string path = JoinPath(dir, kUserHistoryFileName);

  // Never write what the next start would refuse.
  if (const HistoryParse check = ParseHistoryCsv(text, path); !check.ok()) {
    const HistoryError& e = *check.error;
    return Failed(path, (e.line ? "line " + std::to_string(e.line) + ": " : std::string()) + e.rule);
  }

  if (const std::string folder = MakeDataFolder(dir); !folder.empty()) return Failed(path, folder);

  // Unbuffered: a write that stops part way (a full disk) then shows in write()'s count.
  // Buffered, it would surface only in the flush inside commit(), which still replaces
  // the old file with the cut-off one.
  QSaveFile file(Q(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failed(path, file.errorString().toStdString());
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  const qint64 written = file.write(bytes);
  if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    std::string reason = file.errorString().toStdString();
    if (written >= 0 && written < bytes.size())
      reason = "the write stopped after " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
               " bytes (the disk may be full)";
    file.cancelWriting();
    return Failed(path, reason);
  }
  if (!file.commit()) return Failed(path, file.errorString().toStdString());
  return {true, {}};
}

LoadOutcome LoadStartupHistory(const std::string& dir) {
  return LoadStartupHistory(dir, QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString());
}

LoadOutcome LoadStartupHistory(const std::string& dir, std::string_view stamp) {
  LoadOutcome out;
  if (dir.empty()) {
    out.store = EmbeddedStore();
    return out;
  }
  const std::string path = JoinPath(dir, kUserHistoryFileName);
  const QFileInfo info(Q(path));
  if (!info.exists() && !info.isSymLink()) {
    out.store = EmbeddedStore();
    return out;
  }

  std::string refusal;
  QFile file(Q(path));
  if (info.isDir()) {
    refusal = path + ": is a folder, not a file";
  } else if (!file.open(QIODevice::ReadOnly)) {
    refusal = path + ": cannot be read (" + file.errorString().toStdString() + ")";
  } else {
    // Read one byte past the limit so that an oversized file is refused without reading it all.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaximumHistoryBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
      refusal = path + ": cannot be read (" + file.errorString().toStdString() + ")";
    } else {
      HistoryParse parse = ParseHistoryCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path);
      if (parse.ok()) {
        out.store = DrawStore(std::move(parse.draws), std::move(parse.days));
        out.fromUserFile = true;
        return out;
      }
      refusal = parse.error->Message();
    }
  }
  file.close();

  out.store = EmbeddedStore();
  std::string reason;
  if (std::optional<std::string> moved = MoveAside(path, stamp, reason)) {
    out.movedAsideTo = *moved;
    out.warning = refusal + ". The file was moved to " + *moved + "; the built-in draw history is used instead.";
  } else {
    out.warning = refusal + ". The file could not be moved aside (" + reason +
                  "); the built-in draw history is used instead.";
  }
  return out;
}

}  // namespace tw

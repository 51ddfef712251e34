#include "data/history_exchange.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tw {

namespace {

QString Path(const std::string& s) { return QString::fromStdString(s); }

// The bytes of a regular file of at most kMaximumHistoryBytes (one more is read, so
// the parser sees an oversized file as such); nullopt with `reason` otherwise.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& reason) {
  const QFileInfo info(Path(path));
  if (!info.exists()) {
    reason = "no such file";
    return std::nullopt;
  }
  // Only a regular file: a pipe or a device could block the read for good.
  if (!info.isFile()) {
    reason = info.isDir() ? "is a folder, not a file" : "is not a regular file";
    return std::nullopt;
  }
  QFile file(Path(path));
  if (!file.open(QIODevice::ReadOnly)) {
    reason = "cannot be read (" + file.errorString().toStdString() + ")";
    return std::nullopt;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMaximumHistoryBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    reason = "cannot be read (" + file.errorString().toStdString() + ")";
    return std::nullopt;
  }
  return bytes.toStdString();
}

}  // namespace

std::string FileTimeStamp() { return QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString(); }

HistoryImport ReadHistoryFile(const std::string& path) {
  std::string reason;
  const std::optional<std::string> text = ReadRegularFile(path, reason);
  if (!text) {
    HistoryImport out;
    out.error = HistoryError{path, 0, reason};
    return out;
  }
  return ReadAnyHistory(*text, path);
}

SaveResult ExportHistory(const std::string& path, const DrawStore& store) {
  const auto failed = [&path](const std::string& reason) {
    return SaveResult{false, "Could not write the draw history to " + path + ": " + reason, {}};
  };
  const std::string text = WriteHistoryCsv(store);
  // Unbuffered, so a write cut short (a full disk) shows before the file is put in place.
  QSaveFile file(Path(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString().toStdString());
  const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
  if (written != static_cast<qint64>(text.size())) {
    const std::string reason = written >= 0 ? "the write stopped after " + std::to_string(written) + " of " +
                                                  std::to_string(text.size()) + " bytes (the disk may be full)"
                                            : file.errorString().toStdString();
    file.cancelWriting();
    return failed(reason);
  }
  if (!file.commit()) return failed(file.errorString().toStdString());
  return {true, {}, {}};
}

KeptCopy KeepHistoryCopy(const std::string& dir, const DrawStore& store, std::string_view tag, std::string_view stamp) {
  KeptCopy out;
  if (const std::string folder = MakeDataFolder(dir); !folder.empty()) {
    out.failure = "The draw history in use could not be kept: " + folder;
    return out;
  }
  const std::string base = dir + "/" + kUserHistoryFileName + "." + std::string(tag) + "-" + std::string(stamp);
  const std::string text = WriteHistoryCsv(store);
  for (int n = 1; n <= 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    // A new file only: one (or a link) already of that name is never written through.
    // The path is used as bytes, as the data folder's name is.
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      out.failure = "The draw history in use could not be kept as " + target + ": " + std::strerror(errno);
      return out;
    }
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t w = write(fd, text.data() + done, text.size() - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      done += static_cast<std::size_t>(w);
    }
    int error = done < text.size() ? (errno ? errno : ENOSPC) : 0;
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (error) {
      const std::string reason = std::strerror(error);
      unlink(target.c_str());
      out.failure = "The draw history in use could not be kept as " + target + ": " + reason;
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
  const std::string path = dir + "/" + kUserHistoryFileName;
  // Read the way a start reads it: the path as bytes, and only a regular file.
  const SavedFile found = ReadSavedFile(path);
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

#include "data/history_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <dirent.h>
#include <ftw.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "data/calendar.h"
#include "data/history_csv.h"
#include "data/history_exchange.h"
#include "data/file_rules.h"
#include "data/history_fixtures.h"
#include "data/ordinary_user.h"
#include "data/cut_short.h"

namespace tw {
namespace {

using testing::AsOrdinaryUser;
using testing::DistinctCsv;
using testing::DistinctHistory;
using testing::Record;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Removes `path` and all it holds, its names taken as bytes: QTemporaryDir cannot
// remove a name that is not valid UTF-8.
void RemoveTree(const std::string& path) {
  nftw(
      path.c_str(),
      [](const char* p, const struct stat*, int, FTW*) {
        remove(p);
        return 0;
      },
      16, FTW_DEPTH | FTW_PHYS);
}

class HistoryFile : public ::testing::Test {
 protected:
  ~HistoryFile() override { RemoveTree(dir); }
  QTemporaryDir temp;
  std::string dir = temp.path().toStdString();
  std::string file = dir + "/draws.csv";
};

TEST_F(HistoryFile, UserDataDirPrefersTheEnvironment) {
  const std::string xdg = dir + "/xdg";
  ScopedEnv home("XDG_DATA_HOME", xdg.c_str());
  const QString oldName = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName("Tidewell");
  {
    ScopedEnv set("TIDEWELL_DATA_DIR", "/somewhere/else");
    EXPECT_EQ(UserDataDir(), "/somewhere/else");
  }
  {
    ScopedEnv empty("TIDEWELL_DATA_DIR", "");
    EXPECT_EQ(UserDataDir(), xdg + "/Tidewell");
  }
  {
    ScopedEnv unset("TIDEWELL_DATA_DIR", nullptr);
    EXPECT_EQ(UserDataDir(), xdg + "/Tidewell");
  }
  QCoreApplication::setApplicationName(oldName);
}

TEST_F(HistoryFile, SavedHistoryIsTheOneLoadedNextTime) {
  // A user's history: a correction of draw 1 and two new draws after the built-in 513.
  std::vector<DrawRecord> draws = EmbeddedStore().DrawHistory();
  draws[0] = Record(1, 2, 3, 4, 5, 6, 7);
  draws.push_back(Record(10, 20, 30, 40, 41, 42, 43));
  draws.push_back(Record(11, 21, 31, 41, 44, 45, 46));
  const std::string nested = dir + "/a/b";  // made on the way

  const SaveResult saved = SaveUserHistory(nested, draws);
  ASSERT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(ReadAll(nested + "/draws.csv"), WriteHistoryCsv(draws));

  const LoadOutcome loaded = LoadStartupHistory(nested);
  EXPECT_TRUE(loaded.fromUserFile);
  EXPECT_FALSE(loaded.warning.has_value());
  EXPECT_TRUE(loaded.movedAsideTo.empty());
  EXPECT_EQ(loaded.store.DrawHistory(), draws);
  EXPECT_EQ(loaded.store.TotalDraws(), 515);
  EXPECT_EQ(loaded.store.RecentDraws(208), draws.back());
  EXPECT_TRUE(loaded.store.IsConsistent());

  // Saving again replaces the file.
  draws.pop_back();
  ASSERT_TRUE(SaveUserHistory(nested, draws).ok);
  EXPECT_EQ(LoadStartupHistory(nested).store.DrawHistory(), draws);
}

// Folders the program makes for its data are the user's alone; made by root inside a
// user's folder, they are that user's, so the user's own program can still use them.
TEST_F(HistoryFile, TheDataFolderIsMadePrivateToItsUser) {
  const std::string nested = dir + "/a/b/c";
  ASSERT_EQ(MakeDataFolder(nested), "");
  for (const std::string& d : {dir + "/a", dir + "/a/b", nested}) {
    struct stat st {};
    ASSERT_EQ(stat(d.c_str(), &st), 0) << d;
    EXPECT_EQ(st.st_mode & 07777, 0700u) << d;
    EXPECT_EQ(st.st_uid, geteuid()) << d;
  }
  EXPECT_EQ(MakeDataFolder(nested), "") << "an existing folder is fine";
  WriteAll(dir + "/plain", "x");
  EXPECT_EQ(MakeDataFolder(dir + "/plain"), dir + "/plain is not a folder");
  EXPECT_EQ(MakeDataFolder(""), "no folder for the user's data was found");

  if (geteuid() != 0) return;
  const std::string home = dir + "/home";
  ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
  ASSERT_EQ(chown(home.c_str(), testing::kOrdinaryUser, testing::kOrdinaryUser), 0);
  ASSERT_EQ(MakeDataFolder(home + "/share/Tidewell"), "");
  for (const std::string& d : {home + "/share", home + "/share/Tidewell"}) {
    struct stat st {};
    ASSERT_EQ(stat(d.c_str(), &st), 0) << d;
    EXPECT_EQ(st.st_uid, testing::kOrdinaryUser) << d;
    EXPECT_EQ(st.st_gid, testing::kOrdinaryUser) << d;
  }
}

TEST_F(HistoryFile, NoSavedFileMeansTheBuiltInHistory) {
  for (const std::string& d : {dir, dir + "/missing", std::string()}) {
    const LoadOutcome loaded = LoadStartupHistory(d);
    EXPECT_FALSE(loaded.fromUserFile) << d;
    EXPECT_FALSE(loaded.warning.has_value()) << d;
    EXPECT_EQ(loaded.store.DrawHistory(), EmbeddedStore().DrawHistory()) << d;
  }
  EXPECT_TRUE(QDir(QString::fromStdString(dir)).isEmpty());
}

TEST_F(HistoryFile, FailedSaveLeavesTheOldFileAndSaysWhy) {
  const std::string old = WriteHistoryCsv(DistinctHistory(300));
  const std::vector<DrawRecord> fresh = DistinctHistory(400);
  struct Case {
    const char* what;
    std::string dir;
    std::function<void(const std::string&)> prepare;
    std::vector<DrawRecord> draws;
    std::string oldFile;  // what must still be there afterwards; empty: nothing to compare
    std::string reason;   // part of the message after the path
  } cases[] = {
      {"draws.csv is a folder", dir + "/folder",
       [](const std::string& d) { QDir().mkpath(QString::fromStdString(d + "/draws.csv")); }, fresh, "", ""},
      {"the data folder is a file", dir + "/plain", [](const std::string& d) { WriteAll(d, "not a folder"); }, fresh,
       "", ""},
      {"a history the next start would refuse", dir + "/short",
       [&](const std::string& d) {
         QDir().mkpath(QString::fromStdString(d));
         WriteAll(d + "/draws.csv", old);
       },
       DistinctHistory(207), old, ": 207 draws, at least 208 needed"},
      {"a record that is no draw", dir + "/invalid",
       [&](const std::string& d) {
         QDir().mkpath(QString::fromStdString(d));
         WriteAll(d + "/draws.csv", old);
       },
       [] {
         std::vector<DrawRecord> h = DistinctHistory(300);
         h[9] = Record(1, 2, 3, 4, 5, 6, 6);
         return h;
       }(),
       old, ": draw 10: bonus number 6 is among the regular numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(c.dir);
    const SaveResult r = SaveUserHistory(c.dir, c.draws);
    EXPECT_FALSE(r.ok);
    const std::string prefix = "Could not save the draw history to " + c.dir + "/draws.csv";
    EXPECT_EQ(r.message.substr(0, prefix.size()), prefix) << r.message;
    EXPECT_GT(r.message.size(), prefix.size() + 2) << "the reason is given";
    if (!c.reason.empty()) {
      EXPECT_EQ(r.message, prefix + c.reason);
    }
    if (!c.oldFile.empty()) {
      EXPECT_EQ(ReadAll(c.dir + "/draws.csv"), c.oldFile);
    }
  }
}

// A history that runs past the year 9999 cannot be written: the save names the draw and
// its date, not a line of a file that was never written, and leaves the old file.
TEST_F(HistoryFile, ASaveOfADrawPastTheYear9999NamesTheDraw) {
  const QDate first(9995, 6, 1);
  std::vector<DayNumber> days;
  int late = 0;  // the first draw (from 1) dated after 9999, found by Qt's calendar
  QDate lateDate;
  for (int i = 0; i < 300; ++i) {
    const QDate d = first.addDays(7 * i);
    days.push_back(static_cast<DayNumber>(DayNumberOf(9995, 6, 1) + 7 * i));
    if (!late && d.year() > 9999) {
      late = i + 1;
      lateDate = d;
    }
  }
  ASSERT_GT(late, 0);
  const std::string old = WriteHistoryCsv(DistinctHistory(250));
  WriteAll(file, old);
  const SaveResult r = SaveUserHistory(dir, DrawStore(DistinctHistory(300), days));
  EXPECT_FALSE(r.ok);
  const QLocale c = QLocale::c();
  EXPECT_EQ(r.message, "Could not save the draw history to " + file + ": draw " + std::to_string(late) +
                           " would fall on " + c.monthName(lateDate.month()).toStdString() + " " +
                           std::to_string(lateDate.day()) + ", " + std::to_string(lateDate.year()) +
                           ", after December 31, 9999, the last day a draw history can hold");
  EXPECT_EQ(ReadAll(file), old);
}

TEST_F(HistoryFile, ReadOnlyFolderRefusesTheSave) {
  TW_NEEDS_ORDINARY_USER();
  const std::string old = WriteHistoryCsv(DistinctHistory(300));
  WriteAll(file, old);
  // The file itself may be written: only writing it in place could save, and that is not atomic.
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  const std::optional<std::string> message = AsOrdinaryUser([&] {
    const SaveResult r = SaveUserHistory(dir, DistinctHistory(400));
    return r.ok ? std::string("saved") : r.message;
  });
  chmod(dir.c_str(), 0755);
  ASSERT_TRUE(message.has_value()) << "the save did not run as an ordinary user";
  EXPECT_EQ(message->rfind("Could not save the draw history to " + file + ": ", 0), 0u) << *message;
  EXPECT_GT(message->size(), ("Could not save the draw history to " + file + ": ").size()) << "the reason is given";
  EXPECT_EQ(ReadAll(file), old);
  EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"draws.csv"});
}

// A disk that fills up during the write: the write stops part way. The limit on file
// size gives the same short write without a full disk; small and large writes differ
// in whether the file's buffer or the write itself meets it.
TEST_F(HistoryFile, DiskFullDuringTheWriteKeepsTheOldFile) {
  TW_NEEDS_ORDINARY_USER();
  const std::string old = WriteHistoryCsv(DistinctHistory(300));
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // the ordinary user may write here
  for (int draws : {600, 3000}) {
    SCOPED_TRACE(draws);
    WriteAll(file, old);
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_GT(WriteHistoryCsv(DistinctHistory(draws)).size(), 4096u);
    const std::optional<std::string> message = AsOrdinaryUser([&] {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
      const rlimit limit{4096, 4096};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
      const SaveResult r = SaveUserHistory(dir, DistinctHistory(draws));
      return r.ok ? std::string("saved") : r.message;
    });
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, "Could not save the draw history to " + file + ": the write stopped after 4096 of " +
                            std::to_string(WriteHistoryCsv(DistinctHistory(draws)).size()) +
                            " bytes (the disk may be full)");
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"draws.csv"});
  }
  chmod(dir.c_str(), 0755);
}

TEST_F(HistoryFile, RefusedFileIsMovedAsideAndReported) {
  const std::string good = DistinctCsv(250);
  auto lineStart = [&](int n) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = good.find('\n', start) + 1;
    return start;
  };
  auto lineReplaced = [&](int n, const std::string& text) {
    std::string s = good;
    return s.replace(lineStart(n), s.find('\n', lineStart(n)) - lineStart(n), text);
  };
  const std::string moved = file + ".rejected-20240102-030405";
  // Where the file went and how to get its draws back.
  const std::string tail = ". The file was moved to " + moved +
                           "; the built-in draw history is used instead. To use its draws again, correct the fault "
                           "named above in that file, then import it (History, \"Import Draw History...\").";
  struct Case {
    const char* what;
    std::string content;
    std::string refusal;
  } cases[] = {
      {"number out of range", lineReplaced(14, "13,1,9,17,25,33,44,50"),
       file + ", line 14: number 50 is outside 1 to 49"},
      {"cut off inside a line", good.substr(0, lineStart(126)) + "125,3,11,",
       file + ", line 126: expected 8 fields (draw, six numbers, bonus), found 4"},
      {"too few draws", DistinctCsv(100), file + ": 100 draws, at least 208 needed"},
      {"empty", "", file + ": file is empty"},
      {"not text at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       file + ", line 1: first line must be the header draw,date,n1,n2,n3,n4,n5,n6,bonus, not \"\\x89PNG\""},
      {"far too big", std::string(kMaximumHistoryBytes + 10, '1'), file + ": file too large for a draw history"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(file, c.content);
    const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
    EXPECT_FALSE(loaded.fromUserFile);
    EXPECT_EQ(loaded.warning, c.refusal + tail);
    EXPECT_EQ(loaded.movedAsideTo, moved);
    EXPECT_EQ(ReadAll(moved), c.content);
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(loaded.store.DrawHistory(), EmbeddedStore().DrawHistory());
    EXPECT_TRUE(loaded.store.IsConsistent());
    QFile::remove(QString::fromStdString(moved));
  }
}

TEST_F(HistoryFile, EarlierRefusedFilesAreNeverOverwritten) {
  const std::string base = file + ".rejected-20240102-030405";
  WriteAll(base, "first");
  WriteAll(base + "-2", "second");
  WriteAll(file, "third");
  const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
  EXPECT_EQ(loaded.movedAsideTo, base + "-3");
  EXPECT_EQ(ReadAll(base), "first");
  EXPECT_EQ(ReadAll(base + "-2"), "second");
  EXPECT_EQ(ReadAll(base + "-3"), "third");
}

// A symbolic link holding the first free name, whose target does not exist, is a name in use:
// the refused file must neither replace the link nor be written where the link points.
TEST_F(HistoryFile, DanglingLinkOnTheRefusedNameIsPassedOver) {
  const std::string base = file + ".rejected-20240102-030405";
  const std::string pointedAt = dir + "/elsewhere.csv";
  ASSERT_EQ(symlink(pointedAt.c_str(), base.c_str()), 0);
  WriteAll(file, "refused");
  const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
  EXPECT_EQ(loaded.movedAsideTo, base + "-2");
  EXPECT_EQ(ReadAll(base + "-2"), "refused");
  EXPECT_FALSE(Exists(pointedAt));
  EXPECT_FALSE(Exists(file));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(base)).isSymLink());
  EXPECT_EQ(QFileInfo(QString::fromStdString(base)).symLinkTarget().toStdString(), pointedAt);
  ASSERT_TRUE(loaded.warning.has_value());
  EXPECT_NE(loaded.warning->find(". The file was moved to " + base + "-2; the built-in draw history is used instead."),
            std::string::npos)
      << *loaded.warning;
}

// Moving aside is a rename or nothing: where the rename is not allowed (a shared
// folder, a file of another user's), no copy is made, not even a partial one, and the
// refused file stays where it is with saving off for the run.
TEST_F(HistoryFile, ARefusedFileThatCannotBeRenamedIsNeverCopied) {
  TW_NEEDS_ORDINARY_USER();
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave a file of another user's in a shared folder";
  const std::string refused = std::string(kMaximumHistoryBytes + 100, '7');  // far too big
  WriteAll(file, refused);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir.c_str(), 01777), 0);
  const std::optional<std::string> outcome = AsOrdinaryUser([&] {
    const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
    return loaded.warning.value_or("none") + "\n" + loaded.noSaving.value_or("saving on") + "\n" + loaded.movedAsideTo;
  });
  chmod(dir.c_str(), 0755);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, file +
                          ": file too large for a draw history. The file could not be moved aside (Operation not "
                          "permitted); the built-in draw history is used instead.\nThe draw history is not saved this "
                          "time: the refused file " +
                          file + " is still in its place and would be overwritten.\n");
  EXPECT_EQ(QDir(QString::fromStdString(dir))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            QStringList{"draws.csv"});
  EXPECT_EQ(ReadAll(file), refused);
}

TEST_F(HistoryFile, RefusedFileNameCarriesTheTimeOfTheStart) {
  WriteAll(file, "bad");
  const LoadOutcome loaded = LoadStartupHistory(dir);
  EXPECT_TRUE(std::regex_match(loaded.movedAsideTo,
                               std::regex(".*/draws\\.csv\\.rejected-20[0-9]{6}-[0-2][0-9][0-5][0-9][0-6][0-9]")))
      << loaded.movedAsideTo;
  EXPECT_EQ(ReadAll(loaded.movedAsideTo), "bad");
}

// A file that is there but cannot be read is not a wrong file: it stays where it is,
// untouched, the built-in history is used and nothing is saved that run.
TEST_F(HistoryFile, AFileThatCannotBeReadStaysInPlaceAndSavingIsOff) {
  TW_NEEDS_ORDINARY_USER();
  const std::string content = WriteHistoryCsv(DistinctHistory(300));
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string reason;  // inside "cannot be read (...)"
    std::function<void()> restore;
  } cases[] = {
      {"no permission to read it", [&] { ASSERT_EQ(chmod(file.c_str(), 0), 0); }, "Permission denied",
       [&] { chmod(file.c_str(), 0644); }},
      {"a folder the user may not search", [&] { ASSERT_EQ(chmod(dir.c_str(), 0666), 0); }, "Permission denied",
       [&] { chmod(dir.c_str(), 0777); }},
      {"a link to a file that is not there (a drive not mounted)",
       [&] {
         ASSERT_EQ(unlink(file.c_str()), 0);
         ASSERT_EQ(symlink("/nonexistent/drive/draws.csv", file.c_str()), 0);
       },
       "it is a link to /nonexistent/drive/draws.csv, which does not exist", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlink(file.c_str());
    WriteAll(file, content);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // the ordinary user could move it aside
    c.prepare();
    const std::optional<std::string> outcome = AsOrdinaryUser([&] {
      const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
      return std::string(loaded.fromUserFile ? "user file" : "built-in") + "\n" + loaded.warning.value_or("none") +
             "\n" + loaded.noSaving.value_or("saving on") + "\n" + loaded.movedAsideTo;
    });
    c.restore();
    ASSERT_TRUE(outcome.has_value()) << "the start did not run as an ordinary user";
    EXPECT_EQ(*outcome, "built-in\n" + file + ": cannot be read (" + c.reason +
                            "). It stays where it is; the built-in draw history is used instead, and nothing is "
                            "saved during this run.\nThe draw history is not saved this time: " +
                            file + " could not be used at start-up and would be replaced.\n");
    EXPECT_EQ(QDir(QString::fromStdString(dir))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              QStringList{"draws.csv"});
    struct stat st {};
    if (lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      EXPECT_EQ(ReadAll(file), content);
    }
  }
}

// Only a regular file is ever opened: a pipe, a socket or a device named draws.csv is
// refused at once, named with what it is, and left in place. The start runs in a child
// process with a time limit, so that a start that blocks fails instead of hanging.
TEST_F(HistoryFile, APipeSocketOrDeviceIsRefusedAtOnceAndLeftInPlace) {
  struct Case {
    const char* what;
    std::function<bool()> make;
    std::string kind;
    mode_t type;
  } cases[] = {
      {"a named pipe", [&] { return mkfifo(file.c_str(), 0600) == 0; }, "a named pipe (FIFO)", S_IFIFO},
      {"a socket",
       [&] {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (file.size() >= sizeof address.sun_path) return false;
         std::memcpy(address.sun_path, file.c_str(), file.size() + 1);
         const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         close(fd);
         return bound;
       },
       "a socket", S_IFSOCK},
      {"a link to a character device", [&] { return symlink("/dev/zero", file.c_str()) == 0; }, "a character device",
       S_IFLNK},
      {"a terminal", [&] { return symlink("/dev/tty", file.c_str()) == 0; }, "a character device", S_IFLNK},
      {"a folder", [&] { return mkdir(file.c_str(), 0700) == 0; }, "a folder", S_IFDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make());
    const std::optional<std::string> outcome = testing::InChildWithin(10, [&] {
      const LoadOutcome loaded = LoadStartupHistory(dir, "20240102-030405");
      return std::string(loaded.fromUserFile ? "user file" : "built-in") + "\n" + loaded.warning.value_or("none") +
             "\n" + loaded.noSaving.value_or("saving on") + "\n" + loaded.movedAsideTo;
    });
    ASSERT_TRUE(outcome.has_value()) << "the start did not end within 10 seconds";
    EXPECT_EQ(*outcome, "built-in\n" + file + ": is " + c.kind +
                            ", not a file of draws. It stays where it is; the built-in draw history is used instead, "
                            "and nothing is saved during this run.\nThe draw history is not saved this time: " +
                            file + " could not be used at start-up and would be replaced.\n");
    struct stat st {};
    ASSERT_EQ(lstat(file.c_str(), &st), 0) << "it was not left in place";
    EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    EXPECT_EQ(QDir(QString::fromStdString(dir))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              QStringList{"draws.csv"});
    if (S_ISDIR(st.st_mode)) rmdir(file.c_str());
    else unlink(file.c_str());
  }
}

// The history is taken only from a file no one but the user or root could have planted or
// could change: the file read must be the user's or root's and writable by no one else who
// can reach it; its folder, every folder above it, and when draws.csv is a link the folders
// of the file it leads to, must belong to the user or root and be open to no one else
// without the sticky bit, unless a folder of the user's or root's above them lets no one
// else in. Otherwise the start says why, naming the owner, and runs on the built-in draws,
// saving nothing; nothing there is touched.
TEST_F(HistoryFile, AHistoryAnotherAccountCouldReplaceIsNeverTaken) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave files of other users";
  TW_NEEDS_ORDINARY_USER();
  const uid_t other = testing::kOrdinaryUser;
  const std::string otherName = "nobody (uid 65534)";
  const std::string content = WriteHistoryCsv(DistinctHistory(300));
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);  // reachable, so that its sub-folders are as open as their modes
  struct Place {
    mode_t mode;
    uid_t owner;
    gid_t group = static_cast<gid_t>(-1);  // -1: the group numbered as the owner
    gid_t Group() const { return group == static_cast<gid_t>(-1) ? owner : group; }
  };
  struct Case {
    const char* what;
    Place folder;     // the data folder
    uid_t fileOwner;  // draws.csv, or the file its link leads to
    mode_t fileMode;
    bool asOther;  // the start runs as the ordinary user, else as root
    // What is said: the problem after "<draws.csv>: ", or, for the folder, the whole reason.
    std::function<std::string(const std::string& folder, const std::string& target)> refusal;
    bool folderLevel = false;
    std::optional<Place> above = std::nullopt;   // a folder between dir and the data folder
    std::optional<Place> linked = std::nullopt;  // draws.csv is a link (the runner's) to a file in a folder like this
    bool linkOfOther = false;                    // the link itself is the ordinary user's
  };
  const auto used = [](const std::string&, const std::string&) { return std::string(); };
  const auto belongs = [&](const std::string&, const std::string&) {
    return "belongs to " + otherName + ", another user, so it is not taken as your draw history";
  };
  const auto writable = [](const std::string&, const std::string& target) {
    return "may be changed by other users (it is writable by group or others), so it is not taken as your draw "
           "history. Make it yours alone: chmod go-w " +
           target;
  };
  const auto openFolder = [](const std::string& folder, const std::string&) {
    return "the data folder " + folder + " is not safe for your draw history: other users may write to the folder " +
           folder + ", and so replace what it holds (chmod go-w " + folder + " makes it yours alone)";
  };
  const Case cases[] = {
      {"another user's file in a shared folder", {0777, 0}, other, 0644, false, belongs},
      {"another user's file in a folder of the user's alone", {0700, 0}, other, 0644, false, belongs},
      {"the user's own file writable by others", {01777, 0}, other, 0666, true, writable},
      {"the user's own file writable by the group, in a shared folder with the sticky bit",
       {01777, 0},
       other,
       0620,
       true,
       writable},
      {"the user's own file in a folder others may write to without the sticky bit",
       {0777, 0},
       other,
       0644,
       true,
       openFolder,
       true},
      {"the user's own file in a shared folder with the sticky bit", {01777, 0}, other, 0644, true, used},
      {"root's file in a shared folder with the sticky bit", {01777, 0}, 0, 0644, true, used},
      // Where every user has a group of their own, files and folders are made writable by it.
      {"root's file and folder writable by root's own group alone", {0775, 0, 0}, 0, 0664, false, used},
      {"root's file in a folder writable by a group of other users",
       {0775, 0, other},
       0,
       0644,
       false,
       openFolder,
       true},
      {"root's file in a folder of another user's",
       {0755, other},
       0,
       0644,
       false,
       [&](const std::string& folder, const std::string&) {
         return "the data folder " + folder + " is not safe for your draw history: the folder " + folder +
                " belongs to " + otherName + ", another user, who could replace what it holds";
       },
       true},
      {"an open folder inside one of root's that no one else can enter",
       {0777, 0},
       0,
       0666,
       false,
       used,
       false,
       Place{0700, 0}},
      {"an open folder inside one of another user's that no one else can enter",
       {0777, 0},
       0,
       0644,
       false,
       [&](const std::string& folder, const std::string&) {
         const std::string up = FolderOf(folder);
         return "the data folder " + folder + " is not safe for your draw history: the folder " + up +
                ", which holds " + folder + ", belongs to " + otherName +
                ", another user, who could replace what it holds";
       },
       true,
       Place{0700, other}},
      {"a link into a folder others may write to",
       {0700, 0},
       0,
       0644,
       false,
       [](const std::string&, const std::string& target) {
         const std::string to = FolderOf(target);
         return "is a link to " + target +
                ", which is not safe for your draw history: other users may write to the folder " + to +
                ", and so replace what it holds (chmod go-w " + to + " makes it yours alone)";
       },
       false,
       std::nullopt,
       Place{0777, 0}},
      {"a link into a shared folder with the sticky bit",
       {0700, 0},
       0,
       0644,
       false,
       used,
       false,
       std::nullopt,
       Place{01777, 0}},
      {"a link of another user's",
       {0700, 0},
       0,
       0644,
       false,
       [&](const std::string&, const std::string&) {
         return "is a link that belongs to " + otherName +
                ", another user; a link of another user is not followed, since it would choose the file in its place";
       },
       false,
       std::nullopt,
       Place{0700, 0},
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string base = dir + "/case" + std::to_string(++n);
    ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
    std::string holder = base;
    if (c.above) {
      holder = base + "/above";
      ASSERT_EQ(mkdir(holder.c_str(), 0700), 0);
    }
    const std::string folder = holder + "/data";
    const std::string path = folder + "/draws.csv";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::string target = path;
    if (c.linked) {
      const std::string elsewhere = base + "/elsewhere";
      ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
      target = elsewhere + "/history.csv";
      ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
      const uid_t linkOwner = c.linkOfOther ? other : (c.asOther ? other : 0);
      ASSERT_EQ(lchown(path.c_str(), linkOwner, linkOwner), 0);
    }
    WriteAll(target, content);
    ASSERT_EQ(chown(target.c_str(), c.fileOwner, c.fileOwner), 0);
    ASSERT_EQ(chmod(target.c_str(), c.fileMode), 0);
    if (c.linked) {
      ASSERT_EQ(chown(FolderOf(target).c_str(), c.linked->owner, c.linked->owner), 0);
      ASSERT_EQ(chmod(FolderOf(target).c_str(), c.linked->mode), 0);
    }
    ASSERT_EQ(chown(folder.c_str(), c.folder.owner, c.folder.Group()), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder.mode), 0);
    if (c.above) {
      ASSERT_EQ(chown(holder.c_str(), c.above->owner, c.above->owner), 0);
      ASSERT_EQ(chmod(holder.c_str(), c.above->mode), 0);
    }
    const auto start = [&] {
      const LoadOutcome loaded = LoadStartupHistory(folder, "20240102-030405");
      return std::string(loaded.fromUserFile ? "user file" : "built-in") + "\n" + loaded.warning.value_or("none") +
             "\n" + loaded.noSaving.value_or("saving on");
    };
    const std::optional<std::string> outcome = c.asOther ? AsOrdinaryUser(start) : testing::InChildWithin(10, start);
    ASSERT_TRUE(outcome.has_value());
    const std::string refusal = c.refusal(folder, target);
    if (refusal.empty()) {
      EXPECT_EQ(*outcome, "user file\nnone\nsaving on");
    } else if (c.folderLevel) {
      EXPECT_EQ(*outcome, "built-in\nT" + refusal.substr(1) +
                              ". The built-in draw history is used instead, and nothing is saved during this run.\n"
                              "The draw history is not saved this time: " +
                              refusal + ".");
    } else {
      EXPECT_EQ(*outcome, "built-in\n" + path + ": " + refusal +
                              ". It stays where it is; the built-in draw history is used instead, and nothing is "
                              "saved during this run.\nThe draw history is not saved this time: " +
                              path + " could not be used at start-up and would be replaced.");
    }
    EXPECT_EQ(ReadAll(target), content) << "the file was touched";
    EXPECT_EQ(QDir(QString::fromStdString(folder))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"draws.csv"});
    if (c.above) chmod(holder.c_str(), 0755);
  }
}

// A second account that may write to the data folder keeps exchanging a history of its
// own with the user's draws.csv, hundreds of times over: no read ever takes its draws.
TEST_F(HistoryFile, AHistoryAnotherAccountKeepsExchangingInIsNeverUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second account";
  constexpr uid_t kStranger = 54321;  // a throwaway account of no name
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
  WriteAll(file, WriteHistoryCsv(DistinctHistory(300)));
  const std::string theirs = dir + "/theirs.csv";
  WriteAll(theirs, WriteHistoryCsv(DistinctHistory(301)));
  ASSERT_EQ(chown(theirs.c_str(), kStranger, kStranger), 0);
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t stranger = fork();
  ASSERT_GE(stranger, 0);
  if (stranger == 0) {
    close(started[0]);
    if (setgroups(0, nullptr) != 0 || setgid(kStranger) != 0 || setuid(kStranger) != 0) _exit(2);
    for (bool told = false;;) {
      if (renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0 && !told) {
        told = write(started[1], "y", 1) == 1;
        close(started[1]);
      }
    }
  }
  close(started[1]);
  char ok = 0;
  const bool exchanging = read(started[0], &ok, 1) == 1;
  close(started[0]);
  // Each read is over in tens of microseconds, so the exchange falls between its look at the
  // file and its check only now and then: the earlier, name-based check took the other
  // account's draws in 3 to 5 reads of 3000.
  constexpr int kRounds = 3000;
  int theirsUsed = 0, mineUsed = 0, refused = 0;
  for (int round = 0; exchanging && round < kRounds; ++round) {
    const SavedHistory read = ReadSavedHistory(dir);
    if (read.error) ++refused;
    else if (read.store.TotalDraws() == 301) ++theirsUsed;
    else ++mineUsed;
  }
  kill(stranger, SIGKILL);
  waitpid(stranger, nullptr, 0);
  ASSERT_TRUE(exchanging) << "the second account could not exchange the files";
  EXPECT_EQ(theirsUsed, 0) << "the other account's history was used";
  EXPECT_EQ(refused + mineUsed, kRounds);
  std::printf("of %d reads: %d took the other account's history, %d the user's, %d refused\n", kRounds, theirsUsed,
              mineUsed, refused);
  chmod(dir.c_str(), 0700);
}

// What the program writes into a folder other users may write to is never theirs to
// change, even when the file it replaces was, or the user's umask would let them.
TEST_F(HistoryFile, FilesWrittenWhereOthersMayWriteAreKeptFromThem) {
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
  const std::string inner = dir + "/private";
  ASSERT_EQ(mkdir(inner.c_str(), 0700), 0);
  const mode_t oldMask = umask(0);
  const auto modeOf = [](const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  };
  ASSERT_TRUE(SaveUserHistory(dir, DistinctHistory(300)).ok);
  EXPECT_EQ(modeOf(file), 0644u) << "a new file";
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  ASSERT_TRUE(SaveUserHistory(dir, DistinctHistory(301)).ok);
  EXPECT_EQ(modeOf(file), 0644u) << "a file that others could write";
  const KeptCopy copy = KeepHistoryCopy(dir, DrawStore(DistinctHistory(300)), "before-import", "20240102-030405");
  ASSERT_FALSE(copy.failure.has_value()) << *copy.failure;
  EXPECT_EQ(modeOf(copy.path), 0644u) << "a kept copy";
  ASSERT_TRUE(ExportHistory(dir + "/export.csv", DrawStore(DistinctHistory(300))).ok);
  EXPECT_EQ(modeOf(dir + "/export.csv"), 0644u) << "an export";
  // In a folder of the user's alone the mode stays the user's choice.
  ASSERT_TRUE(SaveUserHistory(inner, DistinctHistory(300)).ok);
  EXPECT_EQ(modeOf(inner + "/draws.csv"), 0666u);
  umask(oldMask);
  chmod(dir.c_str(), 0700);
}

// Paths are bytes: a data folder whose name is not valid UTF-8 is used as it is, for
// saving and reading alike, and nothing lands under a re-encoded name.
TEST_F(HistoryFile, ADataFolderNamedInOtherBytesThanUtf8Works) {
  const std::string odd = dir + "/Tidewell-\xff\xfe-\xe9t\xe9";
  {
    ScopedEnv data("TIDEWELL_DATA_DIR", odd.c_str());
    EXPECT_EQ(UserDataDir(), odd);
  }
  {
    ScopedEnv data("TIDEWELL_DATA_DIR", nullptr);
    const std::string xdg = dir + "/share-\xff";
    ScopedEnv home("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(UserDataDir(), xdg + "/Tidewell");
  }
  const std::vector<DrawRecord> draws = DistinctHistory(300);
  const SaveResult saved = SaveUserHistory(odd, draws);
  ASSERT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(ReadAll(odd + "/draws.csv"), WriteHistoryCsv(draws));
  const LoadOutcome loaded = LoadStartupHistory(odd);
  EXPECT_TRUE(loaded.fromUserFile) << loaded.warning.value_or("");
  EXPECT_EQ(loaded.store.DrawHistory(), draws);
  DIR* folder = opendir(dir.c_str());
  ASSERT_NE(folder, nullptr);
  std::vector<std::string> names;
  while (const dirent* e = readdir(folder))
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
  closedir(folder);
  EXPECT_EQ(names, std::vector<std::string>{odd.substr(dir.size() + 1)});

  // Reading for an export and keeping a copy before an import use the same bytes.
  const SavedHistory forExport = ReadSavedHistory(odd);
  EXPECT_TRUE(forExport.fromUserFile) << forExport.error.value_or("");
  EXPECT_EQ(forExport.store.DrawHistory(), draws);
  const KeptCopy copy = KeepHistoryCopy(odd, loaded.store, "before-import", "20240102-030405");
  ASSERT_FALSE(copy.failure.has_value()) << *copy.failure;
  EXPECT_EQ(copy.path, odd + "/draws.csv.before-import-20240102-030405");
  EXPECT_EQ(ReadAll(copy.path), WriteHistoryCsv(loaded.store));
}

// The copy kept before an import or a return to the built-in history is written as the
// saved history is: whole under a temporary name, then renamed, never over a file of
// the same name. Cut short, it leaves no torn copy, only the temporary file a start clears.
TEST_F(HistoryFile, AKeptCopyIsWholeOrNotThere) {
  const DrawStore store(DistinctHistory(2000));
  const std::string copy = file + ".before-import-20240102-030405";
  const auto names = [&] {
    return QDir(QString::fromStdString(dir))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  };
  ASSERT_TRUE(
      testing::KilledAtFileSizeLimit(4096, [&] { KeepHistoryCopy(dir, store, "before-import", "20240102-030405"); }));
  EXPECT_FALSE(Exists(copy)) << "a torn copy of " << ReadAll(copy).size() << " bytes";
  ASSERT_EQ(names().size(), 1) << names().join(' ').toStdString();
  EXPECT_TRUE(names().front().startsWith(".draws.csv.saving-")) << names().front().toStdString();
  EXPECT_EQ(RemoveSaveLeftovers(dir), 1);
  EXPECT_EQ(names(), QStringList{});

  // A write that fails leaves nothing at all and says why.
  const std::optional<std::string> failed = testing::InChildWithin(10, [&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
    return KeepHistoryCopy(dir, store, "before-import", "20240102-030405").failure.value_or("kept");
  });
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(*failed, "The draw history in use could not be kept as " + copy + ": the write stopped after 4096 of " +
                         std::to_string(WriteHistoryCsv(store).size()) + " bytes (the disk may be full)");
  EXPECT_EQ(names(), QStringList{});

  // Two copies in the same second both stay; a link on the name is never written through.
  const std::string pointedAt = dir + "/pointed-at";
  ASSERT_EQ(symlink(pointedAt.c_str(), (copy + "-2").c_str()), 0);
  const KeptCopy first = KeepHistoryCopy(dir, store, "before-import", "20240102-030405");
  const KeptCopy second = KeepHistoryCopy(dir, store, "before-import", "20240102-030405");
  ASSERT_FALSE(first.failure.has_value()) << *first.failure;
  ASSERT_FALSE(second.failure.has_value()) << *second.failure;
  EXPECT_EQ(first.path, copy);
  EXPECT_EQ(second.path, copy + "-3");
  EXPECT_EQ(ReadAll(first.path), WriteHistoryCsv(store));
  EXPECT_EQ(ReadAll(second.path), WriteHistoryCsv(store));
  EXPECT_FALSE(Exists(pointedAt));
  EXPECT_EQ(names(),
            (QStringList{"draws.csv.before-import-20240102-030405", "draws.csv.before-import-20240102-030405-2",
                         "draws.csv.before-import-20240102-030405-3"}));
}

// A copy kept by root in a user's folder (sudo with the user's environment) is the
// user's, like the saved history.
TEST_F(HistoryFile, ACopyKeptByRootBelongsToTheFoldersUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to write into another user's folder";
  ASSERT_EQ(chown(dir.c_str(), testing::kOrdinaryUser, testing::kOrdinaryUser), 0);
  const KeptCopy copy = KeepHistoryCopy(dir, DrawStore(DistinctHistory(300)), "before-builtin", "20240102-030405");
  ASSERT_FALSE(copy.failure.has_value()) << *copy.failure;
  struct stat st {};
  ASSERT_EQ(stat(copy.path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, testing::kOrdinaryUser);
  EXPECT_EQ(st.st_gid, testing::kOrdinaryUser);
}

// A save killed at any moment leaves either the previous or the new file, whole.
TEST_F(HistoryFile, KilledSaveNeverLeavesATornFile) {
  const std::vector<DrawRecord> a = DistinctHistory(5000);
  std::vector<DrawRecord> b = DistinctHistory(6000);
  b[0] = Record(1, 2, 3, 4, 5, 6, 7);  // differs from `a` in its first line too
  ASSERT_TRUE(SaveUserHistory(dir, a).ok);

  std::mt19937 random(12345);
  for (int round = 0; round < 50; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      for (int i = 0;; ++i) {
        SaveUserHistory(dir, i % 2 ? a : b);
        const char done = 1;
        if (write(pipeFds[1], &done, 1) != 1) _exit(1);
      }
    }
    close(pipeFds[1]);
    // Let at least one save finish, then kill somewhere inside a later one.
    char done;
    ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
    usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);

    const HistoryParse p = ParseHistoryCsv(ReadAll(file), "draws.csv");
    ASSERT_TRUE(p.ok()) << "round " << round << ": " << p.error->Message();
    ASSERT_TRUE(p.draws == a || p.draws == b) << "round " << round << ": " << p.draws.size() << " draws";
  }
}

}  // namespace
}  // namespace tw

// How a save reaches the disk: durably (the file, then its folder, synced), keeping
// the owner, group and mode of the file it replaces, only while draws.csv is still the
// file the program read, and leaving nothing behind that a later start cannot clear.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/history_csv.h"
#include "data/history_file.h"
#include "data/history_fixtures.h"
#include "data/ordinary_user.h"
#include "data/cut_short.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every sync of the process while a test listens: what was synced, and what the
// watched draws.csv held at that moment.
struct SyncCall {
  bool folder = false;
  std::string path;     // what the descriptor names
  std::string content;  // of the synced file (empty for a folder)
  std::string watched;  // of draws.csv when the sync was asked for
};
std::vector<SyncCall>* g_syncs = nullptr;
std::string g_watched;

void NoteSync(int fd) {
  if (!g_syncs) return;
  SyncCall call;
  struct stat st {};
  call.folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n > 0) call.path.assign(target, static_cast<std::size_t>(n));
  if (!call.folder) call.content = ReadAll(link);
  call.watched = ReadAll(g_watched);
  g_syncs->push_back(std::move(call));
}

}  // namespace

// The process's own fsync and fdatasync, passed on to the C library's, so that a test
// can see which syncs a save asks for and when.
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  NoteSync(fd);
  return real(fd);
}
extern "C" int fdatasync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  NoteSync(fd);
  return real(fd);
}

namespace tw {
namespace {

using testing::AsOrdinaryUser;
using testing::DistinctHistory;
using testing::kOrdinaryUser;

class HistorySave : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  std::string dir = QDir(temp.path()).canonicalPath().toStdString();
  std::string file = dir + "/draws.csv";
};

// A power cut after a completed save must find the new file: its content reaches the
// disk before it takes the old one's place, and the folder's new entry after.
TEST_F(HistorySave, ACompletedSaveReachesTheDiskFileFirstThenItsFolder) {
  const std::string before = WriteHistoryCsv(DistinctHistory(300));
  const std::string after = WriteHistoryCsv(DistinctHistory(301));
  WriteAll(file, before);
  std::vector<SyncCall> syncs;
  g_watched = file;
  g_syncs = &syncs;
  const SaveResult saved = SaveUserHistory(dir, DistinctHistory(301));
  g_syncs = nullptr;
  ASSERT_TRUE(saved.ok) << saved.message;
  bool fileFirst = false, folderAfter = false;
  for (const SyncCall& s : syncs) {
    if (!s.folder && s.content == after && s.watched == before) fileFirst = true;
    if (s.folder && s.path == dir && s.watched == after) folderAfter = true;
  }
  EXPECT_TRUE(fileFirst) << "the new file is not synced before it replaces the old one";
  EXPECT_TRUE(folderAfter) << "the folder is not synced after the rename";
}

// A save by root into a user's folder (sudo with the user's environment) leaves the
// file the user's: owner, group and mode of the file it replaces, or the folder's
// owner for a new one, so that the user's own program reads and saves it still.
TEST_F(HistorySave, ASaveByRootLeavesTheFileToItsUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to save into another user's folder";
  TW_NEEDS_ORDINARY_USER();
  ASSERT_EQ(chown(dir.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
  const mode_t oldMask = umask(022);
  struct Case {
    const char* what;
    bool existing;
    mode_t mode;  // of the existing file, and what the saved one must have
  } cases[] = {{"replacing the user's file", true, 0640}, {"a first save", false, 0644}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlink(file.c_str());
    if (c.existing) {
      WriteAll(file, WriteHistoryCsv(DistinctHistory(250)));
      ASSERT_EQ(chown(file.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
      ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    }
    const SaveResult saved = SaveUserHistory(dir, DistinctHistory(300));
    ASSERT_TRUE(saved.ok) << saved.message;
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOrdinaryUser);
    EXPECT_EQ(st.st_gid, kOrdinaryUser);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    const std::optional<std::string> byUser = AsOrdinaryUser([&] {
      const LoadOutcome loaded = LoadStartupHistory(dir);
      const SaveResult again = SaveUserHistory(dir, DistinctHistory(301), loaded.file);
      return std::string(loaded.store.DrawHistory() == DistinctHistory(300) ? "read" : "not read") + ", " +
             (again.ok ? "saved" : again.message);
    });
    ASSERT_TRUE(byUser.has_value());
    EXPECT_EQ(*byUser, "read, saved");
  }
  umask(oldMask);
}

// Before it replaces draws.csv, a save checks that the file is still the one the
// program read or last wrote (size, modification time, content); a change made by
// someone else meanwhile is never overwritten.
TEST_F(HistorySave, ASaveGoesAheadOnlyWhileTheFileIsTheOneItRead) {
  const std::string mine = WriteHistoryCsv(DistinctHistory(300));
  const std::string theirs = WriteHistoryCsv(DistinctHistory(301));
  std::string sameSize = mine;
  sameSize[sameSize.rfind(",49\n") - 1] = sameSize[sameSize.rfind(",49\n") - 1] == '1' ? '2' : '1';
  ASSERT_EQ(sameSize.size(), mine.size());
  const auto setTime = [&](const timespec& t) {
    const timespec times[2] = {t, t};
    return utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
  };
  struct Case {
    const char* what;
    bool presentAtStart;
    std::function<void(const struct stat&)> change;
    std::string left;  // what must be there afterwards; empty: nothing
  } cases[] = {
      {"another program saved a draw", true, [&](const struct stat&) { WriteAll(file, theirs); }, theirs},
      {"the same size and time, another content", true,
       [&](const struct stat& st) {
         WriteAll(file, sameSize);
         ASSERT_TRUE(setTime(st.st_mtim));
       },
       sameSize},
      {"touched", true,
       [&](const struct stat& st) {
         ASSERT_TRUE(setTime({st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}));
       },
       mine},
      {"removed", true, [&](const struct stat&) { ASSERT_EQ(unlink(file.c_str()), 0); }, ""},
      {"made where there was none", false, [&](const struct stat&) { WriteAll(file, theirs); }, theirs},
  };
  const std::string refusal = "Could not save the draw history to " + file +
                              ": the file was changed by another program after Tidewell read it, and saving now "
                              "would undo that change. Nothing was overwritten; start Tidewell again to see the "
                              "file as it is now";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unlink(file.c_str());
    if (c.presentAtStart) WriteAll(file, mine);
    const LoadOutcome loaded = LoadStartupHistory(dir);
    ASSERT_EQ(loaded.fromUserFile, c.presentAtStart);
    struct stat st {};
    if (c.presentAtStart) {
      ASSERT_EQ(stat(file.c_str(), &st), 0);
    }
    c.change(st);
    const SaveResult saved = SaveUserHistory(dir, DistinctHistory(302), loaded.file);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, refusal);
    if (c.left.empty()) {
      EXPECT_NE(access(file.c_str(), F_OK), 0);
    } else {
      EXPECT_EQ(ReadAll(file), c.left);
    }
    EXPECT_EQ(QDir(QString::fromStdString(dir))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              c.left.empty() ? QStringList{} : QStringList{"draws.csv"});
  }

  // Unchanged, the save goes ahead; the next one checks against what this one wrote.
  unlink(file.c_str());
  WriteAll(file, mine);
  const LoadOutcome loaded = LoadStartupHistory(dir);
  const SaveResult first = SaveUserHistory(dir, DistinctHistory(302), loaded.file);
  ASSERT_TRUE(first.ok) << first.message;
  const SaveResult second = SaveUserHistory(dir, DistinctHistory(303), first.written);
  ASSERT_TRUE(second.ok) << second.message;
  EXPECT_EQ(ReadAll(file), WriteHistoryCsv(DistinctHistory(303)));
  const SaveResult stale = SaveUserHistory(dir, DistinctHistory(304), first.written);
  EXPECT_EQ(stale.message, refusal);
}

// A save cut short between making its temporary file and the rename leaves it behind;
// a start clears exactly such leftovers (a hidden name no person gives a copy), and
// nothing else: the user's own copies and what an earlier version left stay.
TEST_F(HistorySave, LeftoversOfSavesCutShortAreClearedAndNothingElse) {
  const std::vector<std::string> leftovers = {".draws.csv.saving-AbC123", ".draws.csv.saving-zzzzzz",
                                              ".draws.csv.saving-000000"};
  const std::vector<std::string> others = {"draws.csv",
                                           "draws.csv.backup",
                                           "draws.csv.old123",
                                           "draws.csv.bak",
                                           "draws.csv.AbC123",
                                           "draws.csv.saving-AbC123",
                                           ".draws.csv.saving-AbC12",
                                           ".draws.csv.saving-AbC1234",
                                           ".draws.csv.saving-Ab-123",
                                           ".draws.csv.saving-Ab 123",
                                           "..draws.csv.saving-AbC123",
                                           ".draws.csv.savingXAbC123",
                                           ".other.csv.saving-AbC123",
                                           ".draws.csvXsaving-AbC123",
                                           "Tidewell.lock",
                                           "draws.csv.rejected-20240102-030405",
                                           "draws.csv.before-import-20240102-030405"};
  for (const std::string& n : leftovers) WriteAll(dir + "/" + n, "left over");
  for (const std::string& n : others) WriteAll(dir + "/" + n, "kept");
  ASSERT_EQ(mkdir((dir + "/.draws.csv.saving-Dir123").c_str(), 0700), 0);
  ASSERT_EQ(symlink((dir + "/draws.csv").c_str(), (dir + "/.draws.csv.saving-LnK123").c_str()), 0);
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0700), 0);
  WriteAll(dir + "/sub/.draws.csv.saving-AbC123", "another folder's");

  EXPECT_EQ(RemoveSaveLeftovers(dir), 3);
  QStringList expected;
  for (const std::string& n : others) expected << QString::fromStdString(n);
  expected << ".draws.csv.saving-Dir123"
           << ".draws.csv.saving-LnK123"
           << "sub";
  expected.sort();
  EXPECT_EQ(QDir(QString::fromStdString(dir))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name),
            expected);
  for (const std::string& n : others) EXPECT_EQ(ReadAll(dir + "/" + n), "kept") << n;
  EXPECT_EQ(ReadAll(dir + "/sub/.draws.csv.saving-AbC123"), "another folder's");

  // Real saves killed at random moments: whatever they leave, a start clears it.
  for (const std::string& n : others) unlink((dir + "/" + n).c_str());
  unlink((dir + "/.draws.csv.saving-LnK123").c_str());
  ASSERT_TRUE(SaveUserHistory(dir, DistinctHistory(300)).ok);
  std::mt19937 random(2718);
  int leftBehind = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) SaveUserHistory(dir, DistinctHistory(i % 2 ? 4000 : 5000));
    }
    usleep(std::uniform_int_distribution<unsigned>(500, 5000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    leftBehind += RemoveSaveLeftovers(dir);
  }
  EXPECT_EQ(
      QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
      QStringList{"draws.csv"});
  std::printf("%d of 40 killed saves left a temporary file\n", leftBehind);
}

// draws.csv may be a link to a file kept elsewhere: a save writes the file it leads to
// and keeps the link; a save cut short there leaves its temporary file beside that
// file, and the next start clears it in that folder, with nothing else of the folder's.
TEST_F(HistorySave, ASaveThroughALinkWritesItsTargetAndAStartClearsWhatItLeftThere) {
  const std::string elsewhere = dir + "/elsewhere";
  const std::string target = elsewhere + "/lotto.csv";
  const std::string data = dir + "/data";
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  WriteAll(target, WriteHistoryCsv(DistinctHistory(300)));
  ASSERT_EQ(symlink("../elsewhere/lotto.csv", (data + "/draws.csv").c_str()), 0);
  const std::vector<std::string> theirs = {"lotto.csv.backup", "lotto.csv.AbC123", ".draws.csv.saving-AbC123",
                                           ".lotto.csv.saving-AbC12"};
  for (const std::string& n : theirs) WriteAll(elsewhere + "/" + n, "kept");

  const SaveResult saved = SaveUserHistory(data, DistinctHistory(301), LoadStartupHistory(data).file);
  ASSERT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(ReadAll(target), WriteHistoryCsv(DistinctHistory(301)));
  char link[256] = {};
  ASSERT_GT(readlink((data + "/draws.csv").c_str(), link, sizeof link - 1), 0) << "the link is gone";
  EXPECT_STREQ(link, "../elsewhere/lotto.csv");

  ASSERT_TRUE(testing::KilledAtFileSizeLimit(4096, [&] { SaveUserHistory(data, DistinctHistory(2000)); }));
  const auto names = [&] {
    return QDir(QString::fromStdString(elsewhere))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
  };
  QStringList expected{"lotto.csv"};
  for (const std::string& n : theirs) expected << QString::fromStdString(n);
  expected.sort();
  ASSERT_EQ(names().size(), expected.size() + 1)
      << "the save cut short left no temporary file: " << names().join(' ').toStdString();
  EXPECT_EQ(RemoveSaveLeftovers(data), 1);
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(ReadAll(target), WriteHistoryCsv(DistinctHistory(301)));
  EXPECT_EQ(QDir(QString::fromStdString(data))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            QStringList{"draws.csv"});
}

}  // namespace
}  // namespace tw

// The one writer of every file: what it replaces is exactly the file it looked at, and
// what a killed writer leaves is cleared by the next write of that name, nothing else.
#include "data/replacement_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/cut_short.h"
#include "data/draw_store.h"
#include "data/history_csv.h"
#include "data/history_exchange.h"
#include "data/history_fixtures.h"

namespace tw {
namespace {

using testing::DistinctHistory;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class Writer : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  std::string dir = QDir(temp.path()).canonicalPath().toStdString();
  std::string target = dir + "/report.csv";

  // The names in the folder of the form a write of report.csv leaves.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    DIR* d = opendir(dir.c_str());
    while (const dirent* e = d ? readdir(d) : nullptr)
      if (IsTemporaryNameOf(e->d_name, "report.csv")) found.push_back(e->d_name);
    if (d) closedir(d);
    return found;
  }
};

// A write killed part way leaves its temporary file; the next write of that name removes
// every such file of the user's whose writer is gone, and nothing else: not a name of
// another form or another file's, not a folder or link of that form, not one another
// writer still holds, not one known by a second name, not another user's.
TEST_F(Writer, AKilledWritersLeftoversGoWithTheNextWriteOfThatNameAndNothingElse) {
  const DrawStore store(DistinctHistory(2000));
  const std::string text = WriteHistoryCsv(store);
  const std::vector<std::string> kept = {".report.csv.saving-AbC12",  ".report.csv.saving-AbC1234",
                                         ".other.csv.saving-AbC123",  "report.csv.saving-AbC123",
                                         ".report.csv.saving-Hard12", "hard-link"};
  for (const std::string& n : kept) {
    if (n != "hard-link") WriteAll(dir + "/" + n, "kept");
  }
  ASSERT_EQ(link((dir + "/.report.csv.saving-Hard12").c_str(), (dir + "/hard-link").c_str()), 0);
  ASSERT_EQ(mkdir((dir + "/.report.csv.saving-Dir123").c_str(), 0700), 0);
  ASSERT_EQ(symlink((dir + "/hard-link").c_str(), (dir + "/.report.csv.saving-LnK123").c_str()), 0);
  std::vector<std::string> alsoKept = {".report.csv.saving-Dir123", ".report.csv.saving-LnK123",
                                       ".report.csv.saving-Held12"};
  if (geteuid() == 0) {
    WriteAll(dir + "/.report.csv.saving-Other1", "another user's");
    ASSERT_EQ(chown((dir + "/.report.csv.saving-Other1").c_str(), 54321, 54321), 0);
    alsoKept.push_back(".report.csv.saving-Other1");
  }
  // A writer at work: its lock is held for as long as it writes.
  WriteAll(dir + "/.report.csv.saving-Held12", "being written");
  int held[2], end[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(end), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    close(held[0]);
    close(end[1]);
    const int fd = open((dir + "/.report.csv.saving-Held12").c_str(), O_RDONLY);
    const char ok = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
    char ignored;
    _exit(write(held[1], &ok, 1) == 1 && read(end[0], &ignored, 1) >= 0 ? 0 : 1);
  }
  close(held[1]);
  close(end[0]);
  char ok = 0;
  ASSERT_EQ(read(held[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  // Exports killed at every point of their write, hundreds of times over.
  std::mt19937 random(1618);
  int left = 0;
  for (int round = 0; round < 300; ++round) {
    const rlim_t limit = std::uniform_int_distribution<rlim_t>(1, text.size() - 1)(random);
    ASSERT_TRUE(testing::KilledAtFileSizeLimit(limit, [&] { ExportHistory(target, store); }));
    std::size_t now = 0;
    for (const std::string& n : Leftovers())
      now += std::find(kept.begin(), kept.end(), n) == kept.end() &&
             std::find(alsoKept.begin(), alsoKept.end(), n) == alsoKept.end();
    left = std::max(left, static_cast<int>(now));
    ASSERT_LE(now, 1u) << "round " << round << ": the leftovers of earlier exports are still there";
  }
  EXPECT_EQ(left, 1) << "no export was cut short, so the test proved nothing";
  const SaveResult done = ExportHistory(target, store);
  ASSERT_TRUE(done.ok) << done.message;
  EXPECT_TRUE(ReadAll(target) == text);

  QStringList expected{"report.csv"};
  for (const std::string& n : kept) expected << QString::fromStdString(n);
  for (const std::string& n : alsoKept) expected << QString::fromStdString(n);
  expected.sort();
  EXPECT_EQ(QDir(QString::fromStdString(dir))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name),
            expected);
  for (const std::string& n : kept) EXPECT_EQ(ReadAll(dir + "/" + n), "kept") << n;
  EXPECT_EQ(ReadAll(dir + "/.report.csv.saving-Held12"), "being written");
  close(end[1]);
  waitpid(writer, nullptr, 0);
  close(held[0]);
}

// Two writers of one name at once never take each other's temporary file, while it is
// written, for a leftover: each write either takes its place or, finding the file changed
// by the other since it looked, refuses; and the file is whole at the end.
TEST_F(Writer, TwoWritersOfOneNameNeverClearEachOthersWork) {
  const std::string a = WriteHistoryCsv(DrawStore(DistinctHistory(300)));
  const std::string b = WriteHistoryCsv(DrawStore(DistinctHistory(301)));
  const std::string changed =
      "the file changed while the new one was written (another program put something else in its place); nothing "
      "was replaced";
  std::atomic<int> written = 0, refusedAsChanged = 0;
  std::vector<std::string> otherFailures;
  std::mutex lock;
  const auto writeMany = [&](const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      const std::string failed = WriteFileWhole(target, text);
      if (failed.empty()) ++written;
      // Now and then the other's next write clears, as the leftover it then is, the file this
      // one had just handed back to its temporary name, so that it cannot be put back; the
      // file at the name is still whole.
      else if (failed.starts_with(changed)) ++refusedAsChanged;
      else {
        std::lock_guard<std::mutex> hold(lock);
        otherFailures.push_back(failed);
      }
    }
  };
  WriteAll(target, a);
  std::thread first(writeMany, a), second(writeMany, b);
  first.join();
  second.join();
  EXPECT_TRUE(otherFailures.empty()) << otherFailures.front();
  // A write is refused only when the other's write took its place after this one looked, and
  // each of those is over before this writer starts its next: so no fewer are written than
  // refused (exactly as many when the two keep step, as a loaded machine can make them).
  EXPECT_GE(written, refusedAsChanged.load());
  EXPECT_EQ(written + refusedAsChanged, 200);
  const std::string last = ReadAll(target);
  EXPECT_TRUE(last == a || last == b);
  EXPECT_TRUE(Leftovers().empty());
  std::printf("%d of 200 writes done, %d refused as the other had changed the file\n", written.load(),
              refusedAsChanged.load());
}

// Another program keeps exchanging the export's target with a pipe: an export replaces
// the file it looked at or refuses, and the pipe is never replaced.
TEST_F(Writer, ARaceNeverHasAPipeReplacedByTheExport) {
  const std::string side = dir + "/side";
  WriteAll(target, "the file at the name");
  ASSERT_EQ(mkfifo(side.c_str(), 0600), 0);
  struct stat pipe {};
  ASSERT_EQ(lstat(side.c_str(), &pipe), 0);
  const DrawStore store(DistinctHistory(208));
  const std::string changed =
      "Could not write the draw history to " + target +
      ": the file changed while the new one was written (another program put something else in its place); "
      "nothing was replaced";
  std::mt19937 random(31415);
  int written = 0, refusedAsChanged = 0, refusedBefore = 0, lost = 0;
  // 300 rounds at least, and on until both ways out were met (a loaded machine can let the
  // swapper catch every export for a while): every fourth round the swapper rests longer.
  for (int round = 0; (round < 300 || written == 0 || refusedAsChanged == 0) && round < 3000 && lost == 0; ++round) {
    std::atomic<bool> stop = false;
    const unsigned pause = round % 4 == 3 ? std::uniform_int_distribution<unsigned>(400, 4000)(random)
                                          : std::uniform_int_distribution<unsigned>(0, 400)(random);
    std::thread swapper([&] {
      while (!stop) {
        renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, side.c_str(), RENAME_EXCHANGE);
        if (pause) usleep(pause);
      }
    });
    const SaveResult r = ExportHistory(target, store);
    stop = true;
    swapper.join();
    if (r.ok) ++written;
    else if (r.message == changed) ++refusedAsChanged;
    else ++refusedBefore;
    // With the names at rest: the pipe is still in the folder, the same pipe.
    bool found = false;
    DIR* d = opendir(dir.c_str());
    while (const dirent* e = d ? readdir(d) : nullptr) {
      struct stat st {};
      if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == pipe.st_ino &&
          S_ISFIFO(st.st_mode))
        found = true;
    }
    if (d) closedir(d);
    if (!found) ++lost;
  }
  EXPECT_EQ(lost, 0) << "an export replaced the pipe";
  // Both ways out were met, and the race caught an export between its look and its rename.
  EXPECT_GT(written, 0);
  EXPECT_GT(refusedAsChanged, 0);
  std::printf("%d exports written, %d refused as changed under them, %d refused at the first look\n", written,
              refusedAsChanged, refusedBefore);
}

}  // namespace
}  // namespace tw

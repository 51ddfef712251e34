// A file to check or import is read only when it is a regular file, and that is told
// from the file as opened, never from a look beforehand: a pipe put in its place at
// any moment is refused, never waited on.
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "data/history_exchange.h"
#include "data/history_fixtures.h"

namespace tw {
namespace {

struct Folder {
  QTemporaryDir temp;
  std::string path = temp.path().toStdString();
  std::string file = path + "/draws-2020.csv";
  std::string pipe = path + "/pipe";
  Folder() {
    const std::string text = testing::DistinctDatedCsv(208);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  }
};

// Opens the pipe for writing and closes it again, which ends a read that waits on it.
void FreeAReaderOf(const std::string& pipe) {
  const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) close(fd);
}

TEST(ReadHistoryFile, WhatIsNoRegularFileIsRefusedByItsKind) {
  Folder f;
  ASSERT_EQ(symlink(f.pipe.c_str(), (f.path + "/link-to-pipe").c_str()), 0);
  struct Case {
    std::string path;
    std::string problem;
  } cases[] = {
      {f.pipe, "is a named pipe (FIFO), not a file of draws"},
      {f.path + "/link-to-pipe", "is a named pipe (FIFO), not a file of draws"},
      {f.path, "is a folder, not a file of draws"},
      {"/dev/null", "is a character device, not a file of draws"},
      {f.path + "/none.csv", "no such file"},
  };
  for (const Case& c : cases) {
    std::atomic<bool> done = false;
    HistoryImport h;
    std::thread reader([&] {
      h = ReadHistoryFile(c.path);
      done = true;
    });
    const auto start = std::chrono::steady_clock::now();
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool waited = !done;
    while (!done) FreeAReaderOf(f.pipe);
    reader.join();
    EXPECT_FALSE(waited) << c.path << ": the read waited on a pipe";
    ASSERT_FALSE(h.ok()) << c.path;
    EXPECT_EQ(h.error->Message(), c.path + ": " + c.problem);
  }
}

// A link switched between a history and a pipe as fast as it goes, while the file
// behind it is read again and again: each read takes the history, refuses the pipe, or
// refuses a file that changed under it, and none waits.
TEST(ReadHistoryFile, APipeSwappedInAfterAnyLookIsNeverWaitedOn) {
  Folder f;
  const std::string link = f.path + "/latest.csv", next = f.path + "/next";
  ASSERT_EQ(symlink(f.file.c_str(), link.c_str()), 0);
  std::atomic<bool> stop = false, finished = false;
  std::atomic<int> reads = 0, taken = 0, refusedAsPipe = 0, refusedAsChanged = 0, other = 0;
  std::thread swapper([&] {
    for (bool toPipe = true; !stop; toPipe = !toPipe) {
      unlink(next.c_str());
      if (symlink((toPipe ? f.pipe : f.file).c_str(), next.c_str()) != 0 || rename(next.c_str(), link.c_str()) != 0)
        ++other;
    }
  });
  std::thread reader([&] {
    while (!stop) {
      const HistoryImport h = ReadHistoryFile(link);
      if (h.ok() && h.draws.size() == 208) ++taken;
      else if (!h.ok() && h.error->rule == "is a named pipe (FIFO), not a file of draws") ++refusedAsPipe;
      else if (!h.ok() && h.error->rule.starts_with("changed while it was being read")) ++refusedAsChanged;
      else ++other;
      ++reads;
    }
    finished = true;
  });
  int waits = 0;
  int seen = 0;
  auto lastProgress = std::chrono::steady_clock::now();
  const auto end = lastProgress + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (reads != seen) {
      seen = reads;
      lastProgress = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::milliseconds(300)) {
      // The reader is stuck on the pipe: counted, then freed so the test can go on.
      ++waits;
      FreeAReaderOf(f.pipe);
      lastProgress = std::chrono::steady_clock::now();
    }
  }
  stop = true;
  swapper.join();
  while (!finished) {
    FreeAReaderOf(f.pipe);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  reader.join();
  EXPECT_EQ(waits, 0) << "a read waited on the pipe";
  EXPECT_EQ(other, 0);
  // Both sides of the swap were met, or the race proved nothing.
  EXPECT_GT(taken, 0);
  EXPECT_GT(refusedAsPipe, 0);
}

}  // namespace
}  // namespace tw

// The real program runs once per data folder: a second start on the same data ends at
// once with exit code 0, whatever its runtime folder, and a lock left by a killed
// instance does not block the next start. The lock lives in the data folder and only
// where no other user can make or hold it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data/ordinary_user.h"
#include "data/single_instance.h"

namespace {

using tw::testing::AsOrdinaryUser;
using tw::testing::kOrdinaryUser;

const QString kProgram = TW_BINARY_DIR "/tidewell";

QProcessEnvironment Environment(const QString& runtimeDir, const QString& dataDir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  if (runtimeDir.isEmpty()) env.remove("XDG_RUNTIME_DIR");
  else env.insert("XDG_RUNTIME_DIR", runtimeDir);
  env.insert("TIDEWELL_DATA_DIR", dataDir);
  return env;
}

QString LockPath(const QString& dataDir) { return dataDir + "/Tidewell.lock"; }

// Waits until the lock file in the data folder names `pid` as its holder.
bool WaitForHolder(const QString& dataDir, qint64 pid) {
  for (int i = 0; i < 200; ++i) {
    QFile f(LockPath(dataDir));
    if (f.open(QIODevice::ReadOnly) && f.readLine().trimmed().toLongLong() == pid) return true;
    QThread::msleep(50);
  }
  return false;
}

void Stop(QProcess& p) {
  p.kill();
  p.waitForFinished(10000);
}

struct PrivateDir : QTemporaryDir {
  PrivateDir() { QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
};

TEST(SingleInstance, SecondStartOnTheSameDataEndsAtOnceWhateverItsRuntimeFolder) {
  PrivateDir runtime, otherRuntime, data, otherData;
  ASSERT_TRUE(runtime.isValid() && otherRuntime.isValid() && data.isValid() && otherData.isValid());

  QProcess first;
  first.setProcessEnvironment(Environment(runtime.path(), data.path()));
  first.start(kProgram, {});
  ASSERT_TRUE(first.waitForStarted());
  EXPECT_TRUE(WaitForHolder(data.path(), first.processId())) << "no lock in the data folder";

  // Another login or `sudo -E`: another runtime folder (or none), the same data.
  for (const QString& r : {runtime.path(), otherRuntime.path(), QString()}) {
    SCOPED_TRACE(r.isEmpty() ? std::string("no runtime folder") : r.toStdString());
    QProcess second;
    QProcessEnvironment env = Environment(r, data.path());
    // Without a runtime folder Qt makes one in the temporary folder: one that goes with the test.
    PrivateDir scratch;
    if (r.isEmpty()) env.insert("TMPDIR", scratch.path());
    second.setProcessEnvironment(env);
    second.start(kProgram, {});
    ASSERT_TRUE(second.waitForFinished(20000)) << "a second program runs on the same data";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
  }
  EXPECT_EQ(first.state(), QProcess::Running);

  // Other data, the same runtime folder: a program of its own.
  QProcess elsewhere;
  elsewhere.setProcessEnvironment(Environment(runtime.path(), otherData.path()));
  elsewhere.start(kProgram, {});
  ASSERT_TRUE(elsewhere.waitForStarted());
  EXPECT_TRUE(WaitForHolder(otherData.path(), elsewhere.processId()));
  EXPECT_EQ(elsewhere.state(), QProcess::Running);
  Stop(elsewhere);

  // Killed without a chance to clean up: its lock file stays behind, but not the lock.
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  QProcess third;
  third.setProcessEnvironment(Environment(otherRuntime.path(), data.path()));
  third.start(kProgram, {});
  ASSERT_TRUE(third.waitForStarted());
  EXPECT_TRUE(WaitForHolder(data.path(), third.processId()));
  EXPECT_EQ(third.state(), QProcess::Running);
  Stop(third);
}

// Without a runtime folder, a lock file that another user made first in the shared
// temporary folder must not keep this user's program from starting.
TEST(SingleInstance, AnotherUsersFileInTheSharedTemporaryFolderDoesNotStopTheProgram) {
  TW_NEEDS_ORDINARY_USER();
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file as another user";
  QTemporaryDir shared, data;
  ASSERT_TRUE(shared.isValid() && data.isValid());
  ASSERT_EQ(chmod(shared.path().toLocal8Bit().constData(), 01777), 0);
  ASSERT_EQ(chown(data.path().toLocal8Bit().constData(), kOrdinaryUser, kOrdinaryUser), 0);
  // Root stands for the other user: the program runs as the ordinary user.
  for (const QString& name : {"Tidewell-" + QString::number(kOrdinaryUser) + ".lock", QString("Tidewell.lock")}) {
    QFile planted(shared.filePath(name));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("1\nTidewell\n\n");
  }

  QProcessEnvironment env = Environment(QString(), data.path());
  env.insert("TMPDIR", shared.path());
  env.insert("HOME", data.path());
  QProcess program;
  program.setProcessEnvironment(env);
  program.setChildProcessModifier([] {
    if (!tw::testing::BecomeOrdinaryUser()) _exit(126);
  });
  program.start(kProgram, {});
  ASSERT_TRUE(program.waitForStarted());
  const bool holds = WaitForHolder(data.path(), program.processId());
  const QProcess::ProcessState state = program.state();
  Stop(program);
  EXPECT_EQ(state, QProcess::Running) << "the program ended at once (exit code " << program.exitCode() << ")";
  EXPECT_TRUE(holds) << "the program does not hold the lock in its data folder";
}

// Only a live holder refuses the lock; where no trustworthy lock can be made the
// program is not kept from starting, but the lock is not taken and the reason is said.
TEST(SingleInstanceLock, OnlyALiveHolderRefusesTheLockAndAnUntrustedPlaceSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile plain(dir.filePath("plain-file"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  for (const char* sub :
       {"private", "group", "own-group", "everyone", "sticky", "lock-folder", "lock-pipe", "lock-hard-link"})
    ASSERT_TRUE(QDir(dir.path()).mkdir(sub));
  const auto mode = [&](const char* sub, mode_t m) {
    return chmod(dir.filePath(sub).toLocal8Bit().constData(), m) == 0;
  };
  // Root's group is root's alone; nogroup stands for a group of other users. Without root the
  // folders keep the user's own group, and the two cases that tell groups apart are left out.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(dir.filePath("group").toLocal8Bit().constData(), 0, 65534), 0);
    ASSERT_EQ(chown(dir.filePath("own-group").toLocal8Bit().constData(), 0, 0), 0);
  }
  ASSERT_TRUE(mode("private", 0700) && mode("group", 0770) && mode("own-group", 0770) && mode("everyone", 0777) &&
              mode("sticky", 01777) && mode("lock-folder", 0700) && mode("lock-pipe", 0700) &&
              mode("lock-hard-link", 0700));
  ASSERT_TRUE(QDir(dir.filePath("lock-folder")).mkdir("Tidewell.lock"));
  ASSERT_EQ(mkfifo(dir.filePath("lock-pipe/Tidewell.lock").toLocal8Bit().constData(), 0600), 0);
  // The lock's name given to the saved history too: the history must come through whole.
  const QByteArray history = "draw,n1,n2,n3,n4,n5,n6,bonus\n1,3,4,18,41,42,45,35\n";
  {
    QFile drawsFile(dir.filePath("lock-hard-link/draws.csv"));
    ASSERT_TRUE(drawsFile.open(QIODevice::WriteOnly));
    drawsFile.write(history);
  }
  ASSERT_EQ(link(dir.filePath("lock-hard-link/draws.csv").toLocal8Bit().constData(),
                 dir.filePath("lock-hard-link/Tidewell.lock").toLocal8Bit().constData()),
            0);
  const auto path = [&](const char* sub) { return dir.filePath(sub).toStdString(); };

  struct Case {
    const char* name;
    QString folder;
    bool held;            // the first start holds the lock, and a second one is refused
    std::string problem;  // why the lock is not taken, when it is not
  };
  const Case cases[] = {
      {"a private folder", dir.filePath("private"), true, ""},
      {"a shared folder with the sticky bit", dir.filePath("sticky"), true, ""},
      {"a folder its group may write to", dir.filePath("group"), false,
       "other users may write to the data folder " + path("group") + " and so remove its lock (chmod go-w " +
           path("group") + " makes it the user's alone)"},
      {"a folder only the user's own group may also write to", dir.filePath("own-group"), true, ""},
      {"a folder everyone may write to", dir.filePath("everyone"), false,
       "other users may write to the data folder " + path("everyone") + " and so remove its lock (chmod go-w " +
           path("everyone") + " makes it the user's alone)"},
      {"a folder named as the lock", dir.filePath("lock-folder"), false,
       path("lock-folder") + "/Tidewell.lock is a folder, not a lock file; remove it or give it another name"},
      {"a pipe named as the lock", dir.filePath("lock-pipe"), false,
       path("lock-pipe") + "/Tidewell.lock is a named pipe, not a lock file; remove it or give it another name"},
      {"a second name of the saved history", dir.filePath("lock-hard-link"), false,
       path("lock-hard-link") +
           "/Tidewell.lock has 2 names (it is a hard link to another file), so it is not used as a lock file and is "
           "left as it is; remove that name or give it another"},
      {"a folder that does not exist", dir.filePath("missing/deeper"), false,
       "the data folder " + path("missing/deeper") + " cannot be reached (No such file or directory)"},
      {"a file where the folder should be", dir.filePath("plain-file"), false, path("plain-file") + " is not a folder"},
      {"no folder at all", QString(), false, "no folder for the user's data was found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!root && (c.folder.endsWith("/group") || c.folder.endsWith("/own-group"))) continue;
    tw::SingleInstanceLock first("Tidewell", c.folder.toStdString());
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(first.Held(), c.held);
    EXPECT_EQ(first.Problem(), c.problem);
    tw::SingleInstanceLock second("Tidewell", c.folder.toStdString());
    EXPECT_EQ(second.Acquire(), !c.held);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.Problem(), c.problem);
    if (c.held) {
      EXPECT_TRUE(QFileInfo(LockPath(c.folder)).isFile());
    }
  }
  // What was there under the lock's name is the user's and stays.
  EXPECT_TRUE(QFileInfo(dir.filePath("lock-folder/Tidewell.lock")).isDir());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("group/Tidewell.lock")));
  QFile kept(dir.filePath("lock-hard-link/draws.csv"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), history);
  struct stat both {};
  ASSERT_EQ(stat(dir.filePath("lock-hard-link/Tidewell.lock").toLocal8Bit().constData(), &both), 0);
  EXPECT_EQ(both.st_nlink, 2u);
  // Released by its holder, the lock can be taken again.
  {
    tw::SingleInstanceLock held("Tidewell", dir.filePath("private").toStdString());
    ASSERT_TRUE(held.Acquire("import"));
    ASSERT_TRUE(held.Held());
    tw::SingleInstanceLock other("Tidewell", dir.filePath("private").toStdString());
    EXPECT_FALSE(other.Acquire());
    EXPECT_EQ(other.HolderDoing(), "import");
  }
  tw::SingleInstanceLock next("Tidewell", dir.filePath("private").toStdString());
  EXPECT_TRUE(next.Acquire());
  EXPECT_TRUE(next.Held());
  EXPECT_EQ(next.HolderDoing(), "");
}

// A data folder the user may not write to: no lock can be made there, which is said.
TEST(SingleInstanceLock, AFolderTheUserMayNotWriteToSaysSo) {
  TW_NEEDS_ORDINARY_USER();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString() + "/read-only";
  ASSERT_EQ(mkdir(folder.c_str(), 0500), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
  }
  ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
  const std::optional<std::string> taken = AsOrdinaryUser([&] {
    tw::SingleInstanceLock l("Tidewell", folder);
    return std::string(l.Acquire() ? "acquired" : "refused") + (l.Held() ? " held: " : " not held: ") + l.Problem();
  });
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, "acquired not held: the lock file " + folder + "/Tidewell.lock cannot be made (Permission denied)");

  // A lock file of the user's there that may not be written to: no lock either.
  const std::string lock = folder + "/Tidewell.lock";
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0400);
  ASSERT_GE(fd, 0);
  close(fd);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(lock.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
  }
  ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
  const std::optional<std::string> opened = AsOrdinaryUser([&] {
    tw::SingleInstanceLock l("Tidewell", folder);
    return std::string(l.Acquire() ? "acquired" : "refused") + (l.Held() ? " held: " : " not held: ") + l.Problem();
  });
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened, "acquired not held: the lock file " + lock + " cannot be opened (Permission denied)");
  chmod(folder.c_str(), 0700);
}

// A lock file that is not the user's own counts as no lock; one that root makes in a
// user's folder belongs to that user, so the user's next start can use it.
TEST(SingleInstanceLock, OwnershipOfTheLockFile) {
  TW_NEEDS_ORDINARY_USER();
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  const std::string lock = folder + "/Tidewell.lock";
  ASSERT_EQ(chown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), 0);

  // Left there by root (or anyone but the user), readable by no one else.
  {
    QFile planted(QString::fromStdString(lock));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
  const std::optional<std::string> taken = AsOrdinaryUser([&] {
    tw::SingleInstanceLock l("Tidewell", folder);
    const std::string acquired = l.Acquire() ? "acquired" : "refused";
    return acquired + (l.Held() ? " held" : " not held");
  });
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, "acquired held");
  struct stat st {};
  ASSERT_EQ(stat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOrdinaryUser);

  // Root at work in the user's folder: its lock is the user's file, and holds.
  ASSERT_EQ(unlink(lock.c_str()), 0);
  tw::SingleInstanceLock rootLock("Tidewell", folder);
  ASSERT_TRUE(rootLock.Acquire());
  ASSERT_TRUE(rootLock.Held());
  ASSERT_EQ(stat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOrdinaryUser);
  EXPECT_EQ(st.st_gid, kOrdinaryUser);
  const std::optional<std::string> whileRootRuns = AsOrdinaryUser([&] {
    tw::SingleInstanceLock l("Tidewell", folder);
    return std::string(l.Acquire() ? "acquired" : "refused");
  });
  ASSERT_TRUE(whileRootRuns.has_value());
  EXPECT_EQ(*whileRootRuns, "refused");
}

// Root starting in a user's folder while the user's own program holds the lock finds it
// held and leaves the lock file as it was; a lock file of a stranger (neither the user
// nor the folder's owner) is no lock and is replaced.
TEST(SingleInstanceLock, RootInAUsersFolderMeetsTheUsersLockAndReplacesAStrangers) {
  TW_NEEDS_ORDINARY_USER();
  if (geteuid() != 0) GTEST_SKIP() << "needs root to start in another user's folder";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  const std::string lock = folder + "/Tidewell.lock";
  ASSERT_EQ(chown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), 0);

  // The user's program: holds the lock until told to end.
  int held[2], end[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(end), 0);
  const pid_t user = fork();
  ASSERT_GE(user, 0);
  if (user == 0) {
    close(held[0]);
    close(end[1]);
    if (!tw::testing::BecomeOrdinaryUser()) _exit(2);
    tw::SingleInstanceLock l("Tidewell", folder);
    const char answer = l.Acquire() && l.Held() ? 'y' : 'n';
    if (write(held[1], &answer, 1) != 1) _exit(3);
    char ignored;
    if (read(end[0], &ignored, 1) < 0) _exit(4);
    _exit(0);
  }
  close(held[1]);
  close(end[0]);
  char answer = 0;
  ASSERT_EQ(read(held[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  struct stat before {};
  ASSERT_EQ(stat(lock.c_str(), &before), 0);
  QFile note(QString::fromStdString(lock));
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  const QByteArray noteBefore = note.readAll();
  note.close();

  tw::SingleInstanceLock rootLock("Tidewell", folder);
  EXPECT_FALSE(rootLock.Acquire()) << "root took the lock the user's program holds";
  struct stat after {};
  ASSERT_EQ(stat(lock.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, kOrdinaryUser);
  EXPECT_EQ(after.st_mode, before.st_mode);
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  EXPECT_EQ(note.readAll(), noteBefore);
  note.close();
  close(end[1]);
  int status = 0;
  waitpid(user, &status, 0);
  close(held[0]);

  // A stranger's lock file: taken away and made again, root's own handed to the folder's owner.
  ASSERT_EQ(unlink(lock.c_str()), 0);
  {
    QFile planted(QString::fromStdString(lock));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("1\n");
  }
  ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
  constexpr uid_t kStranger = kOrdinaryUser - 1;
  ASSERT_EQ(chown(lock.c_str(), kStranger, kStranger), 0);
  ASSERT_EQ(stat(lock.c_str(), &before), 0);
  tw::SingleInstanceLock again("Tidewell", folder);
  ASSERT_TRUE(again.Acquire());
  EXPECT_TRUE(again.Held()) << again.Problem();
  ASSERT_EQ(stat(lock.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, kOrdinaryUser);
  EXPECT_EQ(after.st_mode & 07777, 0600u) << "the stranger's file was kept";
  ASSERT_TRUE(note.open(QIODevice::ReadOnly));
  EXPECT_EQ(note.readLine().trimmed().toLongLong(), getpid());
}

}  // namespace

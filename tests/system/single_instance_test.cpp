// The real program runs once per user: a second start ends at once with exit code 0,
// and a lock left by a killed instance does not block the next start.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include <gtest/gtest.h>

#include "platform/single_instance.h"

namespace {

QProcessEnvironment Environment(const QString& runtimeDir, const QString& dataDir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", runtimeDir);
  env.insert("TIDEWELL_DATA_DIR", dataDir);
  return env;
}

// Waits until the lock file names `pid` as its holder.
bool WaitForHolder(const QString& runtimeDir, qint64 pid) {
  const QString path = runtimeDir + "/Tidewell-" + QString::number(getuid()) + ".lock";
  for (int i = 0; i < 200; ++i) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && f.readLine().trimmed().toLongLong() == pid) return true;
    QThread::msleep(50);
  }
  return false;
}

TEST(SingleInstance, SecondStartEndsAtOnceAndAStaleLockDoesNotBlock) {
  QTemporaryDir runtime, data;
  ASSERT_TRUE(runtime.isValid() && data.isValid());
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString program = TW_BINARY_DIR "/tidewell";
  const auto env = Environment(runtime.path(), data.path());

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(WaitForHolder(runtime.path(), first.processId()));

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(program, {});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  // Killed without a chance to clean up: its lock file stays behind.
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));

  QProcess third;
  third.setProcessEnvironment(env);
  third.start(program, {});
  ASSERT_TRUE(third.waitForStarted());
  EXPECT_TRUE(WaitForHolder(runtime.path(), third.processId()));
  EXPECT_EQ(third.state(), QProcess::Running);
  third.kill();
  third.waitForFinished(10000);
}

// Only a live holder blocks a start; a place where no lock can be made must not keep
// the program from starting at all.
TEST(SingleInstanceLock, OnlyALiveHolderRefusesTheLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile plain(dir.filePath("plain-file"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();

  struct Case {
    const char* name;
    QString folder;
    bool secondAcquires;
  };
  const Case cases[] = {
      {"a folder that can hold the lock", dir.path(), false},
      {"a folder that does not exist", dir.filePath("missing/deeper"), true},
      {"a file where the folder should be", dir.filePath("plain-file"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tw::platform::SingleInstanceLock first("Tidewell", c.folder.toStdString());
    ASSERT_TRUE(first.Acquire());
    tw::platform::SingleInstanceLock second("Tidewell", c.folder.toStdString());
    EXPECT_EQ(second.Acquire(), c.secondAcquires);
  }
  // Released by its holder, the lock can be taken again.
  {
    tw::platform::SingleInstanceLock held("Tidewell", dir.path().toStdString());
    ASSERT_TRUE(held.Acquire());
  }
  tw::platform::SingleInstanceLock next("Tidewell", dir.path().toStdString());
  EXPECT_TRUE(next.Acquire());
}

}  // namespace

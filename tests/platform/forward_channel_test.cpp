// The channel a second start asks the running program over: where its socket lives,
// that a request brings the program forward, and that nothing there can hold up a start.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>
#include <vector>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/forward_channel.h"
#include "platform/single_instance.h"

namespace tw {
namespace {

using platform::AskToComeForward;
using platform::ForwardChannelPath;
using platform::ForwardRequests;

// Sets XDG_RUNTIME_DIR for one test and puts the old value back.
struct RuntimeDir {
  explicit RuntimeDir(const QString& dir) {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) before = old;
    setenv("XDG_RUNTIME_DIR", dir.toLocal8Bit().constData(), 1);
  }
  ~RuntimeDir() {
    if (before) setenv("XDG_RUNTIME_DIR", before->c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
  std::optional<std::string> before;
};

void MakePrivate(const QString& dir) {
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ForwardChannel, LivesInAPrivateRuntimeFolderOneNamePerDataFolderElseInTheDataFolder) {
  QTemporaryDir runtime, dataA, dataB;
  ASSERT_TRUE(runtime.isValid() && dataA.isValid() && dataB.isValid());
  MakePrivate(runtime.path());
  RuntimeDir env(runtime.path());
  const std::string a = ForwardChannelPath("Tidewell", dataA.path().toStdString());
  const std::string b = ForwardChannelPath("Tidewell", dataB.path().toStdString());
  EXPECT_EQ(a.rfind(runtime.path().toStdString() + "/Tidewell-", 0), 0u) << a;
  EXPECT_NE(a, b);
  EXPECT_EQ(a, ForwardChannelPath("Tidewell", dataA.path().toStdString()));  // the same for every start

  // A runtime folder others may write to is not used: someone else could answer there.
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther |
                                            QFile::ExeOther | QFile::ReadOther);
  EXPECT_EQ(ForwardChannelPath("Tidewell", dataA.path().toStdString()),
            dataA.path().toStdString() + "/Tidewell.socket");
  // A path too long for a socket: no channel at all rather than a cut name.
  EXPECT_EQ(ForwardChannelPath("Tidewell", "/" + std::string(200, 'd')), "");
}

TEST(ForwardChannel, ARequestBringsTheProgramForwardAndALeftoverSocketIsReplaced) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string path = runtime.filePath("Tidewell-test.socket").toStdString();
  {
    // What a program that was killed leaves: a file where the socket goes.
    QFile leftover(QString::fromStdString(path));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  }
  int forwarded = 0;
  ForwardRequests requests(path, [&] { ++forwarded; });
  ASSERT_TRUE(requests.Listening());
  // The asking side needs no event loop of its own; the answering side takes it from the loop.
  EXPECT_TRUE(AskToComeForward(path, 300));
  QElapsedTimer clock;
  clock.start();
  while (forwarded == 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(forwarded, 1);
}

TEST(ForwardChannel, NoListenerOrASilentOneNeverHoldsUpTheAsker) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  // Nobody there: refused at once.
  EXPECT_FALSE(AskToComeForward(runtime.filePath("none.socket").toStdString(), 300));
  EXPECT_FALSE(AskToComeForward("", 300));
  // A program that never reads (its loop is busy): the request is left with it, the asker goes on.
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(runtime.filePath("silent.socket")));
  EXPECT_TRUE(AskToComeForward(runtime.filePath("silent.socket").toStdString(), 300));
}

// The real program as a second start on data that a silent holder keeps: it ends with 0.
TEST(ForwardChannel, ASecondStartEndsAtOnceWhenTheRunningProgramDoesNotAnswer) {
  QTemporaryDir runtime, data;
  ASSERT_TRUE(runtime.isValid() && data.isValid());
  MakePrivate(runtime.path());
  MakePrivate(data.path());
  platform::SingleInstanceLock held("Tidewell", data.path().toStdString());
  ASSERT_TRUE(held.Acquire());
  ASSERT_TRUE(held.Held());
  RuntimeDir env(runtime.path());
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(QString::fromStdString(ForwardChannelPath("Tidewell", data.path().toStdString()))));

  QProcess second;
  QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
  penv.insert("QT_QPA_PLATFORM", "offscreen");
  penv.insert("XDG_RUNTIME_DIR", runtime.path());
  penv.insert("TIDEWELL_DATA_DIR", data.path());
  second.setProcessEnvironment(penv);
  second.start(TW_BINARY_DIR "/tidewell", {});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(silent.hasPendingConnections() || silent.waitForNewConnection(1000)) << "the request was never made";
}

// However the data folder is spelled, a second start reaches the program running on it:
// the channel is named after the folder's real path.
TEST(ForwardChannel, EverySpellingOfTheDataFolderReachesTheRunningProgram) {
  QTemporaryDir runtime, temp;
  ASSERT_TRUE(runtime.isValid() && temp.isValid());
  MakePrivate(runtime.path());
  const std::string data = temp.filePath("data").toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data)));
  MakePrivate(QString::fromStdString(data));
  const std::string link = temp.filePath("link-to-data").toStdString();
  ASSERT_EQ(symlink(data.c_str(), link.c_str()), 0);
  const std::vector<std::string> spellings = {data + "/", data + "//", link, link + "/",
                                              temp.path().toStdString() + "/./data"};
  QString socket;
  {
    RuntimeDir env(runtime.path());
    socket = QString::fromStdString(ForwardChannelPath("Tidewell", data));
    EXPECT_EQ(socket.indexOf(runtime.path()), 0) << socket.toStdString();
    for (const std::string& s : spellings) EXPECT_EQ(ForwardChannelPath("Tidewell", s), socket.toStdString()) << s;
  }
  // Without a private runtime folder the socket is in the data folder, named the same way.
  QTemporaryDir open;
  ASSERT_TRUE(open.isValid());
  QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther |
                                         QFile::ExeOther | QFile::ReadOther);
  {
    RuntimeDir env(open.path());
    for (const std::string& s : spellings) EXPECT_EQ(ForwardChannelPath("Tidewell", s), data + "/Tidewell.socket") << s;
  }

  // The real program on the folder; second starts by other spellings all reach it.
  QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
  penv.insert("QT_QPA_PLATFORM", "offscreen");
  penv.insert("XDG_RUNTIME_DIR", runtime.path());
  penv.insert("TIDEWELL_DATA_DIR", QString::fromStdString(data));
  QProcess first;
  first.setProcessEnvironment(penv);
  first.start(TW_BINARY_DIR "/tidewell", {});
  ASSERT_TRUE(first.waitForStarted());
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(socket) && clock.elapsed() < 10000) QThread::msleep(20);
  ASSERT_TRUE(QFile::exists(socket)) << "the program does not listen";
  for (const std::string& s : spellings) {
    QProcess second;
    penv.insert("TIDEWELL_DATA_DIR", QString::fromStdString(s));
    second.setProcessEnvironment(penv);
    second.start(TW_BINARY_DIR "/tidewell", {});
    ASSERT_TRUE(second.waitForFinished(20000)) << s;
    EXPECT_EQ(second.exitCode(), 0) << s;
    EXPECT_EQ(second.readAllStandardError().toStdString().find("did not answer"), std::string::npos) << s;
  }
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(10000);
}

}  // namespace
}  // namespace tw

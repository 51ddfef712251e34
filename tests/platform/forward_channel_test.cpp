// The channel a second start asks the running program over: where its socket lives,
// that a request brings the program forward, and that nothing there can hold up a start.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "data/single_instance.h"
#include "platform/forward_channel.h"

namespace tw {
namespace {

using platform::AskToComeForward;
using platform::ForwardChannelPath;
using platform::ForwardRequest;
using platform::ForwardRequests;

// A socket address for `path`.
sockaddr_un Address(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  return a;
}

// A program that listens but never takes a request (its loop is busy).
struct SilentListener {
  explicit SilentListener(const std::string& path) : fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_un a = Address(path);
    listening = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 && listen(fd, 4) == 0;
  }
  ~SilentListener() {
    if (fd >= 0) close(fd);
  }
  // Whether a start has connected within `ms`.
  bool Asked(int ms) const {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) == 1;
  }
  int fd;
  bool listening = false;
};

// Sends `bytes` as one request, as another program might, and closes.
bool SendRaw(const std::string& path, const std::string& bytes) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un a = Address(path);
  bool ok = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 &&
            send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  if (fd >= 0) close(fd);
  return ok;
}

// SendRaw from a child process running as `uid`.
bool SendRawAs(const std::string& path, const std::string& bytes, uid_t uid) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(uid) != 0 || setuid(uid) != 0) _exit(3);
    _exit(SendRaw(path, bytes) ? 0 : 2);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the event loop until `done` or ten seconds pass.
template <class Done>
void LoopUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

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
  ForwardRequests requests(path, [&](const ForwardRequest& r) {
    ++forwarded;
    EXPECT_FALSE(r.file.has_value());
  });
  ASSERT_TRUE(requests.Listening());
  // Only this user may reach the socket, whatever the folder allows.
  struct stat st {};
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The asking side needs no event loop of its own; the answering side takes it from the loop.
  EXPECT_TRUE(AskToComeForward(path, 300));
  LoopUntil([&] { return forwarded > 0; });
  EXPECT_EQ(forwarded, 1);
}

// A start given a file hands its name over as the command line gave it: any bytes but NUL.
// What is not a request of this program's (unknown, cut short, too long) is answered with
// nothing.
TEST(ForwardChannel, AFilesNameReachesTheRunningProgramByteForByte) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string path = runtime.filePath("Tidewell-test.socket").toStdString();
  std::vector<ForwardRequest> answered;
  ForwardRequests requests(path, [&](const ForwardRequest& r) { answered.push_back(r); });
  ASSERT_TRUE(requests.Listening());
  const std::vector<std::string> names = {
      "/home/someone/draws.csv",
      "relative name with spaces.csv",
      std::string("/tmp/\xff\xfe not UTF-8.csv"),
      "/tmp/line\nbreak.csv",
      "forward\n",
      std::string(4000, 'n'),
  };
  for (const std::string& name : names) {
    answered.clear();
    ASSERT_TRUE(AskToComeForward(path, 300, ForwardRequest{name})) << name;
    LoopUntil([&] { return !answered.empty(); });
    ASSERT_EQ(answered.size(), 1u) << name;
    EXPECT_EQ(answered.front().file, std::optional<std::string>(name));
  }
  const std::vector<std::string> notRequests = {
      "",
      "forwar",
      "forward\nmore",
      "open\n",
      std::string("open\n/tmp/a\0b", 13),
      "open\n" + std::string(9000, 'n'),
      "hello\n",
  };
  for (const std::string& bytes : notRequests) {
    answered.clear();
    ASSERT_TRUE(SendRaw(path, bytes));
    // A sound request after it is answered, and it alone.
    ASSERT_TRUE(AskToComeForward(path, 300));
    LoopUntil([&] { return !answered.empty(); });
    QCoreApplication::processEvents();
    ASSERT_EQ(answered.size(), 1u) << bytes.substr(0, 20);
    EXPECT_FALSE(answered.front().file.has_value());
  }
}

// The socket is this user's alone; a process of another user that reaches it all the same
// (here through modes opened on purpose) is not answered.
TEST(ForwardChannel, AnotherUsersRequestIsNotAnswered) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to ask as another user";
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  chmod(runtime.path().toLocal8Bit().constData(), 0711);
  const std::string path = runtime.filePath("Tidewell-test.socket").toStdString();
  int answered = 0;
  ForwardRequests requests(path, [&](const ForwardRequest&) { ++answered; });
  ASSERT_TRUE(requests.Listening());
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  const pid_t child = fork();
  if (child == 0) {
    // nobody
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    _exit(AskToComeForward(path, 300) ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The asker, too, sends only to a program of its own user: root's is none of nobody's.
  EXPECT_EQ(WEXITSTATUS(status), 2);
  ASSERT_TRUE(SendRawAs(path, "forward\n", 65534));
  ASSERT_TRUE(AskToComeForward(path, 300));
  LoopUntil([&] { return answered > 0; });
  QCoreApplication::processEvents();
  EXPECT_EQ(answered, 1) << "only root's own request is answered";
}

TEST(ForwardChannel, NoListenerOrASilentOneNeverHoldsUpTheAsker) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  // Nobody there: refused at once.
  EXPECT_FALSE(AskToComeForward(runtime.filePath("none.socket").toStdString(), 300));
  EXPECT_FALSE(AskToComeForward("", 300));
  // A program that never reads (its loop is busy): the request is left with it, the asker goes on.
  SilentListener silent(runtime.filePath("silent.socket").toStdString());
  ASSERT_TRUE(silent.listening);
  EXPECT_TRUE(AskToComeForward(runtime.filePath("silent.socket").toStdString(), 300));
}

// The real program as a second start on data that a silent holder keeps: it ends with 0.
TEST(ForwardChannel, ASecondStartEndsAtOnceWhenTheRunningProgramDoesNotAnswer) {
  QTemporaryDir runtime, data;
  ASSERT_TRUE(runtime.isValid() && data.isValid());
  MakePrivate(runtime.path());
  MakePrivate(data.path());
  SingleInstanceLock held("Tidewell", data.path().toStdString());
  ASSERT_TRUE(held.Acquire());
  ASSERT_TRUE(held.Held());
  RuntimeDir env(runtime.path());
  SilentListener silent(ForwardChannelPath("Tidewell", data.path().toStdString()));
  ASSERT_TRUE(silent.listening);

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
  EXPECT_TRUE(silent.Asked(1000)) << "the request was never made";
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

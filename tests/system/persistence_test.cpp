// Entered draws outlive the run: a draw added in one run of the program is there
// in the next, and a saved file the program refuses at start-up is moved aside,
// never overwritten.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include <gtest/gtest.h>

namespace {

const QString kRunner = TW_BINARY_DIR "/tidewell_session";
const QString kProgram = TW_BINARY_DIR "/tidewell";

// A private runtime folder (the single-instance lock lives there) and a data folder.
struct Folders {
  QTemporaryDir runtime, data;
  Folders() { QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
  bool valid() const { return runtime.isValid() && data.isValid(); }
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("TIDEWELL_DATA_DIR", data.path());
    return env;
  }
  QString UserFile() const { return data.path() + "/draws.csv"; }
};

struct RunResult {
  int exitCode = -1;
  std::string errors;
};

// One run of the scripted-session runner over `steps`.
RunResult RunSession(const Folders& f, const std::string& steps) {
  QProcess p;
  p.setProcessEnvironment(f.Environment());
  p.start(kRunner, {"--clock", "12:34:56:78", "-"});
  RunResult r;
  if (!p.waitForStarted()) return r;
  p.write(steps.data(), static_cast<qint64>(steps.size()));
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    r.errors = "the session did not end";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.errors = p.readAllStandardError().toStdString();
  return r;
}

// Client coordinates of number n's cell in the data-entry grid.
std::string At(int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return std::to_string(41 * c + 59) + " " + std::to_string(39 * r + 158);
}

// Opens the data-entry picker and saves its page as it first shows.
std::string PickerPicture(const QString& path) {
  return "button 1006\nexpect-state 7\nsave-surface " + path.toStdString() + " 7\n";
}

TEST(Persistence, ADrawAddedInOneRunIsThereInTheNext) {
  Folders f;
  ASSERT_TRUE(f.valid());
  const QString afterSave = f.runtime.path() + "/after-save.png";
  const QString nextRun = f.runtime.path() + "/next-run.png";
  const QString embedded = f.runtime.path() + "/embedded.png";

  // Without a saved file the picker shows the newest built-in draw.
  Folders fresh;
  ASSERT_TRUE(fresh.valid());
  RunResult r = RunSession(fresh, PickerPicture(embedded));
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  // First run: the next draw 2 8 17 23 30 49 / 45 entered and saved; back on the
  // picker it is the newest draw.
  std::string steps = "button 1006\nbutton 1022\nbutton 1020\nexpect-state 13\nright " + At(45) + "\n";
  for (int n : {30, 2, 17, 8, 49, 23}) steps += "left " + At(n) + "\n";
  steps += "button 1000\nexpect-state 7\nbutton 1013\nexpect-state 0\n" + PickerPicture(afterSave);
  r = RunSession(f, steps);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  QFile saved(f.UserFile());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing was saved to " << f.UserFile().toStdString();
  const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 515);  // header and 514 draws
  EXPECT_EQ(lines.front().trimmed(), "draw,n1,n2,n3,n4,n5,n6,bonus");
  EXPECT_EQ(lines.back().trimmed(), "514,2,8,17,23,30,49,45");

  // Second run: the picker opens on the added draw, as the first run left it.
  r = RunSession(f, PickerPicture(nextRun));
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const QImage a(afterSave), b(nextRun), e(embedded);
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(a == b) << "the next run does not show the added draw";
  EXPECT_FALSE(b == e) << "the next run shows the built-in history";
}

// A corrupt saved file: the real program starts on the built-in history and moves
// the file aside under a timestamped name, keeping its contents.
TEST(Persistence, TheProgramMovesARefusedFileAsideAtStartUp) {
  Folders f;
  ASSERT_TRUE(f.valid());
  const QByteArray corrupt = "draw,n1,n2,n3,n4,n5,n6,bonus\n1,3,4,18,41,42,45,35\n2,4,9,15,22,34,99,32\n";
  {
    QFile file(f.UserFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(corrupt);
  }

  QProcess program;
  program.setProcessEnvironment(f.Environment());
  program.start(kProgram, {});
  ASSERT_TRUE(program.waitForStarted());
  QStringList rejected;
  for (int i = 0; i < 400 && rejected.isEmpty(); ++i) {
    rejected = QDir(f.data.path()).entryList({"draws.csv.rejected-*"}, QDir::Files);
    if (rejected.isEmpty()) QThread::msleep(50);
  }
  // It carries on with the built-in history rather than ending.
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished();

  ASSERT_EQ(rejected.size(), 1);
  EXPECT_TRUE(QRegularExpression(R"(^draws\.csv\.rejected-\d{8}-\d{6}$)").match(rejected[0]).hasMatch())
      << rejected[0].toStdString();
  QFile moved(f.data.path() + "/" + rejected[0]);
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  EXPECT_EQ(moved.readAll(), corrupt);
  EXPECT_FALSE(QFileInfo::exists(f.UserFile()));
}

}  // namespace

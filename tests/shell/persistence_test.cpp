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
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "data/history_csv.h"
#include "data/history_file.h"
#include "data/history_fixtures.h"
#include "data/kept_history.h"
#include "data/ordinary_user.h"

namespace {

using tw::testing::AsOrdinaryUser;
using tw::testing::BecomeOrdinaryUser;
using tw::testing::kOrdinaryUser;

const QString kRunner = TW_BINARY_DIR "/tidewell_session";
const QString kProgram = TW_BINARY_DIR "/tidewell";

// A private runtime folder and a data folder.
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

// One run of the scripted-session runner over `steps`, as an ordinary user when asked
// (the runtime folder is then handed to that user).
RunResult RunSession(const Folders& f, const std::string& steps, bool ordinaryUser = false) {
  QProcess p;
  p.setProcessEnvironment(f.Environment());
  if (ordinaryUser && geteuid() == 0) {
    if (chown(f.runtime.path().toLocal8Bit().constData(), tw::testing::kOrdinaryUser, tw::testing::kOrdinaryUser) != 0)
      return {-1, "cannot hand the runtime folder over"};
    p.setChildProcessModifier([] {
      if (!BecomeOrdinaryUser()) _exit(126);
    });
  }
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

// From the picker opened by PickerPicture: two draws back, and that page saved.
std::string TwoBack(const QString& path) {
  return "button 1021\nbutton 1021\nsave-surface " + path.toStdString() + " 7\n";
}

TEST(Persistence, ADrawAddedInOneRunIsThereInTheNext) {
  Folders f;
  ASSERT_TRUE(f.valid());
  const QString afterSave = f.runtime.path() + "/after-save.png";
  const QString nextRun = f.runtime.path() + "/next-run.png";
  const QString embedded = f.runtime.path() + "/embedded.png";
  const QString corrected = f.runtime.path() + "/corrected.png";
  const QString correctedNextRun = f.runtime.path() + "/corrected-next-run.png";
  const QString embedded512 = f.runtime.path() + "/embedded-512.png";

  // Without a saved file the picker shows the newest built-in draw.
  Folders fresh;
  ASSERT_TRUE(fresh.valid());
  RunResult r = RunSession(fresh, PickerPicture(embedded) + TwoBack(embedded512));
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  // First run: the next draw 2 8 17 23 30 49 / 45 entered and saved; back on the
  // picker it is the newest draw. Then draw 512, two draws back, corrected from
  // 2 10 12 13 40 48 / 36 to 1 10 12 13 40 48 / 37.
  std::string steps = "button 1006\nbutton 1022\nbutton 1020\nexpect-state 13\nright " + At(45) + "\n";
  for (int n : {30, 2, 17, 8, 49, 23}) steps += "left " + At(n) + "\n";
  steps += "button 1000\nexpect-state 7\nbutton 1021\nbutton 1021\nbutton 1020\nexpect-state 13\n";
  steps += "left " + At(2) + "\nleft " + At(1) + "\nright " + At(37) + "\nbutton 1000\nexpect-state 7\n";
  steps += "button 1013\nexpect-state 0\n" + PickerPicture(afterSave) + TwoBack(corrected);
  r = RunSession(f, steps);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  QFile saved(f.UserFile());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "nothing was saved to " << f.UserFile().toStdString();
  const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 515);  // header and 514 draws
  // Saved with each draw's date: the added one on the Saturday after the last Wednesday.
  EXPECT_EQ(lines.front().trimmed(), "draw,date,n1,n2,n3,n4,n5,n6,bonus");
  EXPECT_EQ(lines.back().trimmed(), "514,1996-12-28,2,8,17,23,30,49,45");
  EXPECT_EQ(lines[512].trimmed(), "512,1996-12-21,1,10,12,13,40,48,37");
  EXPECT_EQ(lines[511].trimmed(), "511,1996-12-18,12,25,41,44,46,48,39");

  // Second run: the picker opens on the added draw, as the first run left it.
  r = RunSession(f, PickerPicture(nextRun) + TwoBack(correctedNextRun));
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const QImage a(afterSave), b(nextRun), e(embedded);
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  ASSERT_FALSE(e.isNull());
  EXPECT_TRUE(a == b) << "the next run does not show the added draw";
  EXPECT_FALSE(b == e) << "the next run shows the built-in history";
  const QImage c(corrected), cn(correctedNextRun), e512(embedded512);
  ASSERT_FALSE(c.isNull());
  ASSERT_FALSE(cn.isNull());
  ASSERT_FALSE(e512.isNull());
  EXPECT_TRUE(c == cn) << "the next run does not show the corrected draw";
  EXPECT_FALSE(cn == e512) << "the next run shows the built-in draw 512";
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

// A save into a folder the user may not write to: the runner's real save fails, the
// warning is shown, the entered draw stays on the screen and the saved file is untouched.
TEST(Persistence, AReadOnlyDataFolderKeepsTheEditAndTheFile) {
  TW_NEEDS_ORDINARY_USER();
  Folders f;
  ASSERT_TRUE(f.valid());
  std::vector<tw::DrawRecord> history = tw::EmbeddedStore().DrawHistory();
  tw::DrawRecord extra;
  extra.bytes = {5, 6, 7, 8, 9, 10, 11};
  history.push_back(extra);
  const std::string saved = tw::WriteHistoryCsv(history);
  {
    QFile file(f.UserFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(saved.data(), static_cast<qint64>(saved.size()));
  }
  ASSERT_EQ(chmod(f.data.path().toLocal8Bit().constData(), 0555), 0);

  const QString before = f.runtime.path() + "/before.png";
  const QString after = f.runtime.path() + "/after.png";
  std::string steps = "button 1006\nbutton 1022\nbutton 1020\nexpect-state 13\nright " + At(45) + "\n";
  for (int n : {30, 2, 17, 8, 49, 23}) steps += "left " + At(n) + "\n";
  steps += "save-surface " + before.toStdString() + "\nbutton 1000\n";
  // The warning is open (dialog-ok fails without one); the screen stays.
  steps += "expect-state 13\ndialog-ok\nexpect-state 13\nsave-surface " + after.toStdString() + "\n";
  steps += "button 1017\nexpect-state 7\n";
  const RunResult r = RunSession(f, steps, true);
  chmod(f.data.path().toLocal8Bit().constData(), 0755);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  const QImage b(before), a(after);
  ASSERT_FALSE(b.isNull());
  ASSERT_FALSE(a.isNull());
  EXPECT_TRUE(a == b) << "the entered draw is no longer on the screen";
  QFile file(f.UserFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), saved);
  EXPECT_EQ(QDir(f.data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"draws.csv"});
}

// A refused file that cannot be moved aside stays where a save would write: that run
// saves nothing. One that was moved aside is kept while new saves go to draws.csv.
TEST(Persistence, ARefusedFileIsNeverOverwritten) {
  TW_NEEDS_ORDINARY_USER();
  const std::string corrupt = "draw,n1,n2,n3,n4,n5,n6,bonus\n1,3,4,18,41,42,45,45\n";
  const std::vector<tw::DrawRecord> history = tw::EmbeddedStore().DrawHistory();
  struct Case {
    const char* what;
    mode_t folderMode;
    bool movedAside;
    uid_t folderOwner;  // root's folders are the program's to trust, as the user's own are
  } cases[] = {{"folder the user may not write to", 0555, false, 0},
               {"folder the user may write to", 0700, true, tw::testing::kOrdinaryUser}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string dir = temp.path().toStdString();
    const QString userFile = temp.path() + "/draws.csv";
    {
      QFile file(userFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(corrupt.data(), static_cast<qint64>(corrupt.size()));
    }
    ASSERT_EQ(chmod(dir.c_str(), c.folderMode), 0);
    if (geteuid() == 0) {
      ASSERT_EQ(chown(dir.c_str(), c.folderOwner, c.folderOwner), 0);
    }
    const std::optional<std::string> outcome = AsOrdinaryUser([&] {
      tw::KeptHistory kept = tw::OpenKeptHistory(dir);
      const std::optional<std::string> failure = kept.save(tw::DrawStore(history));
      return kept.warning.value_or("no warning") + "\n" + failure.value_or("saved") + "\n" +
             (kept.store.DrawHistory() == history ? "built-in" : "other");
    });
    chmod(dir.c_str(), 0755);
    ASSERT_TRUE(outcome.has_value()) << "the start did not run as an ordinary user";
    const std::string warningStart = dir + "/draws.csv, line 2: bonus number 45 is among the regular numbers. ";
    EXPECT_EQ(outcome->rfind(warningStart, 0), 0u) << *outcome;
    EXPECT_TRUE(outcome->ends_with("\nbuilt-in")) << *outcome;

    const QStringList entries = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (c.movedAside) {
      EXPECT_NE(outcome->find("\nsaved\n"), std::string::npos) << *outcome;
      EXPECT_EQ(file.readAll().toStdString(), tw::WriteHistoryCsv(history));
      ASSERT_EQ(entries.size(), 2) << entries.join(' ').toStdString();
      const QStringList rejected = QDir(temp.path()).entryList({"draws.csv.rejected-*"});
      ASSERT_EQ(rejected.size(), 1);
      QFile moved(temp.path() + "/" + rejected[0]);
      ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
      EXPECT_EQ(moved.readAll().toStdString(), corrupt);
    } else {
      EXPECT_NE(outcome->find("could not be moved aside"), std::string::npos) << *outcome;
      EXPECT_NE(outcome->find("\nThe draw history is not saved this time"), std::string::npos) << *outcome;
      EXPECT_EQ(file.readAll().toStdString(), corrupt);
      EXPECT_EQ(entries, QStringList{"draws.csv"});
    }
  }
}

// The steps that enter the next draw (numbers, then the bonus) on the data-entry screen,
// from the main window, and press "Save New Data and Exit".
std::string EnterNextDraw(const std::vector<int>& numbers, int bonus) {
  std::string steps = "button 1006\nbutton 1022\nbutton 1020\nexpect-state 13\nright " + At(bonus) + "\n";
  for (int n : numbers) steps += "left " + At(n) + "\n";
  return steps + "button 1000\n";
}

// A runner fed its steps while it runs, as a person would work one program.
class LiveSession {
 public:
  explicit LiveSession(const Folders& f) {
    p_.setProcessEnvironment(f.Environment());
    p_.start(kRunner, {"--clock", "12:34:56:78", "-"});
  }
  ~LiveSession() {
    if (p_.state() != QProcess::NotRunning) {
      p_.kill();
      p_.waitForFinished();
    }
  }
  // Runs `steps` and waits until the runner has reached the end of them.
  bool Run(const std::string& steps) {
    const std::string mark = "done " + std::to_string(++marks_);
    const std::string all = steps + "say " + mark + "\n";
    p_.write(all.data(), static_cast<qint64>(all.size()));
    while (!output_.contains(QByteArray::fromStdString(mark + "\n"))) {
      if (!p_.waitForReadyRead(30000)) return false;
      output_ += p_.readAllStandardOutput();
    }
    return true;
  }
  RunResult End() {
    p_.closeWriteChannel();
    RunResult r;
    if (!p_.waitForFinished(30000)) return r;
    r.exitCode = p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    r.errors = p_.readAllStandardError().toStdString();
    return r;
  }

 private:
  QProcess p_;
  QByteArray output_;
  int marks_ = 0;
};

// Two programs on one data folder (the lock cannot help: another machine on a shared
// home, an older version): both read the history, the first saves a draw, and the
// second's save must not erase it. It is refused and says so; its edit stays.
TEST(Persistence, TwoProgramsOnOneDataFolderNeverEraseEachOthersDraw) {
  Folders f;
  ASSERT_TRUE(f.valid());
  LiveSession first(f), second(f);
  ASSERT_TRUE(first.Run("expect-state 0\n"));
  ASSERT_TRUE(second.Run("expect-state 0\n"));

  ASSERT_TRUE(first.Run(EnterNextDraw({2, 8, 17, 23, 30, 49}, 45) + "expect-state 7\n"));
  const QString before = f.runtime.path() + "/before.png", after = f.runtime.path() + "/after.png";
  std::string steps = EnterNextDraw({1, 5, 9, 13, 21, 34}, 40);
  steps.insert(steps.rfind("button 1000"), "save-surface " + before.toStdString() + "\n");
  // The refusal is shown (dialog-ok fails without one); the screen and its edit stay.
  ASSERT_TRUE(
      second.Run(steps + "expect-state 13\ndialog-ok\nexpect-state 13\nsave-surface " + after.toStdString() + "\n"));
  const RunResult a = first.End(), b = second.End();
  EXPECT_EQ(a.exitCode, 0) << a.errors;
  EXPECT_EQ(b.exitCode, 0) << b.errors;

  QFile saved(f.UserFile());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 515);
  EXPECT_EQ(lines.back(), "514,1996-12-28,2,8,17,23,30,49,45") << "the first program's draw was erased";
  const QImage shownBefore(before), shownAfter(after);
  ASSERT_FALSE(shownBefore.isNull());
  EXPECT_TRUE(shownBefore == shownAfter) << "the refused edit is no longer on the screen";
}

// A draws.csv changed by someone else after the start (an editor, a restore) is never
// replaced by the program's save; the program's own saves go on one after another.
TEST(Persistence, AFileChangedBehindTheProgramsBackIsNotOverwritten) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::string dir = temp.path().toStdString();
  const QString userFile = temp.path() + "/draws.csv";
  std::vector<tw::DrawRecord> history = tw::EmbeddedStore().DrawHistory();
  const auto write = [&](const std::string& text) {
    QFile file(userFile);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  };
  ASSERT_TRUE(write(tw::WriteHistoryCsv(history)));

  tw::KeptHistory kept = tw::OpenKeptHistory(dir);
  history.push_back(tw::EmbeddedStore().DrawHistory()[0]);
  ASSERT_EQ(kept.save(tw::DrawStore(history)), std::nullopt);
  history.push_back(tw::EmbeddedStore().DrawHistory()[1]);
  ASSERT_EQ(kept.save(tw::DrawStore(history)), std::nullopt) << "the program's own save counts as the file it knows";

  std::vector<tw::DrawRecord> theirs = history;
  theirs.push_back(tw::EmbeddedStore().DrawHistory()[2]);
  ASSERT_TRUE(write(tw::WriteHistoryCsv(theirs)));
  history.push_back(tw::EmbeddedStore().DrawHistory()[3]);
  const std::optional<std::string> refused = kept.save(tw::DrawStore(history));
  ASSERT_TRUE(refused.has_value()) << "the other program's draw was overwritten";
  EXPECT_NE(refused->find("the file was changed by another program"), std::string::npos) << *refused;
  QFile file(userFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), tw::WriteHistoryCsv(theirs));
}

// A saved file that cannot be read is the user's still: left in place, never moved or
// replaced by a save of the built-in draws.
TEST(Persistence, AFileThatCannotBeReadIsNeverReplaced) {
  TW_NEEDS_ORDINARY_USER();
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::string dir = temp.path().toStdString();
  const QString userFile = temp.path() + "/draws.csv";
  std::vector<tw::DrawRecord> history = tw::EmbeddedStore().DrawHistory();
  history.push_back(history[0]);
  const std::string mine = tw::WriteHistoryCsv(history);
  {
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mine.data(), static_cast<qint64>(mine.size()));
  }
  ASSERT_EQ(chmod(userFile.toLocal8Bit().constData(), 0), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
  const std::optional<std::string> outcome = AsOrdinaryUser([&] {
    tw::KeptHistory kept = tw::OpenKeptHistory(dir);
    const std::optional<std::string> failure = kept.save(tw::EmbeddedStore());
    return kept.warning.value_or("no warning") + "\n" + failure.value_or("saved");
  });
  chmod(dir.c_str(), 0755);
  chmod(userFile.toLocal8Bit().constData(), 0644);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->rfind(dir + "/draws.csv: cannot be read (Permission denied). It stays where it is", 0), 0u)
      << *outcome;
  EXPECT_TRUE(outcome->ends_with("\nThe draw history is not saved this time: " + dir +
                                 "/draws.csv could not be used at start-up and would be replaced."))
      << *outcome;
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"draws.csv"});
  QFile file(userFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), mine);
}

// A named pipe in place of draws.csv: the program starts at once, says what is wrong,
// and leaves the pipe alone.
TEST(Persistence, APipeNamedDrawsCsvDoesNotHoldUpTheStart) {
  Folders f;
  ASSERT_TRUE(f.valid());
  ASSERT_EQ(mkfifo(f.UserFile().toLocal8Bit().constData(), 0600), 0);
  const RunResult r = RunSession(f, "dialog-ok\nexpect-state 0\nbutton 1005\nexpect-state 6\n");
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  struct stat st {};
  ASSERT_EQ(lstat(f.UserFile().toLocal8Bit().constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A save killed between making its temporary file and the rename leaves a full copy;
// the next start of the program clears it, and only it: the user's own copies, whatever
// their names, and what an earlier version left under its own pattern stay.
TEST(Persistence, TheProgramClearsLeftoversOfASaveCutShortAtStartUp) {
  Folders f;
  ASSERT_TRUE(f.valid());
  const QString leftover = f.data.path() + "/.draws.csv.saving-Qx7Lm2";
  const QStringList kept = {"draws.csv",        "draws.csv.rejected-20240102-030405",
                            "draws.csv.notes",  "draws.csv.backup",
                            "draws.csv.old123", "draws.csv.bak",
                            "draws.csv.Qx7Lm2"};
  const std::string history = tw::WriteHistoryCsv(tw::EmbeddedStore().DrawHistory());
  const QStringList made = kept + QStringList{".draws.csv.saving-Qx7Lm2"};
  for (const QString& name : made) {
    QFile file(f.data.path() + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(history.data(), static_cast<qint64>(history.size()));
  }
  QProcess program;
  program.setProcessEnvironment(f.Environment());
  program.start(kProgram, {});
  ASSERT_TRUE(program.waitForStarted());
  for (int i = 0; i < 200 && QFileInfo::exists(leftover); ++i) QThread::msleep(50);
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished();
  EXPECT_FALSE(QFileInfo::exists(leftover)) << "the leftover is still there";
  QStringList expected = kept;
  expected << "Tidewell.lock";
  expected.sort();
  EXPECT_EQ(QDir(f.data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            expected);
}

// A replacement whose save is refused (here draws.csv changed behind the program's back)
// takes back the copy it kept: nothing of it is left.
TEST(Persistence, AReplacementThatFailsLeavesNoCopyBehind) {
  QTemporaryDir temp;
  const std::string dir = temp.path().toStdString();
  const tw::DrawStore inUse(tw::testing::DistinctHistory(300));
  ASSERT_TRUE(tw::SaveUserHistory(dir, inUse).ok);
  const tw::KeptHistory kept = tw::OpenKeptHistory(dir);
  const std::string theirs = tw::WriteHistoryCsv(tw::testing::DistinctHistory(301));
  {
    QFile changed(temp.path() + "/draws.csv");
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(theirs.data(), static_cast<qint64>(theirs.size()));
  }
  const tw::HistoryReplacement done = kept.replace(kept.store, tw::EmbeddedStore(), "before-builtin");
  ASSERT_TRUE(done.failure.has_value());
  EXPECT_NE(done.failure->find("changed by another program"), std::string::npos) << *done.failure;
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{"draws.csv"});
}

}  // namespace

// The scripted-session runner, run as the program it is: good scripts make their
// pictures and end with 0; a bad step is reported with its line and ends the run.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "draw/color.h"
#include "platform/dialog.h"
#include "resources/images.h"

namespace tw {
namespace {

// What one run of the runner left behind. Start sets exitCode to -1 when the process crashes, so a
// crash cannot pass for any of the codes 0, 1 or 2 that the tests expect.
struct Outcome {
  int exitCode = -1;
  QString err;
};

class SessionRunner : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Returns the full path, so the result can go straight onto a command line. The file is closed,
  // and so flushed, when f goes out of scope, before a child process can read it. The folder must
  // already exist, which is why tests writing under data/ call mkpath first.
  QString Write(const QString& name, const std::string& text) const {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return Path(name);
  }

  // Steps may name files as "@/": the test's own directory.
  std::string InDir(std::string text) const {
    // The slash is put back here because the replacement below takes out both characters of "@/".
    const std::string d = dir_.path().toStdString() + "/";
    // Each pass searches from the start again, so the loop ends only because the directory's own
    // path holds no "@/". With a directory /tmp/t, "save @/a.png" becomes "save /tmp/t/a.png".
    for (std::size_t at; (at = text.find("@/")) != std::string::npos;) text.replace(at, 2, d);
    return text;
  }

  static Outcome Start(const QStringList& args, const QByteArray& input = {}, const QString& dataDir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // A data folder set in the environment of whoever runs the tests must not reach the child; it
    // gets one only when the test names it.
    env.remove("TIDEWELL_DATA_DIR");
    if (!dataDir.isEmpty()) env.insert("TIDEWELL_DATA_DIR", dataDir);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TW_BINARY_DIR "/tidewell_session"), args);
    EXPECT_TRUE(p.waitForStarted());
    if (!input.isEmpty()) p.write(input);
    // The end of input tells a runner reading its steps from "-" that no more will come.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    Outcome r;
    // After a crash the value of exitCode() means nothing, so it is not used.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }

  // Each call overwrites the same script.txt, so a test may run several scripts in turn, and error
  // messages carry that file's path. Options go before the script's name.
  Outcome Script(const std::string& steps, const QStringList& options = {}, const QString& dataDir = {}) {
    const QString file = Write("script.txt", InDir(steps));
    return Start(options + QStringList{file}, {}, dataDir);
  }

  // googletest builds a new fixture for each test, so no test sees another's files; the folder is
  // deleted with the fixture.
  QTemporaryDir dir_;
};

QRgb Grey() { return qRgb(LightGrey.r, LightGrey.g, LightGrey.b); }

TEST_F(SessionRunner, SavesTheMainWindowWithTheEmblemInPlace) {
  const Outcome r = Script(
      "# the main window as it starts\n"
      "\n"
      "expect-state 0\n"
      "save @/main.png\n"
      "save-surface @/surface.png\n"
      "save-window @/window.png\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  // Both sides are brought to one pixel format, so that the comparison is of colours and not of
  // how each picture was stored.
  const QImage emblem = LoadEmblem().convertToFormat(QImage::Format_RGB32);
  for (const char* name : {"main.png", "surface.png"}) {
    const QImage shot = QImage(Path(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(638, 440)) << name;
    // Mismatches are counted, and checked once, so a shifted emblem gives one failure rather than
    // up to 204 x 117 = 23868.
    int wrong = 0;
    for (int y = 0; y < 117; ++y)
      for (int x = 0; x < 204; ++x) wrong += shot.pixel(218 + x, 50 + y) != emblem.pixel(x, y);
    EXPECT_EQ(wrong, 0) << name << ": emblem pixels out of place";
    // Just outside the emblem the background shows.
    for (int y = 50; y <= 166; y += 29) {
      // The emblem fills x 218 to 421 and y 50 to 166, so columns 217 and 422 are its nearest
      // neighbours. The rows tried are 50, 79, 108, 137 and 166, the first and last included.
      EXPECT_EQ(shot.pixel(217, y), Grey()) << name;
      EXPECT_EQ(shot.pixel(422, y), Grey()) << name;
    }
    for (int x = 218; x <= 421; x += 51) {
      EXPECT_EQ(shot.pixel(x, 49), Grey()) << name;
      EXPECT_EQ(shot.pixel(x, 167), Grey()) << name;
    }
  }
  // The picture as shown has the buttons; the surface alone has none.
  const QImage shown(Path("main.png"));
  const QImage surface(Path("surface.png"));
  // The point (15, 265) lies on a button in the full picture and on bare background in the
  // surface.
  EXPECT_NE(shown.pixel(15, 265), surface.pixel(15, 265));
  EXPECT_EQ(surface.pixel(15, 265), Grey());
  // The whole window adds the menu bar above the client area.
  const QImage window(Path("window.png"));
  EXPECT_EQ(window.width(), 638);
  // Only a lower bound is checked, as the menu bar's height depends on the style and font.
  EXPECT_GT(window.height(), 440);
}

// The steps form one session, each relying on the state the last one left. The 0 after "save
// @/under.png" picks the window showing state 0 even though another is on top. "close" acts on the
// topmost window: here that is a screen, so the program lives on and expect-state can follow.
TEST_F(SessionRunner, DrivesScreensDialogsAndClicks) {
  const Outcome r = Script(
      "menu 12\n"
      "expect-dialog ABOUT\n"
      "save-dialog @/about.png\n"
      "dialog-ok\n"
      "press 1001\n"
      "expect-state 2\n"
      "press 1016\n"
      "press 110\n"
      "expect-dialog DIALOG_2\n"
      "dialog-escape\n"
      "button 1013\n"
      "expect-state 0\n"
      "button 1002\n"
      "left 300 200\n"
      "right 5 5\n"
      "save @/under.png 0\n"
      "close\n"
      "expect-state 0\n"
      "press 1009\n"
      "menu 118\n"
      "dialog-close\n"
      "  # an indented comment\n"
      "close\n"
      "expect-state 0\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage about(Path("about.png"));
  EXPECT_EQ(about.size(), QSize(platform::DialogUnitsX(153), platform::DialogUnitsY(145)));
  EXPECT_EQ(QImage(Path("under.png")).size(), QSize(638, 440));
}

TEST_F(SessionRunner, ReadsStepsFromStandardInput) {
  const Outcome r = Start({"-"}, QByteArray::fromStdString(InDir("press 1000\nexpect-state 1\nsave @/stdin.png\n")));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(QFile::exists(Path("stdin.png")));

  // The program starts in state 0, so this fails on its first line; input without a file name is
  // reported as <stdin>.
  const Outcome bad = Start({"-"}, "expect-state 4\n");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.contains("<stdin>:1: ")) << bad.err.toStdString();
}

TEST_F(SessionRunner, AFixedClockMakesTheSameRandomSetEveryRun) {
  const std::string steps = "press 1009\nsave-surface @/%1.png\n";
  auto run = [&](const char* clock, const char* name) {
    std::string s = steps;
    s.replace(s.find("%1"), 2, name);
    return Script(s, {"--clock", clock});
  };
  ASSERT_EQ(run("10:20:30:40", "a").exitCode, 0);
  ASSERT_EQ(run("10:20:30:40", "b").exitCode, 0);
  ASSERT_EQ(run("11:21:31:41", "c").exitCode, 0);
  const QImage a(Path("a.png")), b(Path("b.png")), c(Path("c.png"));
  // Two null images compare equal, so without this check two unreadable pictures would pass as the
  // same.
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(SessionRunner, StartsFromTheSavedHistoryInTheDataFolderWhenOneIsNamed) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("data"));
  const QString data = Path("data");
  const std::string steps = "press 1000\nsave-surface @/%1.png\n";
  auto run = [&](const char* name, const QString& folder) {
    std::string s = steps;
    s.replace(s.find("%1"), 2, name);
    return Script(s, {}, folder);
  };
  // An empty folder name makes Start leave the variable unset.
  ASSERT_EQ(run("builtin", {}).exitCode, 0);
  // An empty folder: nothing saved there yet, the built-in history serves.
  ASSERT_EQ(run("empty", data).exitCode, 0);
  // A saved history that ends 100 draws earlier than the built-in one.
  std::vector<DrawRecord> draws = EmbeddedStore().DrawHistory();
  // The subtraction is unsigned, so the built-in history must hold at least 100 draws.
  draws.resize(draws.size() - 100);
  // This must come after the "empty" run, which uses the same folder.
  Write("data/draws.csv", WriteHistoryCsv(draws));
  ASSERT_EQ(run("saved", data).exitCode, 0);

  const QImage builtin(Path("builtin.png"));
  ASSERT_FALSE(builtin.isNull());
  EXPECT_EQ(QImage(Path("empty.png")), builtin);
  EXPECT_NE(QImage(Path("saved.png")), builtin);
}

// A "file" step answers the History popup's next file chooser, so a script can import.
TEST_F(SessionRunner, AFileStepAnswersTheNextFileChooser) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("data"));
  std::vector<DrawRecord> draws = EmbeddedStore().DrawHistory();
  draws.resize(300);
  Write("mine.csv", WriteHistoryCsv(draws));
  // The file step only stores an answer, so it has to come before the menu item that opens the
  // chooser. The import uses it up, leaving none for menu 14.
  const Outcome r = Script("file @/mine.csv\nmenu 13\ndialog-ok\nexpect-state 0\nmenu 14\n", {}, Path("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile saved(Path("data/draws.csv"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // Both sides come from the same writer, so the saved file must match byte for byte.
  EXPECT_EQ(saved.readAll().toStdString(), WriteHistoryCsv(draws));
  // Without a file step the chooser is cancelled: Export wrote nothing anywhere.
  EXPECT_FALSE(QFile::exists(Path("draws.csv")));
}

TEST_F(SessionRunner, ARefusedSavedHistoryShowsAWarningFirst) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("data"));
  // A 6/49 draw has numbers from 1 to 49, so the 99 makes this history unacceptable.
  Write("data/draws.csv", "draw,n1,n2,n3,n4,n5,n6,bonus\n1,1,2,3,4,5,99,7\n");
  const Outcome blocked = Script("button 1000\n", {}, Path("data"));
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_TRUE(blocked.err.contains(Path("script.txt") + ":1: a dialog is open")) << blocked.err.toStdString();

  // Written again so that the second run meets the same refused file, whatever the first run did
  // to it.
  Write("data/draws.csv", "draw,n1,n2,n3,n4,n5,n6,bonus\n1,1,2,3,4,5,99,7\n");
  const Outcome r = Script("dialog-ok\nbutton 1000\nexpect-state 1\n", {}, Path("data"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

// A script, the line its bad step stands on, and the start of the expected message. Lines count
// from 1, blank and comment lines included.
struct BadScript {
  const char* steps;
  int line;
  const char* what;
};

// googletest finds this by argument lookup, so it must stay in the namespace of BadScript; it
// makes failures name the case instead of dumping its bytes.
void PrintTo(const BadScript& c, std::ostream* os) { *os << "line " << c.line << ": " << c.what; }

class BadSteps : public SessionRunner, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadSteps, AreReportedWithTheirLineAndEndTheRunAtOnce) {
  const BadScript& c = GetParam();
  // Whatever follows a bad step never runs.
  const Outcome r = Script(std::string(c.steps) + "\nsave @/after.png\n");
  EXPECT_EQ(r.exitCode, 1);
  // Position and message are matched as one piece, so the right text reported for the wrong line
  // still fails.
  const QString where = Path("script.txt") + ":" + QString::number(c.line) + ": ";
  EXPECT_TRUE(r.err.contains(where + c.what)) << "stderr: " << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("after.png")));
}

// The limits follow from the 638-pixel client width: x runs from 0 to 637, so 638 is the first
// refused. In "press 1000", then "button 1000", the second step fails because the screen just
// opened is now topmost and lacks that button.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSteps,
    ::testing::Values(
        BadScript{"# fine so far\n\nfrobnicate 3", 3, "unknown step 'frobnicate'"},
        BadScript{"button 1013", 1, "the topmost window has no button 1013"},
        BadScript{"press 1000\nbutton 1000", 2, "the topmost window has no button 1000"},
        BadScript{"menu 1131", 1, "the topmost window has no menu item 1131"},
        BadScript{"press 4242", 1, "the topmost window has no button or menu item 4242"},
        BadScript{"button abc", 1, "'abc' is not a number"}, BadScript{"menu 12x", 1, "'12x' is not a number"},
        BadScript{"button", 1, "'button' takes 1 argument"}, BadScript{"left 10", 1, "'left' takes 2 arguments"},
        BadScript{"right 638 0", 1, "(638, 0) is outside the client area"},
        BadScript{"left 0 -1", 1, "(0, -1) is outside the client area"},
        BadScript{"expect-state 0\nexpect-state 3", 2, "expected ScreenState 3, found 0"},
        BadScript{"dialog-ok", 1, "no dialog is open"}, BadScript{"save-dialog @/d.png", 1, "no dialog is open"},
        BadScript{"menu 12\nexpect-dialog DIALOG_1", 2, "expected dialog DIALOG_1, found ABOUT"},
        BadScript{"menu 12\nbutton 1000", 2, "a dialog is open"},
        BadScript{"menu 12\nleft 20 20", 2, "a dialog is open"},
        BadScript{"save @/no-such-folder/x.png", 1, "cannot write"},
        BadScript{"save @/x.png 7", 1, "no open window shows screen state 7"},
        BadScript{"button 1010\nexpect-state 0", 2, "the program has ended"},
        BadScript{"close\n\nsave @/x.png", 3, "the program has ended"},
        BadScript{"close now", 1, "'close' takes 0 arguments"}, BadScript{"wait soon", 1, "'soon' is not a number"},
        BadScript{"wait", 1, "'wait' takes 1 argument"}));

// Exit code 2 stands for a command line that makes no sense: no script, two scripts, hour 25, or a
// clock of three fields instead of four. A well-formed command whose script cannot be read ends
// with 1, like a bad step.
TEST_F(SessionRunner, RefusesAMissingScriptOrBadOptions) {
  EXPECT_EQ(Start({}).exitCode, 2);
  EXPECT_EQ(Start({"a", "b"}).exitCode, 2);
  EXPECT_EQ(Start({"--clock", "25:00:00:00", "x"}).exitCode, 2);
  EXPECT_EQ(Start({"--clock", "1:2:3", "x"}).exitCode, 2);
  const Outcome missing = Start({Path("none.txt")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.contains("cannot read the script"));
}

}  // namespace
}  // namespace tw

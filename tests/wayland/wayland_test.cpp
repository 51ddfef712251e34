// The program on Wayland: a headless weston (pixman renderer, so its output can be
// captured) with Qt's Wayland plugin. What the tests read is what the compositor shows
// (weston-screenshooter's picture of its output) and what the program asked of it (the
// client's side of the protocol, WAYLAND_DEBUG). Weston's headless output has no seat:
// no keyboard or pointer exists there, so the scripted-session runner drives the windows.
// Where keys and clicks matter, weston runs nested in an Xvfb display instead, as a window
// of its own there, with that display's keyboard and pointer as its seat; what xdotool
// types or clicks on its window reaches the Wayland client weston gives it to.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "desktop/x_session.h"

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 15000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QThread::msleep(20);
  }
  return true;
}

void Stop(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished(5000);
  }
}

// Where `part` stands whole and unchanged in `picture`, pixel for pixel; nullopt when
// nowhere (covered in part, or not shown).
std::optional<QPoint> FindWhole(const QImage& picture, const QImage& part) {
  const QImage big = picture.convertToFormat(QImage::Format_RGB32);
  const QImage small = part.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y + small.height() <= big.height(); ++y)
    for (int x = 0; x + small.width() <= big.width(); ++x) {
      bool same = true;
      for (int row = 0; row < small.height() && same; ++row)
        same = std::equal(reinterpret_cast<const QRgb*>(small.constScanLine(row)),
                          reinterpret_cast<const QRgb*>(small.constScanLine(row)) + small.width(),
                          reinterpret_cast<const QRgb*>(big.constScanLine(y + row)) + x);
      if (same) return QPoint(x, y);
    }
  return std::nullopt;
}

class Wayland : public ::testing::Test {
 protected:
  void SetUp() override { StartWeston({"--backend=headless-backend.so"}, {}); }
  void StartWeston(const QStringList& backend, const QString& display) {
    for (const char* tool : {"weston", "weston-screenshooter"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is not installed (scripts/install-deps.sh --test installs it)";
    ASSERT_TRUE(temp.isValid());
    for (const char* d : {"runtime", "data", "shots"}) ASSERT_TRUE(QDir().mkpath(temp.filePath(d)));
    QFile::setPermissions(temp.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", temp.filePath("runtime"));
    env.remove("DISPLAY");
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    weston.setProcessEnvironment(env);
    weston.setProcessChannelMode(QProcess::MergedChannels);
    // --debug lets a client of the test's own take the output's picture.
    weston.start("weston", backend + QStringList{"--use-pixman", "--width=1024", "--height=768", "--socket=" + kSocket,
                                                 "--idle-time=0", "--debug"});
    ASSERT_TRUE(weston.waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(temp.filePath("runtime/" + kSocket)); }))
        << weston.readAll().toStdString();
  }
  void TearDown() override {
    Stop(program);
    Stop(weston);
  }

  QProcessEnvironment ClientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", temp.filePath("runtime"));
    env.insert("WAYLAND_DISPLAY", kSocket);
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("TIDEWELL_DATA_DIR", temp.filePath("data"));
    env.insert("WAYLAND_DEBUG", "client");
    env.remove("DISPLAY");
    env.remove("QT_SCALE_FACTOR");
    // Built with the sanitizers: Qt's Wayland plugin leaves libwayland's proxies and a
    // library it has unloaded allocated at exit, which leak checking cannot tell from
    // the program's own; the program's leaks are looked for by the other suites.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "detect_leaks=0");
    return env;
  }
  void StartRunner() {
    runner = true;
    program.setProcessEnvironment(ClientEnvironment());
    program.start(TW_BINARY_DIR "/tidewell_session", {"-"});
    ASSERT_TRUE(program.waitForStarted());
  }
  // Runs steps on the runner and waits until it has done them.
  bool Steps(const QString& steps) {
    const QString done = QString("done %1").arg(++said);
    program.write((steps + "\nsay " + done + "\n").toUtf8());
    return WaitFor([&] {
      program.waitForReadyRead(20);
      out += QString::fromUtf8(program.readAllStandardOutput());
      return out.contains(done);
    });
  }
  // What the client said to the compositor and heard from it so far.
  QString Protocol() {
    protocol += QString::fromUtf8(program.readAllStandardError());
    return protocol;
  }
  // The compositor's output as it shows now.
  QImage Screenshot() {
    QDir shots(temp.filePath("shots"));
    for (const QString& f : shots.entryList({"*.png"})) shots.remove(f);
    QProcess shooter;
    shooter.setProcessEnvironment(ClientEnvironment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(10000)) return {};
    const QStringList made = shots.entryList({"*.png"});
    return made.isEmpty() ? QImage() : QImage(shots.filePath(made.front()));
  }
  // Waits until the compositor shows `part` whole; where it shows it. The runner's
  // windows answer the compositor only while it runs a step, so it is kept waiting.
  std::optional<QPoint> AwaitWhole(const QImage& part) {
    std::optional<QPoint> at;
    WaitFor(
        [&] {
          if (runner && !Steps("wait 100")) return false;
          return (at = FindWhole(Screenshot(), part)).has_value();
        },
        10000);
    return at;
  }

  const QString kSocket = "tidewell-test";
  QTemporaryDir temp;
  QProcess weston, program;
  QString out, protocol;
  int said = 0;
  bool runner = false;
};

TEST_F(Wayland, AScreenOpensAboveTheMainWindowAndClosingTheMainWindowEndsTheProgramWithZero) {
  StartRunner();
  ASSERT_TRUE(Steps("expect-state 0\nsave-window " + temp.filePath("main.png"))) << Protocol().toStdString();
  const QImage main(temp.filePath("main.png"));
  ASSERT_FALSE(main.isNull());
  // Up on the compositor through Qt's Wayland plugin, the main window shown whole.
  EXPECT_TRUE(Protocol().contains("xdg_wm_base")) << "not a Wayland client";
  EXPECT_TRUE(AwaitWhole(main).has_value()) << "the main window is not shown";

  ASSERT_TRUE(Steps("button 1000\nexpect-state 1\nsave-window " + temp.filePath("screen.png")));
  const QImage screen(temp.filePath("screen.png"));
  ASSERT_FALSE(screen.isNull());
  // The screen's toplevel names the main window's as its parent, which keeps it above...
  const QRegularExpression toplevel(R"re(xdg_toplevel@(\d+)\.set_title\("([^"]*)"\))re");
  QString mainId, screenId;
  for (auto it = toplevel.globalMatch(Protocol()); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(2) == "Tidewell 'Lotto 6/49' Analyzer") mainId = m.captured(1);
    if (m.captured(2) == "Frequency Analyzer") screenId = m.captured(1);
  }
  ASSERT_FALSE(mainId.isEmpty() || screenId.isEmpty()) << Protocol().toStdString();
  EXPECT_TRUE(Protocol().contains("xdg_toplevel@" + screenId + ".set_parent(xdg_toplevel@" + mainId + ")"));
  // ...and the compositor shows it whole, over the main window, which it covers in part.
  ASSERT_TRUE(AwaitWhole(screen).has_value()) << "the screen is not shown whole";
  EXPECT_FALSE(FindWhole(Screenshot(), main).has_value()) << "the screen does not cover the main window";

  // A change on the screen (another time period) reaches the compositor, the screen still
  // whole above the main window.
  ASSERT_TRUE(Steps("menu 101\nsave-window " + temp.filePath("screen-period1.png")));
  const QImage period1(temp.filePath("screen-period1.png"));
  EXPECT_TRUE(AwaitWhole(period1).has_value());

  // Its Exit button closes it, and the main window shows whole again.
  ASSERT_TRUE(Steps("press 1013\nexpect-state 0"));
  EXPECT_TRUE(AwaitWhole(main).has_value());
  EXPECT_TRUE(Protocol().contains("xdg_toplevel@" + screenId + ".destroy()"));

  // Closed as the window manager asks, the main window goes from the compositor's output
  // and the program ends with 0.
  ASSERT_TRUE(Steps("close"));
  EXPECT_TRUE(Protocol().contains("xdg_toplevel@" + mainId + ".destroy()"));
  EXPECT_TRUE(WaitFor([&] { return !FindWhole(Screenshot(), main).has_value(); }, 10000)) << "still shown";
  program.closeWriteChannel();
  ASSERT_TRUE(program.waitForFinished(15000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << Protocol().right(2000).toStdString();
}

TEST_F(Wayland, TheProgramStartsAndASecondStartEndsAtOnceWithZero) {
  // The main window as the runner draws it, for finding it on the compositor's output.
  StartRunner();
  ASSERT_TRUE(Steps("save-window " + temp.filePath("main.png")));
  program.closeWriteChannel();
  ASSERT_TRUE(program.waitForFinished(15000));
  runner = false;
  const QImage main(temp.filePath("main.png"));
  ASSERT_FALSE(main.isNull());

  program.setProcessEnvironment(ClientEnvironment());
  program.start(TW_BINARY_DIR "/tidewell", {});
  ASSERT_TRUE(program.waitForStarted());
  const std::optional<QPoint> at = AwaitWhole(main);
  ASSERT_TRUE(at.has_value()) << "the main window is not shown";

  QProcess second;
  second.setProcessEnvironment(ClientEnvironment());
  second.start(TW_BINARY_DIR "/tidewell", {});
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitCode(), 0);
  // The running program answered it and is still up, its main window still shown.
  EXPECT_EQ(program.state(), QProcess::Running);
  EXPECT_TRUE(AwaitWhole(main).has_value());
}

// Weston nested in an Xvfb display, with a seat: the display's keyboard and pointer.
class WaylandOnX : public Wayland {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is not installed (scripts/install-deps.sh installs it)";
    std::string failure;
    display = tw::testing::StartXvfb(xvfb, "1024x768x24", failure);
    ASSERT_FALSE(display.isEmpty()) << failure;
    StartWeston({"--backend=x11-backend.so"}, display);
    // Weston's window, named on the root's children as "Weston Compositor - <output>".
    const QRegularExpression named(R"re((0x[0-9a-f]+) "Weston Compositor)re");
    ASSERT_TRUE(WaitFor([&] {
      window = named.match(Run("xwininfo", {"-root", "-children"})).captured(1);
      return !window.isEmpty();
    })) << weston.readAll().toStdString();
    Xdotool(ToCorner() + Park());
  }
  void TearDown() override {
    Wayland::TearDown();
    Stop(xvfb);
  }

  QString Xdotool(const QStringList& args) { return Run("xdotool", args); }
  QString Run(const QString& tool, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start(tool, args);
    if (!p.waitForFinished(10000)) p.kill();
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
  }
  // A key typed on weston's window; weston gives it to the client surface it has focused.
  void Type(const QString& key) { Xdotool({"windowfocus", "--sync", window, "key", key}); }
  // Weston moves its pointer by the X pointer's steps, not to where it stands: run into
  // the output's corner, the two stand alike.
  QStringList ToCorner() const {
    return {"mousemove", "--window", window, "1023", "767", "mousemove", "--window", window, "0", "0"};
  }
  // Weston keeps showing its pointer where it was last: it waits on the empty middle of
  // weston's panel, above every window, hovering nothing.
  QStringList Park() const { return {"mousemove", "--window", window, "512", "4"}; }
  // A left click at that point of weston's output.
  void Click(QPoint at) {
    Xdotool(
        ToCorner() +
        QStringList{"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"} +
        Park());
  }

  // The wl_surface of the toplevel titled `title` last ("wl_surface@N"); empty when none.
  QString SurfaceOf(const QString& title) {
    const QString p = Protocol();
    const QRegularExpression titled(R"re(xdg_toplevel@(\d+)\.set_title\("([^"]*)"\))re");
    qsizetype at = -1;
    QString toplevel;
    for (auto it = titled.globalMatch(p); it.hasNext();)
      if (const auto m = it.next(); m.captured(2) == title) {
        at = m.capturedStart();
        toplevel = m.captured(1);
      }
    if (at < 0) return {};
    // Object ids are used again once freed: the requests that made it are the last before.
    const auto last = [&](const QRegularExpression& re, qsizetype before) {
      QRegularExpressionMatch found;
      for (auto it = re.globalMatch(p.left(before)); it.hasNext();) found = it.next();
      return found;
    };
    const auto made = last(
        QRegularExpression(R"re(xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@)re" + toplevel + R"re(\))re"),
        at);
    if (!made.hasMatch()) return {};
    const auto surface = last(QRegularExpression(R"re(get_xdg_surface\(new id xdg_surface@)re" + made.captured(1) +
                                                 R"re(, (wl_surface@\d+)\))re"),
                              made.capturedStart());
    return surface.hasMatch() ? surface.captured(1) : QString();
  }
  // Waits until weston has given the keyboard to `surface` after `from` of the protocol.
  bool AwaitKeyboardOn(const QString& surface, qsizetype from = 0) {
    const QRegularExpression enter(R"re(wl_keyboard@\d+\.enter\(\d+, )re" + surface + R"re(,)re");
    return WaitFor([&] { return Steps("wait 100") && enter.match(Protocol(), from).hasMatch(); }, 10000);
  }

  QProcess xvfb;
  QString display, window;
};

TEST_F(WaylandOnX, AScreenKeepsAboveTheMainWindowWhenThatIsClickedAndKeysReachTheScreen) {
  StartRunner();
  ASSERT_TRUE(Steps("save-window " + temp.filePath("main.png")));
  const QImage main(temp.filePath("main.png"));
  ASSERT_FALSE(main.isNull());
  const std::optional<QPoint> mainAt = AwaitWhole(main);
  ASSERT_TRUE(mainAt.has_value()) << "the main window is not shown";

  ASSERT_TRUE(Steps("button 1000\nexpect-state 1\nsave-window " + temp.filePath("screen.png")));
  const QImage screen(temp.filePath("screen.png"));
  ASSERT_FALSE(screen.isNull());
  const std::optional<QPoint> screenAt = AwaitWhole(screen);
  ASSERT_TRUE(screenAt.has_value()) << "the screen is not shown whole";
  const QString screenSurface = SurfaceOf("Frequency Analyzer");
  const QString mainSurface = SurfaceOf("Tidewell 'Lotto 6/49' Analyzer");
  ASSERT_FALSE(screenSurface.isEmpty() || mainSurface.isEmpty()) << Protocol().toStdString();
  EXPECT_TRUE(AwaitKeyboardOn(screenSurface)) << "the screen opened has not the keyboard";

  // A click on the main window's title bar, where the screen leaves it uncovered, as a
  // user brings a window forward. The screen's frame: its picture with its title bar
  // above and its edges about it.
  const QRect screenFrame = QRect(*screenAt, screen.size()).adjusted(-10, -40, 10, 10);
  std::optional<QPoint> titleBar;
  for (int x = mainAt->x() + 40; x < mainAt->x() + main.width() - 120 && !titleBar; x += 10)
    if (const QPoint p(x, mainAt->y() - 12); !screenFrame.contains(p)) titleBar = p;
  ASSERT_TRUE(titleBar.has_value()) << "the screen covers all of the main window's title bar";
  const qsizetype beforeClick = Protocol().size();
  Click(*titleBar);
  // The press reached the main window...
  const QRegularExpression pressedOnMain(
      R"re(wl_pointer@\d+\.enter\(\d+, )re" + mainSurface +
      R"re(,[^\n]*\n(?:[^\n]*\n)*?[^\n]*wl_pointer@\d+\.button\(\d+, \d+, 272, 1\))re");
  ASSERT_TRUE(
      WaitFor([&] { return Steps("wait 100") && pressedOnMain.match(Protocol(), beforeClick).hasMatch(); }, 10000))
      << "the click did not reach the main window";
  // ...and the screen shows whole still, over the main window.
  EXPECT_TRUE(AwaitWhole(screen).has_value()) << "the screen no longer shows whole";
  EXPECT_FALSE(FindWhole(Screenshot(), main).has_value()) << "the main window came above the screen";

  // Keys typed now reach the screen, the topmost window: Escape is its Exit, and the main
  // window shows whole again.
  // On a loaded machine weston now and then leaves no window with the keyboard after that
  // click (about one run in five under the whole suite at -j15); then a click on the
  // screen's own chart, which answers no click, gives it the keyboard the usual way.
  Type("Escape");
  std::optional<QPoint> mainBack = AwaitWhole(main);
  if (!mainBack) {
    Click(*screenAt + QPoint(300, 200));
    Type("Escape");
    mainBack = AwaitWhole(main);
  }
  EXPECT_TRUE(mainBack.has_value()) << "Escape did not close the screen";
  EXPECT_TRUE(Steps("expect-state 0"));
  EXPECT_TRUE(Protocol().contains(QRegularExpression(R"re(wl_keyboard@\d+\.key\(\d+, \d+, 1, 1\))re")))
      << "no key reached the program";
}

// Qt's own decorations draw a maximise box on every window, a fixed-size one too. Clicked,
// the program takes the request back at once (unset_maximized), and the window stays where
// and as large as it was.
TEST_F(WaylandOnX, TheMaximiseBoxOfQtsDecorationsLeavesTheWindowAsItWas) {
  StartRunner();
  ASSERT_TRUE(Steps("save-window " + temp.filePath("main.png")));
  const QImage main(temp.filePath("main.png"));
  ASSERT_FALSE(main.isNull());
  const std::optional<QPoint> mainAt = AwaitWhole(main);
  ASSERT_TRUE(mainAt.has_value()) << "the main window is not shown";
  // The decoration's frame: 3 pixels at the sides, a 30-pixel title bar above the window's
  // menu bar; its maximise box the second from the right, 18 pixels wide, 8 from the edge and
  // 5 from the close box.
  const int frameLeft = mainAt->x() - 3;
  const int frameWidth = main.width() + 6;
  // The frame's height, from the window geometry the program last gave; its bottom edge is
  // 3 pixels below the picture.
  const QRegularExpression sized(R"re(xdg_surface@\d+\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))re");
  QRegularExpressionMatch geometry;
  for (auto it = sized.globalMatch(Protocol()); it.hasNext();) geometry = it.next();
  ASSERT_TRUE(geometry.hasMatch()) << "no window geometry in the protocol";
  const int frameHeight = geometry.captured(4).toInt();
  const int frameTop = mainAt->y() + main.height() + 3 - frameHeight;
  const QPoint maximise(frameLeft + frameWidth - 18 * 2 - 5 - 8 + 9, frameTop + 15);
  const qsizetype before = Protocol().size();
  Click(maximise);
  const QRegularExpression asked(R"re(xdg_toplevel@\d+\.set_maximized\(\))re");
  const QRegularExpression takenBack(R"re(xdg_toplevel@\d+\.unset_maximized\(\))re");
  ASSERT_TRUE(WaitFor([&] { return Steps("wait 100") && asked.match(Protocol(), before).hasMatch(); }, 10000))
      << "the click did not reach the maximise box at " << maximise.x() << "," << maximise.y();
  EXPECT_TRUE(WaitFor([&] { return Steps("wait 100") && takenBack.match(Protocol(), before).hasMatch(); }, 10000))
      << "the window stayed maximised";
  EXPECT_EQ(AwaitWhole(main), mainAt) << "the window moved or changed";
}

}  // namespace

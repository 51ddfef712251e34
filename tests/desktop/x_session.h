#pragma once
// A real X display for the desktop tests: Xvfb on a free display with openbox as its
// window manager, and the real program started on it with runtime and data folders of
// its own. What the tests read is the window manager's view (the root's and the
// windows' properties, through xprop and xwininfo); keys go through the X server
// (xdotool, XTEST). Every wait is on a condition, with a time limit.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tw::testing {

using XWindow = unsigned long;

struct Point {
  long x = 0;
  long y = 0;
  bool operator==(const Point&) const = default;
};
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// Starts `xvfb` as an X server of that screen size ("1024x768x24") on a free display: the
// server picks it and writes its number (-displayfd). The display (":N"), or empty with
// `failure` saying why.
inline QString StartXvfb(QProcess& xvfb, const QString& screen, std::string& failure) {
  xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
  QString number;
  QElapsedTimer clock;
  clock.start();
  while (!number.contains('\n') && clock.elapsed() < 20000 && xvfb.state() != QProcess::NotRunning) {
    xvfb.waitForReadyRead(200);
    number += QString::fromLocal8Bit(xvfb.readAllStandardOutput());
  }
  if (number.contains('\n')) return ":" + number.trimmed();
  failure = "Xvfb did not start: " + xvfb.readAllStandardError().toStdString();
  return {};
}

class XSession {
 public:
  // The work area openbox leaves free: its margins keep a strip at the top and left,
  // as a panel would, so "the work area's corner" is not the screen's.
  static constexpr int kMarginLeft = 16;
  static constexpr int kMarginTop = 24;

  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Empty when the display and the window manager run; else what went wrong.
  const std::string& Failure() const { return failure_; }
  const QString& RuntimeDir() const { return runtimeDir_; }
  const QString& DataDir() const { return dataDir_; }

  // Starts the program and waits for its main window to be shown and active; false when
  // it does not appear. `awaitMain` false: returns once the program runs.
  // `args`: its command line.
  bool StartProgram(bool awaitMain = true, const QStringList& args = {});
  // Starts another instance and waits for it to end; its exit code, or nullopt on a timeout.
  std::optional<int> RunSecondInstance(int timeoutMs = 20000, const QStringList& args = {});
  // Waits for the program to end; its exit code, or nullopt on a timeout or a crash.
  std::optional<int> WaitForProgramEnd(int timeoutMs = 20000);
  // Closes the program's windows as a user would until it ends; its exit code.
  std::optional<int> CloseProgram();
  // The program's output so far (for failure messages).
  std::string ProgramOutput();

  // --- the window manager's view ---
  std::vector<XWindow> Stacking();  // _NET_CLIENT_LIST_STACKING, bottom first
  XWindow Active();                 // _NET_ACTIVE_WINDOW
  std::optional<XWindow> WindowNamed(const std::string& caption);
  std::string Name(XWindow w);
  XWindow TransientFor(XWindow w);  // 0 when none
  std::vector<long> Cardinals(XWindow w, const char* property);
  std::vector<long> RootCardinals(const char* property);
  std::vector<std::string> Atoms(XWindow w, const char* property);
  // The client window's top-left corner in root coordinates.
  Point AbsolutePosition(XWindow w);
  // WM_STATE: 1 normal, 3 iconic; 0 when unset.
  long WmState(XWindow w);

  // --- input and requests through the X server ---
  void Keys(const QStringList& keys);  // xdotool key names, e.g. "F10", "shift+space"
  void Activate(XWindow w);            // as a taskbar asks (_NET_ACTIVE_WINDOW)
  void Raise(XWindow w);
  void Minimise(XWindow w);             // as a taskbar or a title-bar button asks
  void Move(XWindow w, int x, int y);   // as a drag of its caption does
  void Click(XWindow w, int x, int y);  // the left button at window coordinates
  // Whether one of the program's menus (a popup, not managed by the window manager) is shown.
  bool MenuShown();
  bool Screenshot(const QString& path);
  // Another program's window on the same display (xmessage), shown and active; 0 when none.
  XWindow OpenOtherWindow();

  // Polls `done` until it holds or `timeoutMs` passes.
  static bool WaitFor(const std::function<bool()>& done, int timeoutMs = 15000);

 private:
  QString Run(const QString& tool, const QStringList& args);
  QProcessEnvironment Environment() const;

  std::string failure_;
  QTemporaryDir temp_;
  QString runtimeDir_, dataDir_, display_;
  std::unique_ptr<QProcess> xvfb_, wm_, program_, other_;
};

}  // namespace tw::testing

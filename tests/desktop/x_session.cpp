/*
 * Runs a private X server, a window manager and the program under test as child processes, and
 * reads and drives their windows through command-line X tools. The constructor brings up Xvfb and
 * then openbox, leaving a reason in failure_ when a step fails; everything else needs display_,
 * which is set there. Run starts one tool with Environment() and returns its text, and the query
 * methods parse that text into window ids, numbers or names. Requests take effect some time after
 * they are sent, so the code polls the queries with WaitFor instead of trusting a fixed delay. The
 * destructor stops the processes, the X server last.
 */
#include "desktop/x_session.h"

#include <QDir>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace tw::testing {

namespace {

// In milliseconds, for each startup wait separately: the constructor waits on openbox twice, so a
// failure there can take about 40 seconds to show.
constexpr int kStartMs = 20000;

// An openbox configuration: the default but for its margins, and Alt+F4 closes a window.
const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>24</top><bottom>0</bottom><left>16</left><right>0</right></margins>
  <desktops><number>1</number></desktops>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
)";

// A null pointer or an ended process is skipped, so the destructor can pass members that a failed
// start never created. A process that ignores the polite request for 5 seconds is killed.
void StopProcess(std::unique_ptr<QProcess>& p) {
  if (!p || p->state() == QProcess::NotRunning) return;
  p->terminate();
  if (!p->waitForFinished(5000)) {
    p->kill();
    p->waitForFinished(5000);
  }
}

// Base 0 reads both spellings the tools use: "0x1e" from xprop and "30" from xdotool both give 30.
// Text that is no number gives 0, which callers take as no window.
XWindow ParseWindow(const QString& s) { return s.trimmed().toULong(nullptr, 0); }

}  // namespace

XSession::XSession() {
  // Looked up first, because Run returns empty text for a missing tool and the waits below would
  // only time out without naming it.
  for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo", "xdotool", "xmessage"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      failure_ = std::string(tool) + " is not installed (scripts/install-deps.sh installs it)";
      return;
    }
  if (!temp_.isValid()) {
    failure_ = "no temporary folder";
    return;
  }
  runtimeDir_ = temp_.filePath("runtime");
  dataDir_ = temp_.filePath("data");
  QDir().mkpath(runtimeDir_);
  QDir().mkpath(dataDir_);
  QDir().mkpath(temp_.filePath("home"));
  // The XDG rules want the runtime folder to be accessible to its owner alone.
  QFile::setPermissions(runtimeDir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  xvfb_ = std::make_unique<QProcess>();
  display_ = StartXvfb(*xvfb_, "1024x768x24", failure_);
  // StartXvfb has filled failure_ in this case. Environment() reads display_, so nothing that
  // calls it may come before this point.
  if (display_.isEmpty()) return;

  const QString config = temp_.filePath("rc.xml");
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly) || f.write(kOpenboxConfig) < 0) {
    failure_ = "cannot write the window manager's configuration";
    return;
  }
  // The text may still sit in the file's buffer; closing writes it out before openbox reads the
  // file.
  f.close();
  wm_ = std::make_unique<QProcess>();
  wm_->setProcessEnvironment(Environment());
  // Error output joins standard output, so the readAll in the failure message below holds both.
  wm_->setProcessChannelMode(QProcess::MergedChannels);
  wm_->start("openbox", {"--sm-disable", "--config-file", config});
  // The window manager is ready once it names its check window on the root.
  const bool ready = WaitFor(
      [&] {
        return Run("xprop", {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
      },
      kStartMs);
  // Its work area reflects the margins once it has read its configuration.
  if (!ready || !WaitFor([&] { return RootCardinals("_NET_WORKAREA").size() >= 4; }, kStartMs))
    failure_ = "openbox did not start: " + wm_->readAll().toStdString();
}

// Clients end before the server: stopping Xvfb first would cut their connection while they still
// run.
XSession::~XSession() {
  StopProcess(other_);
  StopProcess(program_);
  StopProcess(wm_);
  StopProcess(xvfb_);
}

QProcessEnvironment XSession::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  env.insert("HOME", temp_.filePath("home"));
  env.insert("XDG_CONFIG_HOME", temp_.filePath("home/.config"));
  env.insert("XDG_RUNTIME_DIR", runtimeDir_);
  env.insert("TIDEWELL_DATA_DIR", dataDir_);
  // Forces Qt's X11 platform; with the Wayland variable removed as well, a child does not open its
  // windows on the user's own desktop.
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("WAYLAND_DISPLAY");
  // The display is the test's own; so is everything else: no reaching the user's session bus.
  env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // In the sanitizer tree: the system's libxkbcommon-x11 hands strndup a length beyond
  // its NUL-terminated string when the xcb platform starts, which strict string checks
  // report as an overflow before the program's first line runs. The later setting wins.
  if (env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
  return env;
}

// Blocks for up to 10 seconds and returns standard output only. A tool that fails or does not
// start gives empty or partial text, which the parsers below turn into 0 or an empty result, not
// an error.
QString XSession::Run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.setProcessEnvironment(Environment());
  p.start(tool, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The condition is tried before the clock, so it runs at least once even with a limit of 0. The
// clock is read only between tries, so a slow `done` can overrun the limit.
bool XSession::WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (true) {
    if (done()) return true;
    if (clock.elapsed() > timeoutMs) return false;
    QThread::msleep(20);
  }
}

// Replaces program_; destroying a QProcess whose process still runs kills that process.
bool XSession::StartProgram(bool awaitMain, const QStringList& args) {
  program_ = std::make_unique<QProcess>();
  program_->setProcessEnvironment(Environment());
  program_->setProcessChannelMode(QProcess::MergedChannels);
  program_->start(TW_BINARY_DIR "/tidewell", args);
  if (!program_->waitForStarted(kStartMs)) return false;
  if (!awaitMain) return true;
  return WaitFor(
      [&] {
        const auto main = WindowNamed("Tidewell 'Lotto 6/49' Analyzer");
        // Shown is not enough: keys go to the active window, so a test that types at once needs
        // this one active too.
        return main && WmState(*main) == 1 && Active() == *main;
      },
      kStartMs);
}

// Uses a process of its own and leaves program_ alone, so the first instance can keep running. A
// crash gives nullopt, as a timeout does.
std::optional<int> XSession::RunSecondInstance(int timeoutMs, const QStringList& args) {
  QProcess second;
  second.setProcessEnvironment(Environment());
  second.start(TW_BINARY_DIR "/tidewell", args);
  if (!second.waitForFinished(timeoutMs)) {
    second.kill();
    second.waitForFinished();
    return std::nullopt;
  }
  if (second.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return second.exitCode();
}

std::optional<int> XSession::WaitForProgramEnd(int timeoutMs) {
  if (!program_) return std::nullopt;
  // (waitForFinished is false for a process already known to have ended.)
  if (program_->state() != QProcess::NotRunning && !program_->waitForFinished(timeoutMs)) return std::nullopt;
  if (program_->exitStatus() != QProcess::NormalExit) return std::nullopt;
  return program_->exitCode();
}

std::optional<int> XSession::CloseProgram() {
  // Alt+F4 asks the window manager to close the active window, as a user does: dialogs
  // and screens first, then the main window, which ends the program.
  // (QProcess learns that its process ended only while it waits for it.)
  const auto running = [&] {
    // waitForFinished(0) is true only when it notices the end during this very call; the state
    // check before it covers an end noticed earlier.
    return program_ && program_->state() != QProcess::NotRunning && !program_->waitForFinished(0);
  };
  // The bound of 8 rounds keeps a window that refuses to close from holding the test forever.
  for (int i = 0; i < 8 && running(); ++i) {
    const std::size_t before = Stacking().size();
    Keys({"alt+F4"});
    // Waits for one window to go before the next Alt+F4. With three windows listed, the round ends
    // when two are left, when the program has ended, or after 5 seconds.
    WaitFor([&] { return !running() || Stacking().size() < before; }, 5000);
  }
  return WaitForProgramEnd(10000);
}

// Reading empties the buffer, so a second call returns only what was written since the first.
std::string XSession::ProgramOutput() { return program_ ? program_->readAll().toStdString() : std::string(); }

std::vector<XWindow> XSession::Stacking() {
  const QString out = Run("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
  std::vector<XWindow> ids;
  // xprop prints "window id # 0xa00003, 0xa00007" after the property's name; an unset property has
  // no '#' and gives an empty list.
  const int hash = out.indexOf('#');
  if (hash < 0) return ids;
  for (const QString& part : out.mid(hash + 1).split(',', Qt::SkipEmptyParts)) ids.push_back(ParseWindow(part));
  return ids;
}

XWindow XSession::Active() {
  const QString out = Run("xprop", {"-root", "-notype", "_NET_ACTIVE_WINDOW"});
  const int hash = out.indexOf('#');
  return hash < 0 ? 0 : ParseWindow(out.mid(hash + 1));
}

// The caption must match exactly. The search runs from the bottom of the stack, so of two windows
// with one caption the lower is returned.
std::optional<XWindow> XSession::WindowNamed(const std::string& caption) {
  for (XWindow w : Stacking())
    if (Name(w) == caption) return w;
  return std::nullopt;
}

std::string XSession::Name(XWindow w) {
  // The EWMH name, else the ICCCM one (older toolkits set only that).
  const QStringList lines = Run("xprop", {"-id", QString::number(w), "-notype", "_NET_WM_NAME", "WM_NAME"}).split('\n');
  // xprop answers in the order asked, and an unset property's line has no quotes, so the first
  // quoted line is the preferred name.
  const auto named = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains('"'); });
  if (named == lines.end()) return {};
  const QString& out = *named;
  // The outermost quotes delimit the value, so quotes inside the caption stay part of it.
  const int first = out.indexOf('"'), last = out.lastIndexOf('"');
  if (first < 0 || last <= first) return {};
  QString name = out.mid(first + 1, last - first - 1);
  // Undoes xprop's escaping of quotes and backslashes.
  name.replace("\\\"", "\"").replace("\\\\", "\\");
  return name.toStdString();
}

XWindow XSession::TransientFor(XWindow w) {
  const QString out = Run("xprop", {"-id", QString::number(w), "-notype", "WM_TRANSIENT_FOR"});
  const int hash = out.indexOf('#');
  return hash < 0 ? 0 : ParseWindow(out.mid(hash + 1));
}

namespace {
// "_NET_WORKAREA = 16, 24, 1008, 744" gives four values: the 1024x768 screen less the margins of
// 16 and 24. A part that is no number is dropped, not stored as 0.
std::vector<long> ParseCardinals(const QString& out) {
  std::vector<long> values;
  const int eq = out.indexOf('=');
  if (eq < 0) return values;
  for (const QString& part : out.mid(eq + 1).split(',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const long v = part.trimmed().toLong(&ok, 0);
    if (ok) values.push_back(v);
  }
  return values;
}
}  // namespace

std::vector<long> XSession::Cardinals(XWindow w, const char* property) {
  return ParseCardinals(Run("xprop", {"-id", QString::number(w), "-notype", property}));
}

std::vector<long> XSession::RootCardinals(const char* property) {
  return ParseCardinals(Run("xprop", {"-root", "-notype", property}));
}

std::vector<std::string> XSession::Atoms(XWindow w, const char* property) {
  const QString out = Run("xprop", {"-id", QString::number(w), "-notype", property});
  std::vector<std::string> atoms;
  const int eq = out.indexOf('=');
  if (eq < 0) return atoms;
  for (const QString& part : out.mid(eq + 1).split(',', Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) atoms.push_back(part.trimmed().toStdString());
  return atoms;
}

Point XSession::AbsolutePosition(XWindow w) {
  const QString out = Run("xwininfo", {"-id", QString::number(w)});
  Point p;
  // The optional minus sign matters for windows partly off the screen to the left or top. Without
  // a match a coordinate stays 0.
  const QRegularExpression x(R"(Absolute upper-left X:\s+(-?\d+))"), y(R"(Absolute upper-left Y:\s+(-?\d+))");
  if (const auto m = x.match(out); m.hasMatch()) p.x = m.captured(1).toLong();
  if (const auto m = y.match(out); m.hasMatch()) p.y = m.captured(1).toLong();
  return p;
}

// xprop names the state in words, so the words are mapped back to the ICCCM numbers.
long XSession::WmState(XWindow w) {
  const QString out = Run("xprop", {"-id", QString::number(w), "-notype", "WM_STATE"});
  if (out.contains("window state: Normal")) return 1;
  if (out.contains("window state: Iconic")) return 3;
  return 0;
}

void XSession::Keys(const QStringList& keys) {
  // A short delay between keys, as a fast typist leaves.
  Run("xdotool", QStringList{"key", "--delay", "40"} + keys);
}

// This and the next requests return when xdotool ends, which may be before the window manager has
// acted; poll with WaitFor for the effect.
void XSession::Activate(XWindow w) { Run("xdotool", {"windowactivate", QString::number(w)}); }
void XSession::Raise(XWindow w) { Run("xdotool", {"windowraise", QString::number(w)}); }
void XSession::Minimise(XWindow w) { Run("xdotool", {"windowminimize", QString::number(w)}); }

void XSession::Move(XWindow w, int x, int y) {
  Run("xdotool", {"windowmove", QString::number(w), QString::number(x), QString::number(y)});
}

void XSession::Click(XWindow w, int x, int y) {
  // One xdotool run moves and clicks, so the click lands where the pointer has just been put.
  Run("xdotool", {"mousemove", "--window", QString::number(w), QString::number(x), QString::number(y), "click", "1"});
}

bool XSession::MenuShown() {
  // Stacking() lists managed windows only, and menus are not among them, so this asks the X server
  // for visible windows by class name.
  const QString ids = Run("xdotool", {"search", "--onlyvisible", "--classname", "tidewell"});
  for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
    const std::vector<std::string> types = Atoms(ParseWindow(id), "_NET_WM_WINDOW_TYPE");
    if (!types.empty() && types.front() == "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") return true;
  }
  return false;
}

bool XSession::Screenshot(const QString& path) {
  // The tool is optional, hence not in the constructor's list; without it there is just no
  // picture.
  if (QStandardPaths::findExecutable("import").isEmpty()) return false;
  Run("import", {"-window", "root", path});
  return QFile::exists(path);
}

XWindow XSession::OpenOtherWindow() {
  other_ = std::make_unique<QProcess>();
  other_->setProcessEnvironment(Environment());
  other_->start("xmessage", {"-geometry", "500x300+40+60", "-title", "OtherProgram", "another program"});
  XWindow found = 0;
  // The polled condition also acts: each round asks again for activation until the window is
  // active, since a request sent while the window is still appearing may have no effect.
  WaitFor([&] {
    const auto w = WindowNamed("OtherProgram");
    if (!w) return false;
    found = *w;
    if (Active() != found) Activate(found);
    return WmState(found) == 1 && Active() == found;
  });
  return found;
}

}  // namespace tw::testing

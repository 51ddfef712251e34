#include "app/desktop_start.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace tw {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Whether the toolkit is left to pick its platform, which then needs a display; one it
// is told to use (offscreen, vnc, a Wayland socket of its own default name) it judges itself.
bool PlatformLeftToTheToolkit() { return !Set("QT_QPA_PLATFORM"); }

void Say(const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

// What the toolkit says while it looks for its display: held back, and given out only
// once it has found one, or, when it gives up, in place of its abort.
std::vector<std::string>& Held() {
  static std::vector<std::string> held;
  return held;
}
bool starting = false;
QtMessageHandler previous = nullptr;

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!starting) {
    if (previous) previous(type, context, message);
    return;
  }
  if (type != QtFatalMsg) {
    Held().push_back(qFormatLogMessage(type, context, message).toStdString());
    return;
  }
  // A display was named but could not be used: what the toolkit found tells why.
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY"))
    for (const std::string& line : Held()) Say(line);
  Say(NoDisplayLine());
  _exit(1);
}

}  // namespace

std::string NoDisplayLine() {
  std::string where = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) {
    where = "none could be opened at";
    if (Set("DISPLAY")) where += std::string(" DISPLAY=") + std::getenv("DISPLAY");
    if (Set("WAYLAND_DISPLAY")) where += std::string(" WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  }
  return "tidewell: no display was found (" + where +
         "), so the window cannot open; the commands work without one (tidewell --help lists them)";
}

std::unique_ptr<QApplication> StartDesktop(int& argc, char** argv) {
  if (PlatformLeftToTheToolkit() && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    Say(NoDisplayLine());
    std::exit(1);
  }
  starting = true;
  previous = qInstallMessageHandler(WhileStarting);
  auto app = std::make_unique<QApplication>(argc, argv);
  starting = false;
  qInstallMessageHandler(previous);
  for (const std::string& line : Held()) Say(line);
  Held().clear();
  return app;
}

}  // namespace tw

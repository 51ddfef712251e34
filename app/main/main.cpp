// Program entry: a command given on the command line, or else the window: one instance
// per data folder, the draw history (the user's saved copy when there is a sound one),
// the main window, the event loop.
#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/start_program.h"
#include "data/history_file.h"
#include "platform/forward_channel.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace {
// How long a second start waits for the running program to take its request.
constexpr int kForwardTimeoutMs = 300;
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    // A command: no window, so it runs where there is no desktop too.
    QCoreApplication core(argc, argv);
    tw::NameProgram();
    return tw::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  }
  tw::platform::UseWholeDevicePixelRatios();
  QApplication qt(argc, argv);
  tw::NameProgram();

  // The lock guards the saved history, so it lives beside it, whatever the runtime folder.
  const std::string dataDir = tw::UserDataDir();
  tw::MakeDataFolder(dataDir);  // a folder that cannot be made is reported by the first save
  tw::platform::SingleInstanceLock lock(tw::AnalyzerApp::kName, dataDir);
  const std::string channel = tw::platform::ForwardChannelPath(tw::AnalyzerApp::kName, dataDir);
  if (!lock.Acquire()) {
    // Another instance runs: it comes forward, so the user sees it; this one ends at once.
    tw::platform::AskToComeForward(channel, kForwardTimeoutMs);
    return 0;
  }
  // Alone on the data now: what saves cut short left there can go.
  if (lock.Held()) tw::RemoveSaveLeftovers(dataDir);

  tw::StartOptions options = tw::KeptStart(tw::OpenKeptHistory(dataDir));
  options.onQuit = [] { QCoreApplication::quit(); };
  const auto program = tw::StartProgram(std::move(options));
  // Only the lock's holder answers: a program running unguarded leaves the channel alone.
  std::optional<tw::platform::ForwardRequests> forward;
  if (lock.Held()) forward.emplace(channel, [&program] { program->Main().BringTopmostForward(); });
  qt.exec();
  return 0;
}

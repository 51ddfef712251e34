// The desktop's entry, started by `tidewell` when no command is given: one instance per
// data folder, the draw history (the user's saved copy when there is a sound one), the main
// window, the event loop.
#include <QApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/desktop_start.h"
#include "app/program_lock.h"
#include "app/start_program.h"
#include "data/history_file.h"
#include "data/single_instance.h"
#include "platform/first_paint.h"
#include "platform/font_configuration.h"
#include "platform/forward_channel.h"
#include "platform/window.h"
#include "shell/history_menu.h"

namespace {

// A file named on the command line, as the running program will find it whatever its own
// working folder: relative names are taken from this one. The name's bytes stay as given.
std::string FromHere(const std::string& name) {
  if (name.front() == '/') return name;
  std::string here(4096, '\0');
  if (!getcwd(here.data(), here.size())) return name;
  here.resize(std::char_traits<char>::length(here.c_str()));
  return here + "/" + name;
}

}  // namespace

int main(int argc, char** argv) {
  // `tidewell` hands over a start with a file to open (from a file manager, say): the window
  // opens and offers its import.
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::string> file;
  if (args.size() == 1) file = FromHere(args.front());
  tw::platform::UseWholeDevicePixelRatios();
  tw::platform::UseShortFontConfiguration();
  const std::unique_ptr<QApplication> qt = tw::StartDesktop(argc, argv);
  tw::NameProgram();
  tw::platform::EndAfterFirstPaintWhenAsked();

  // The lock guards the saved history, so it lives beside it, whatever the runtime folder.
  const std::string dataDir = tw::UserDataDir();
  tw::MakeDataFolder(dataDir);  // a folder that cannot be made is reported by the first save
  tw::SingleInstanceLock lock(tw::AnalyzerApp::kName, dataDir);
  const std::string channel = tw::platform::ForwardChannelPath(tw::AnalyzerApp::kName, dataDir);
  // Another instance runs: it comes forward, so the user sees it; this one ends at once.
  if (!lock.Acquire()) return tw::SecondStart(lock, channel, dataDir, std::cerr, file);
  // Holding the lock, this program is the only one saving in the data folder, so the
  // temporary files of a save that was cut short (killed, power lost) can be removed.
  if (lock.Held()) tw::RemoveSaveLeftovers(dataDir);
  else std::cerr << "tidewell: " << *tw::LockWarning(lock) << "\n";

  // Only the program holding the lock listens for a second start's request. One running
  // without it (its data folder could not be locked) does not listen, so it never takes the
  // channel from the program that holds the lock.
  // It listens from the moment it holds the lock, so a start meanwhile is never left
  // unanswered; requests are taken from the event loop, once the windows are up.
  std::unique_ptr<tw::Program> program;
  std::optional<tw::platform::ForwardRequests> forward;
  if (lock.Held())
    forward.emplace(channel, [&program](const tw::platform::ForwardRequest& request) {
      if (!program) return;
      program->Main().BringTopmostForward();
      if (request.file) tw::OfferImport(program->Main(), *request.file);
    });

  tw::StartOptions options = tw::KeptStart(tw::OpenKeptHistoryUnder(lock, dataDir));
  options.onQuit = [] { QCoreApplication::quit(); };
  options.openFile = file;
  program = tw::StartProgram(std::move(options));
  qt->exec();
  return 0;
}

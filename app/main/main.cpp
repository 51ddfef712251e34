// Program entry: one instance per data folder, the draw history (the user's saved copy when
// there is a sound one), the main window, the event loop.
#include <QApplication>
#include <string>
#include <utility>

#include "app/screens.h"
#include "data/history_file.h"
#include "platform/message.h"
#include "platform/single_instance.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"
#include "shell/kept_history.h"
#include "tidewell_version.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QCoreApplication::setApplicationName(tw::AnalyzerApp::kName);
  QCoreApplication::setApplicationVersion(TIDEWELL_VERSION);
  // Lets the desktop match the windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tidewell.tidewell"));

  // The lock guards the saved history, so it lives beside it, whatever the runtime folder.
  const std::string dataDir = tw::UserDataDir();
  tw::MakeDataFolder(dataDir);  // a folder that cannot be made is reported by the first save
  tw::platform::SingleInstanceLock lock(tw::AnalyzerApp::kName, dataDir);
  if (!lock.Acquire()) return 0;  // another instance runs: end at once, showing nothing

  tw::KeptHistory kept = tw::OpenKeptHistory(dataDir);
  tw::SharedState state;
  state.store = std::move(kept.store);
  tw::AnalyzerApp app(state);
  tw::RegisterAllScreens(app);
  app.onQuit = [] { QCoreApplication::quit(); };
  app.saveHistory = kept.save;
  tw::AnalyzerWindow& main = app.CreateMainWindow();
  if (kept.warning) tw::platform::ShowWarning(main, tw::AnalyzerApp::kName, *kept.warning);
  qt.exec();
  return 0;
}

// Program entry: one instance per user, the draw history (the user's saved copy when
// there is a sound one), the main window, the event loop.
#include <QApplication>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"
#include "app/screens.h"
#include "data/history_file.h"
#include "platform/message.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QCoreApplication::setApplicationName(tw::AnalyzerApp::kName);

  tw::platform::SingleInstanceLock lock(tw::AnalyzerApp::kName);
  if (!lock.Acquire()) return 0;  // another instance runs: end at once, showing nothing

  const std::string dataDir = tw::UserDataDir();
  tw::LoadOutcome loaded = tw::LoadStartupHistory(dataDir);
  // A refused file that could not be moved aside stays where a save would write:
  // keep nothing this run rather than overwrite it.
  const bool refusedInPlace = loaded.warning && loaded.movedAsideTo.empty();

  tw::SharedState state;
  state.store = std::move(loaded.store);
  tw::AnalyzerApp app(state);
  tw::RegisterAllScreens(app);
  app.onQuit = [] { QCoreApplication::quit(); };
  app.saveHistory = [dataDir, refusedInPlace](const std::vector<tw::DrawRecord>& draws) -> std::optional<std::string> {
    if (refusedInPlace)
      return "The draw history is not saved this time: the refused file " + dataDir + "/" +
             tw::kUserHistoryFileName + " is still in its place and would be overwritten.";
    const tw::SaveResult saved = tw::SaveUserHistory(dataDir, draws);
    if (saved.ok) return std::nullopt;
    return saved.message;
  };
  tw::AnalyzerWindow& main = app.CreateMainWindow();
  if (loaded.warning) tw::platform::ShowWarning(main, tw::AnalyzerApp::kName, *loaded.warning);
  qt.exec();
  return 0;
}

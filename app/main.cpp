// Program entry: one instance per user, the draw history (the user's saved copy when
// there is a sound one), the main window, the event loop.
#include <QApplication>
#include <utility>

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"
#include "app/screens.h"
#include "app/kept_history.h"
#include "data/history_file.h"
#include "platform/message.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QCoreApplication::setApplicationName(tw::AnalyzerApp::kName);

  tw::platform::SingleInstanceLock lock(tw::AnalyzerApp::kName);
  if (!lock.Acquire()) return 0;  // another instance runs: end at once, showing nothing

  tw::KeptHistory kept = tw::OpenKeptHistory(tw::UserDataDir());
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

// Program entry: one instance per user, the main window, the event loop.
#include <QApplication>

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"
#include "app/screens.h"
#include "data/history_csv.h"
#include "platform/single_instance.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QCoreApplication::setApplicationName(tw::AnalyzerApp::kName);

  tw::platform::SingleInstanceLock lock(tw::AnalyzerApp::kName);
  if (!lock.Acquire()) return 0;  // another instance runs: end at once, showing nothing

  tw::SharedState state;
  state.store = tw::EmbeddedStore();
  tw::AnalyzerApp app(state);
  tw::RegisterAllScreens(app);
  app.onQuit = [] { QCoreApplication::quit(); };
  app.CreateMainWindow();
  qt.exec();
  return 0;
}

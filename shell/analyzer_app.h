#pragma once
// The application object: owns the shared state and the open windows, delivers
// internal commands to the topmost screen, and runs the main window.
#include <QIcon>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/history_file.h"
#include "data/kept_history.h"
#include "shell/screen_table.h"
#include "shell/shared_state.h"

namespace tw {

class AnalyzerWindow;
class AnalyzerApp;
class MainWindow;

class AnalyzerApp {
 public:
  static constexpr const char* kName = kProgramName;

  // `screens` describes every screen the program opens.
  AnalyzerApp(SharedState& state, const ScreenTable& screens);
  ~AnalyzerApp();
  AnalyzerApp(const AnalyzerApp&) = delete;
  AnalyzerApp& operator=(const AnalyzerApp&) = delete;

  const SharedState& State() const { return state_; }
  const ScreenTable& Screens() const { return screens_; }
  // The icon every window and the About box show.
  const QIcon& Icon() const { return icon_; }

  // Creates and shows the main window (the start-up steps run in its constructor).
  tw::MainWindow& CreateMainWindow();
  tw::MainWindow* MainWindow() const;
  // The window on top: the newest open screen, or the main window.
  AnalyzerWindow* Topmost() const;
  const std::vector<AnalyzerWindow*> OpenWindows() const;

  // Constructs the screen of the row over `parent`, with the row's caption, and makes its window.
  AnalyzerWindow& OpenScreen(const ScreenDef& def, AnalyzerWindow& parent);
  // Closes a screen window: hidden at once, destroyed once control is back in the loop.
  void CloseScreen(AnalyzerWindow& w);
  // Delivers `id` to the topmost window at once.
  void SendCommand(int id);

  // Ends the program (main window closed).
  void Quit();
  bool QuitRequested() const { return quit_; }
  std::function<void()> onQuit;  // set by the program entry; tests may watch it
  // Keeps the whole history for the next run; returns a message for the user when the
  // write failed (nothing is changed then). Unset: nothing is kept beyond this run.
  std::function<std::optional<std::string>(const DrawStore&)> saveHistory;
  // Replaces the kept history with `replacement`, keeping `inUse` beside it first as
  // draws.csv.<tag>-<stamp>; returns where it was kept, or a message for the user when
  // anything failed (nothing is changed then). Unset: the replacement lasts this run only.
  std::function<HistoryReplacement(const DrawStore& inUse, const DrawStore& replacement, const std::string& tag)>
      replaceHistory;
  // Asks for a file to read (`save` false) or to write, offering `suggestedName`;
  // nullopt when the user cancels. Unset: the desktop's file chooser. Tests answer here.
  std::function<std::optional<std::string>(bool save, const std::string& suggestedName)> chooseFile;

 private:
  // The one door to writing the state, for the operations of shell/state_changes.cpp.
  friend SharedState& WritableState(AnalyzerApp& app);

  SharedState& state_;
  const ScreenTable& screens_;
  QIcon icon_;
  std::vector<std::unique_ptr<AnalyzerWindow>> windows_;  // [0] the main window
  std::vector<std::unique_ptr<AnalyzerWindow>> closed_;   // freed once back in the event loop
  bool quit_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tw

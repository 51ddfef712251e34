#pragma once
// The base of the main window and of every screen window: the shared state, the
// screen's buttons and menu from the screen table, and the command table they share.
#include <string>

#include "platform/window.h"
#include "shell/shared_state.h"

namespace tw {

class AnalyzerApp;

// Where the screens draw their charts: the client area above the buttons, inside the
// frame's outer column and rows.
inline constexpr Rect kChartArea{3, 3, 637, 394};

class AnalyzerWindow : public platform::Window {
 public:
  ~AnalyzerWindow() override;

  // A screen's close request takes the way of its Exit button.
  void CloseRequested() override;
  // Escape leaves a screen as its Exit button does.
  void EscapePressed() override;

  SharedState& State() const;
  AnalyzerApp& App() const { return app_; }
  // The screen state this window was opened for (0 for the main window).
  int OwnState() const { return ownState_; }

 protected:
  // The main window, with no buttons or menu yet.
  AnalyzerWindow(AnalyzerApp& app, const std::string& caption);
  // A screen window: initialises it with `parent` and `caption`, then sets
  // ScreenState, creates the screen's buttons, loads its menu and resets
  // TimePeriod where the screen does (the screen table in shell/screen_table.h).
  AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state);

  void SharedCommand(int id) override;
  // Schedules a paint of kChartArea.
  void InvalidateChartArea() { Invalidate(kChartArea); }
  // Sends an internal refresh command to the topmost open screen, synchronously.
  void SendRefresh(int id);
  // A date picker opens the follow-on screen the screen table names for it, greying
  // the items the table says.
  void OpenFollowOn();

 private:
  // After a Bonus or Number button: the patterns and skipping screens redraw at
  // once, the others repaint their chart area.
  void RedrawAfterButton();
  // After a Time Period or Number to Test menu choice: the skipping screen redraws
  // at once, the others repaint their chart area.
  void RedrawAfterMenuChoice();
  void FirstLevelExit();
  void SecondLevelExit();
  void RunHelp(int id);

  AnalyzerApp& app_;
  int ownState_ = 0;
};

}  // namespace tw

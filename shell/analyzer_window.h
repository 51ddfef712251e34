#pragma once
// The main menu window type; every screen window type derives from it and shares
// its command table.
#include <string>

#include "platform/window.h"
#include "shell/shared_state.h"

namespace tw {

class AnalyzerApp;

class AnalyzerWindow : public platform::Window {
 public:
  // The main window: eleven buttons, menu "menum", the start-up steps.
  explicit AnalyzerWindow(AnalyzerApp& app);
  ~AnalyzerWindow() override;

  void Paint(Canvas& dc) override;
  void CloseRequested() override;

  SharedState& State() const;
  AnalyzerApp& App() const { return app_; }
  // The screen state this window was opened for (0 for the main window).
  int OwnState() const { return ownState_; }

 protected:
  // A screen window: initialises it with `parent` and `caption`, then sets
  // ScreenState, creates the screen's buttons, loads its menu and resets
  // TimePeriod where the screen does (the screen table in app/screen_table.h).
  AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state);

  void SharedCommand(int id) override;
  // Sends an internal refresh command to the topmost open screen, synchronously.
  void SendRefresh(int id);
  // A date picker opens the follow-on screen the screen table names for it, greying
  // the items the table says.
  void OpenFollowOn();

 private:
  // Rule R: patterns and skipping screens redraw at once, others invalidate.
  void RuleR();
  // Rule S: the skipping screen redraws at once, others invalidate.
  void RuleS();
  void OpenFirstLevel(int state);
  void OpenSecondLevel();
  void FirstLevelExit();
  void SecondLevelExit();
  void RunHelp(int id);

  AnalyzerApp& app_;
  int ownState_ = 0;
  QImage emblem_;  // BITMAP_1; empty in screen windows
};

}  // namespace tw

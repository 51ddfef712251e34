#pragma once
// The base of the main window and of every screen window: the shared state, the
// screen's buttons and menu from the screen table, and the command table they share.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "data/figure_table.h"
#include "platform/window.h"
#include "shell/shared_state.h"

class QDialog;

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
  // F1 opens the window's help: the first item of a screen's Help popup, Keyboard Help on
  // the main window; nothing while that item is greyed.
  void HelpPressed() override;

  // Read-only where the window is: a paint reads the state and never writes it.
  const SharedState& State() const;
  AnalyzerApp& App() const { return app_; }
  // The screen state this window was opened for (0 for the main window).
  int OwnState() const { return ownState_; }

  // Ctrl+Shift+C: the figures of ScreenFigures as tab-separated text and as CSV.
  std::optional<FigureTexts> Figures() const override;
  // The figures the window shows for the view it shows, from the same model as its paint;
  // the main window and a screen without figures of its own give the draws in use.
  virtual std::optional<FigureTable> ScreenFigures() const;

  // Brings up to date what this window shows of `field`, as it declared with RedrawOn;
  // nothing when it shows none of it. The operations of shell/state_changes.h call it.
  void Redraw(SharedField field);

 protected:
  // The main window, with no buttons or menu yet.
  AnalyzerWindow(AnalyzerApp& app, const std::string& caption);
  // A screen window: initialises it with `parent` and `caption`, then sets
  // ScreenState and the screen's opening TimePeriod, creates the screen's buttons and
  // loads its menu (the screen table in shell/screen_table.h).
  AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state);

  void SharedCommand(int id) override;
  // Says what the screen shows of the shared state: after a change of any of `fields`,
  // `redraw` runs (a screen that draws those parts at once gives its own).
  void RedrawOn(std::initializer_list<SharedField> fields, const std::function<void()>& redraw);
  // The same with the usual redraw, a paint of the chart area.
  void RedrawOn(std::initializer_list<SharedField> fields);
  // Schedules a paint of kChartArea.
  void InvalidateChartArea() { Invalidate(kChartArea); }
  // A date picker opens the follow-on screen the screen table names for it, greying
  // the items the table says.
  void OpenFollowOn();

 private:
  void FirstLevelExit();
  void SecondLevelExit();

  AnalyzerApp& app_;
  int ownState_ = 0;
  int helpItem_ = 0;  // what F1 opens: the screen table's help item of the screen
  std::map<SharedField, std::function<void()>> redraws_;
};

// Opens the dialog of a help command (the About box, a help item of the screen table)
// modal to `owner`; nullptr for any other id. The About box also says what the draws in use
// are (`historyLine`).
QDialog* RunHelpCommand(AnalyzerWindow& owner, int id, const std::string& historyLine = {});

}  // namespace tw

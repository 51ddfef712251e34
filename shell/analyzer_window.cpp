#include "shell/analyzer_window.h"

#include "data/history_csv.h"
#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"

namespace tw {

namespace {

// A picker's items that are greyed while its follow-on screen is open over it.
void SetFollowOnItems(platform::Window& picker, const ScreenDef& def, bool enabled) {
  picker.EnableMenuItem(def.followOnGreysHelp, enabled);
  if (!def.followOnGreysSteps) return;
  for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) picker.EnableMenuItem(id, enabled);
  for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id) picker.EnableMenuItem(id, enabled);
}

}  // namespace

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app, const std::string& caption)
    : platform::Window(nullptr, caption, platform::WindowKind::Main, app.Icon()), app_(app) {}

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state)
    : platform::Window(parent, caption, platform::WindowKind::Screen, app.Icon()), app_(app), ownState_(state) {
  SharedState& s = State();
  s.ScreenState = static_cast<std::int16_t>(state);
  const ScreenDef* def = FindScreen(state);
  if (!def) return;
  for (const ButtonDef& b : def->buttons) AddButton(b);
  if (def->resetsTimePeriod) s.TimePeriod = 1;
  SetMenu(LoadMenu(def->menu));
}

AnalyzerWindow::~AnalyzerWindow() = default;

SharedState& AnalyzerWindow::State() const { return app_.State(); }

void AnalyzerWindow::CloseRequested() {
  // A close request from the window manager takes the same way as the Exit buttons,
  // so the screen state and the greyed items stay consistent.
  if (screen::IsFirstLevel(ownState_)) Dispatch(cmd::Exit);
  else Dispatch(cmd::ExitSecondLevel);
}

void AnalyzerWindow::EscapePressed() { CloseRequested(); }

void AnalyzerWindow::SendRefresh(int id) { app_.SendCommand(id); }

void AnalyzerWindow::RedrawAfterButton() {
  const int st = State().ScreenState;
  if (st == screen::Patterns) SendRefresh(cmd::PatternsRefresh);
  else if (st == screen::SkippingTable) SendRefresh(cmd::SkippingRefresh);
  else InvalidateChartArea();
}

void AnalyzerWindow::RedrawAfterMenuChoice() {
  if (State().ScreenState == screen::SkippingTable) SendRefresh(cmd::SkippingRefresh);
  else InvalidateChartArea();
}

void AnalyzerWindow::SharedCommand(int id) {
  SharedState& s = State();
  if (IsHelpCommand(id)) {
    RunHelp(id);
    return;
  }
  if (id >= cmd::TimePeriodFirst && id <= cmd::TimePeriodLast) {
    s.TimePeriod = static_cast<std::int16_t>(id - cmd::TimePeriodFirst + 1);
    RedrawAfterMenuChoice();
    return;
  }
  if (id >= cmd::NumberFirst && id <= cmd::NumberLast) {
    s.TestedNumber = static_cast<std::int16_t>(id - cmd::NumberFirst + 1);
    RedrawAfterMenuChoice();
    return;
  }
  switch (id) {
    case cmd::BonusIncluded:
      s.BonusMode = 7;
      RedrawAfterButton();
      return;
    case cmd::BonusExcluded:
      s.BonusMode = 6;
      RedrawAfterButton();
      return;
    case cmd::Exit:
      FirstLevelExit();
      return;
    case cmd::NumberDown:
      s.TestedNumber = static_cast<std::int16_t>(s.TestedNumber < 2 ? 49 : s.TestedNumber - 1);
      RedrawAfterButton();
      return;
    case cmd::NumberUp:
      s.TestedNumber = static_cast<std::int16_t>(s.TestedNumber > 48 ? 1 : s.TestedNumber + 1);
      RedrawAfterButton();
      return;
    case cmd::ExitSecondLevel:
      SecondLevelExit();
      return;
    case cmd::NewRandomNumbers:
      InvalidateChartArea();
      NewRandomSet(s.randomSet, s.clock());
      return;
    default:
      return;  // no table entry: ignored
  }
}

void AnalyzerWindow::FirstLevelExit() {
  // Only a first-level screen leaves this way, and not while its follow-on screen is open.
  if (screen::IsFollowOn(State().ScreenState) || !screen::IsFirstLevel(ownState_)) return;
  if (MainWindow* main = app_.MainWindow()) main->EnableMenu(true);
  State().ScreenState = screen::MainMenu;
  app_.CloseScreen(*this);
}

void AnalyzerWindow::OpenFollowOn() {
  const ScreenDef* picker = FindScreen(State().ScreenState);
  if (!picker || picker->followOn == 0 || picker->state != ownState_) return;
  const ScreenDef* next = FindScreen(picker->followOn);
  if (!next) return;
  SetFollowOnItems(*this, *picker, false);
  app_.OpenScreen(next->state, *this, next->caption);
}

void AnalyzerWindow::SecondLevelExit() {
  // Only a follow-on screen leaves this way; elsewhere the command would close a
  // screen without restoring the state that belongs to it.
  if (!screen::IsFollowOn(ownState_)) return;
  SharedState& s = State();
  if (const ScreenDef* picker = FindPickerOf(s.ScreenState)) {
    s.ScreenState = static_cast<std::int16_t>(picker->state);
    if (auto* parent = Parent()) SetFollowOnItems(*parent, *picker, true);
  }
  app_.CloseScreen(*this);
}

void AnalyzerWindow::RunHelp(int id) { RunHelpCommand(*this, id, HistoryInUseText(State().store)); }

}  // namespace tw

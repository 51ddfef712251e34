#include "shell/analyzer_window.h"

#include "data/draw_figures.h"

#include "data/history_csv.h"
#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "shell/state_changes.h"

namespace tw {

namespace {

// A picker's items that are greyed while its follow-on screen is open over it: its help
// item, and its Go Back and Go Forward items where it has them.
void SetFollowOnItems(platform::Window& picker, const ScreenDef& def, bool enabled) {
  picker.EnableMenuItem(def.help.command, enabled);
  for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) picker.EnableMenuItem(id, enabled);
  for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id) picker.EnableMenuItem(id, enabled);
}

}  // namespace

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app, const std::string& caption)
    : platform::Window(nullptr, caption, platform::WindowKind::Main, app.Icon()),
      app_(app),
      helpItem_(cmd::HelpKeyboard) {}

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state)
    : platform::Window(parent, caption, platform::WindowKind::Screen, app.Icon()), app_(app), ownState_(state) {
  const ScreenDef* def = app.Screens().Find(state);
  EnterScreen(app, state, def ? def->openingPeriod : TimePeriod::None);
  if (!def) return;
  for (const ButtonDef& b : def->buttons) AddButton(b);
  SetMenu(app.Screens().MenuOf(*def));
  helpItem_ = def->help.command;
}

AnalyzerWindow::~AnalyzerWindow() = default;

const SharedState& AnalyzerWindow::State() const { return app_.State(); }

void AnalyzerWindow::RedrawOn(std::initializer_list<SharedField> fields, const std::function<void()>& redraw) {
  for (SharedField f : fields) redraws_[f] = redraw;
}

void AnalyzerWindow::RedrawOn(std::initializer_list<SharedField> fields) {
  RedrawOn(fields, [this] { InvalidateChartArea(); });
}

void AnalyzerWindow::Redraw(SharedField field) {
  if (auto it = redraws_.find(field); it != redraws_.end()) it->second();
}

void AnalyzerWindow::CloseRequested() {
  // A close request from the window manager takes the same way as the Exit buttons,
  // so the screen state and the greyed items stay consistent.
  if (app_.Screens().IsFollowOn(ownState_)) Dispatch(cmd::ExitSecondLevel);
  else Dispatch(cmd::Exit);
}

void AnalyzerWindow::EscapePressed() { CloseRequested(); }

void AnalyzerWindow::HelpPressed() {
  // As the item itself would: a greyed item opens nothing.
  if (helpItem_ != 0 && IsMenuItemEnabled(helpItem_)) Dispatch(helpItem_);
}

void AnalyzerWindow::SharedCommand(int id) {
  AnalyzerApp& app = App();
  if (app.Screens().DialogFor(id)) {
    RunHelpCommand(*this, id, HistoryInUseText(State().store));
    return;
  }
  if (id >= cmd::TimePeriodFirst && id <= cmd::TimePeriodLast) {
    SetTimePeriod(app, cmd::TimePeriodOfItem(id));
    return;
  }
  if (id >= cmd::NumberFirst && id <= cmd::NumberLast) {
    SetTestedNumber(app, cmd::NumberOfItem(id));
    return;
  }
  switch (id) {
    case cmd::BonusIncluded: SetBonusMode(app, BonusMode::Included); return;
    case cmd::BonusExcluded: SetBonusMode(app, BonusMode::Excluded); return;
    case cmd::Exit: FirstLevelExit(); return;
    case cmd::NumberDown: StepTestedNumber(app, -1); return;
    case cmd::NumberUp: StepTestedNumber(app, +1); return;
    case cmd::ExitSecondLevel: SecondLevelExit(); return;
    case cmd::NewRandomNumbers: NewRandomNumbers(app); return;
    default: return;  // no table entry: ignored
  }
}

void AnalyzerWindow::FirstLevelExit() {
  // Only a first-level screen leaves this way, and not while its follow-on screen is open.
  const ScreenTable& screens = app_.Screens();
  if (screens.IsFollowOn(State().ScreenState) || !screens.IsFirstLevel(ownState_)) return;
  if (MainWindow* main = app_.MainWindow()) main->EnableMenu(true);
  LeaveScreen(app_, screen::MainMenu);
  app_.CloseScreen(*this);
}

void AnalyzerWindow::OpenFollowOn() {
  const ScreenDef* picker = app_.Screens().Find(State().ScreenState);
  if (!picker || picker->followOn == 0 || picker->state != ownState_) return;
  const ScreenDef* next = app_.Screens().Find(picker->followOn);
  if (!next) return;
  SetFollowOnItems(*this, *picker, false);
  app_.OpenScreen(*next, *this);
}

void AnalyzerWindow::SecondLevelExit() {
  // Only a follow-on screen leaves this way; elsewhere the command would close a
  // screen without restoring the state that belongs to it.
  if (!app_.Screens().IsFollowOn(ownState_)) return;
  if (const ScreenDef* picker = app_.Screens().PickerOf(State().ScreenState)) {
    LeaveScreen(app_, picker->state);
    if (auto* parent = Parent()) SetFollowOnItems(*parent, *picker, true);
  }
  app_.CloseScreen(*this);
}

QDialog* RunHelpCommand(AnalyzerWindow& owner, int id, const std::string& historyLine) {
  const platform::DialogTemplate* dialog = owner.App().Screens().DialogFor(id);
  return dialog ? RunDialog(owner, *dialog, historyLine) : nullptr;
}

std::optional<platform::Window::FigureTexts> AnalyzerWindow::Figures() const {
  const std::optional<FigureTable> t = ScreenFigures();
  if (!t) return std::nullopt;
  return FigureTexts{FigureTabText(*t), FigureCsv(*t)};
}

std::optional<FigureTable> AnalyzerWindow::ScreenFigures() const {
  return DrawFigures(State().store, TimePeriod::SinceDayOne);
}

}  // namespace tw

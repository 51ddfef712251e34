#include "shell/analyzer_window.h"

#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "resources/images.h"
#include "resources/menus.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/screen_table.h"

namespace tw {

namespace {

constexpr const char* kMainCaption = "Tidewell 'Lotto 6/49' Analyzer";
constexpr int kEmblemX = 218;
constexpr int kEmblemY = 50;

// The main window's menu (About and the help items), greyed while a screen is open.
void SetMainMenuCommands(platform::Window& main, bool enabled) {
  for (int id : main.MenuItemIds()) main.EnableMenuItem(id, enabled);
}

// A picker's items that are greyed while its follow-on screen is open over it.
void SetFollowOnItems(platform::Window& picker, const ScreenDef& def, bool enabled) {
  picker.EnableMenuItem(def.followOnGreysHelp, enabled);
  if (!def.followOnGreysSteps) return;
  for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) picker.EnableMenuItem(id, enabled);
  for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id) picker.EnableMenuItem(id, enabled);
}

}  // namespace

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app)
    : platform::Window(nullptr, kMainCaption, platform::WindowKind::Main), app_(app) {
  for (const ButtonDef& b : MainButtons()) AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
  SetMenu(LoadMenu("menum"));
  SharedState& s = State();
  s.ScreenState = screen::MainMenu;
  // The draw store derives its ring header and recent draws when it is loaded,
  // so the recent slots (with the empty slot 209) are ready here.
  NewRandomSet(s.randomSet, s.clock());
  s.TestedNumber = 1;
  s.BonusMode = 7;
  // Set up once for every window of the program, as the window class is.
  platform::Window::SetProgramIcon(ProgramIcon());
  emblem_ = LoadEmblem();
}

AnalyzerWindow::AnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state)
    : platform::Window(parent, caption, platform::WindowKind::Screen), app_(app), ownState_(state) {
  SharedState& s = State();
  s.ScreenState = static_cast<std::int16_t>(state);
  const ScreenDef* def = FindScreen(state);
  if (!def) return;
  for (const ButtonDef& b : def->buttons) AddButton(b.id, b.text, b.x, b.y, b.width, b.height);
  if (def->resetsTimePeriod) s.TimePeriod = 1;
  SetMenu(LoadMenu(def->menu));
}

AnalyzerWindow::~AnalyzerWindow() = default;

SharedState& AnalyzerWindow::State() const { return app_.State(); }

void AnalyzerWindow::Paint(Canvas&) {
  // Screens without a paint of their own show an empty LightGrey client area.
  if (!emblem_.isNull()) DrawBitmap(kEmblemX, kEmblemY, emblem_);
}

void AnalyzerWindow::CloseRequested() {
  // A close request from the window manager takes the same way as the Exit buttons,
  // so the screen state and the greyed items stay consistent.
  if (ownState_ == screen::MainMenu) app_.Quit();
  else if (screen::IsFirstLevel(ownState_)) Dispatch(cmd::Exit);
  else Dispatch(cmd::ExitSecondLevel);
}

void AnalyzerWindow::SendRefresh(int id) { app_.SendCommand(id); }

void AnalyzerWindow::RuleR() {
  const int st = State().ScreenState;
  if (st == screen::Patterns) SendRefresh(cmd::PatternsRefresh);
  else if (st == screen::SkippingTable) SendRefresh(cmd::SkippingRefresh);
  else InvalidateChartArea();
}

void AnalyzerWindow::RuleS() {
  if (State().ScreenState == screen::SkippingTable) SendRefresh(cmd::SkippingRefresh);
  else InvalidateChartArea();
}

void AnalyzerWindow::SharedCommand(int id) {
  SharedState& s = State();
  if (const int opened = StateForButton(id)) {
    if (s.ScreenState == screen::MainMenu && ownState_ == screen::MainMenu) OpenFirstLevel(opened);
    return;
  }
  if (IsHelpCommand(id)) {
    RunHelp(id);
    return;
  }
  if (id >= cmd::TimePeriodFirst && id <= cmd::TimePeriodLast) {
    s.TimePeriod = static_cast<std::int16_t>(id - cmd::TimePeriodFirst + 1);
    RuleS();
    return;
  }
  if (id >= cmd::NumberFirst && id <= cmd::NumberLast) {
    s.TestedNumber = static_cast<std::int16_t>(id - cmd::NumberFirst + 1);
    RuleS();
    return;
  }
  switch (id) {
    case cmd::ExitProgram:
      if (s.ScreenState == screen::MainMenu && ownState_ == screen::MainMenu) app_.Quit();
      return;
    case cmd::BonusIncluded:
      s.BonusMode = 7;
      RuleR();
      return;
    case cmd::BonusExcluded:
      s.BonusMode = 6;
      RuleR();
      return;
    case cmd::Exit:
      FirstLevelExit();
      return;
    case cmd::NumberDown:
      s.TestedNumber = static_cast<std::int16_t>(s.TestedNumber < 2 ? 49 : s.TestedNumber - 1);
      RuleR();
      return;
    case cmd::NumberUp:
      s.TestedNumber = static_cast<std::int16_t>(s.TestedNumber > 48 ? 1 : s.TestedNumber + 1);
      RuleR();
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

void AnalyzerWindow::OpenFirstLevel(int state) {
  const ScreenDef* def = FindScreen(state);
  if (!def) return;
  SetMainMenuCommands(*this, false);
  app_.OpenScreen(state, *this, def->caption);
}

void AnalyzerWindow::FirstLevelExit() {
  // Only a first-level screen leaves this way, and not while its follow-on screen is open.
  if (screen::IsFollowOn(State().ScreenState) || !screen::IsFirstLevel(ownState_)) return;
  if (auto* main = app_.MainWindow()) SetMainMenuCommands(*main, true);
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

void AnalyzerWindow::RunHelp(int id) { RunHelpCommand(*this, id); }

}  // namespace tw

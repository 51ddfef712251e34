#include "shell/main_window.h"

#include "data/history_csv.h"
#include "draw/primitives.h"
#include "resources/command_ids.h"
#include "resources/images.h"
#include "resources/menus.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/history_menu.h"
#include "shell/screen_table.h"
#include "shell/state_changes.h"

namespace tw {

namespace {
constexpr const char* kMainCaption = "Tidewell 'Lotto 6/49' Analyzer";
constexpr int kEmblemX = 218;
constexpr int kEmblemY = 50;
constexpr int kEmblemCentreX = 320;
constexpr int kHistoryLineY = 176;
constexpr Rect kHistoryLine{10, 174, 628, 194};
// Created after the buttons that open screens.
constexpr ButtonDef kExitProgram{cmd::ExitProgram, "Exit Program", 259, 260, 120, 70};
}  // namespace

MainWindow::MainWindow(AnalyzerApp& app) : AnalyzerWindow(app, kMainCaption), emblem_(LoadEmblem()) {
  // A screen opens only while no screen is open: a button or a menu item can still be
  // reached through the command table when one is.
  const ScreenTable& screens = app.Screens();
  for (const ScreenDef& def : screens.Rows()) {
    if (def.opener.kind == ScreenOpener::FollowOn) continue;
    OwnCommand(def.opener.id, [this, state = def.state] {
      if (State().ScreenState == screen::MainMenu) OpenFirstLevel(state);
    });
  }
  for (const ButtonDef& b : screens.MainButtons()) AddButton(b);
  AddButton(kExitProgram);
  OwnCommand(cmd::ExitProgram, [this] {
    if (State().ScreenState == screen::MainMenu) App().Quit();
  });
  for (int id : {cmd::ImportHistory, cmd::ExportHistory, cmd::UseBuiltInHistory})
    OwnCommand(id, [this, id] { RunHistoryCommand(*this, id); });
  SetMenu(screens.MainMenu(MainWindowPopups()));
  RedrawOn({SharedField::History}, [this] { ShowHistoryInUse(); });
  SetStartingValues(app);
}

void MainWindow::Paint(Canvas& dc) const {
  DrawBitmap(kEmblemX, kEmblemY, emblem_);
  // Under the emblem, what the draws are: the built-in sample or the span of the user's own.
  // The band is cleared first, since a longer line may have stood there before an import.
  DrawFilledBox(dc, kHistoryLine.left, kHistoryLine.top, kHistoryLine.right, kHistoryLine.bottom, 1, LightGrey);
  const std::string line = HistoryInUseText(State().store);
  dc.SetBkColor(LightGrey);
  dc.SetTextColor(Navy);
  Text(dc, kEmblemCentreX - dc.TextWidth(line.data(), static_cast<int>(line.size())) / 2, kHistoryLineY, line);
}

void MainWindow::ShowHistoryInUse() { Invalidate(kHistoryLine); }

void MainWindow::CloseRequested() { App().Quit(); }

bool MainWindow::AcceptsDroppedFile() const { return State().ScreenState == screen::MainMenu; }

void MainWindow::FileDropped(const std::string& path) {
  if (AcceptsDroppedFile()) ImportHistoryFrom(*this, path);
}

void MainWindow::EnableMenu(bool enabled) {
  for (int id : MenuItemIds()) EnableMenuItem(id, enabled);
}

void MainWindow::OpenFirstLevel(int state) {
  const ScreenDef* def = App().Screens().Find(state);
  if (!def) return;
  EnableMenu(false);
  App().OpenScreen(*def, *this);
}

}  // namespace tw

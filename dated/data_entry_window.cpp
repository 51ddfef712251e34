#include "dated/data_entry_window.h"

#include "dated/date_picker_window.h"
#include "platform/message.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/state_changes.h"

namespace tw {

DataEntryWindow::DataEntryWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::DataEntry) {
  const SharedState& s = State();
  // Loaded at every opening, so an edit never outlives the screen.
  if (s.EntrySlot >= 1 && s.EntrySlot <= kNextSlot) edit_.EntryBuffer = s.store.RecentDraws(s.EntrySlot);
  edit_.EntryInvalid = EntryInvalidOf(edit_.EntryBuffer);
  edit_.LastClickX = 0;
  edit_.LastClickY = 0;
  edit_.LastClickRight = 0;

  SetKeyboardArea(true);
  OwnCommand(cmd::SaveAndExit, [this] { SaveAndExit(); });
}

void DataEntryWindow::Paint(Canvas& dc) const {
  PaintDataEntryPage(dc, State().PickedDateText);
  DrawEntryRefresh(dc, {}, edit_);
  if (cursor_.shown) DrawGridCursor(dc, cursor_.cell, true);
}

bool DataEntryWindow::KeyDown(platform::Key key, bool shift) {
  int dColumn = 0, dRow = 0;
  switch (key) {
    case platform::Key::Left: dColumn = -1; break;
    case platform::Key::Right: dColumn = 1; break;
    case platform::Key::Up: dRow = -1; break;
    case platform::Key::Down: dRow = 1; break;
    case platform::Key::Space: {
      if (!cursor_.shown) PlaceCursor(cursor_.cell);
      const ClientPoint p = CellCentre(cursor_.cell);
      Click(p.x, p.y, shift);
      return true;
    }
  }
  // The first arrow only shows the cursor, so the user sees where it stands before it moves.
  PlaceCursor(cursor_.shown ? MovedCell(cursor_.cell, dColumn, dRow) : cursor_.cell);
  return true;
}

void DataEntryWindow::PlaceCursor(GridCell to) {
  const GridCursor before = cursor_;
  cursor_ = {to, true};
  DrawImmediately([&](Canvas& dc) {
    if (before.shown && !(before.cell == to)) DrawGridCursor(dc, before.cell, false);
    DrawGridCursor(dc, to, true);
  });
}

void DataEntryWindow::LeftButtonDown(int x, int y) { Click(x, y, false); }
void DataEntryWindow::RightButtonDown(int x, int y) { Click(x, y, true); }

void DataEntryWindow::Click(int x, int y, bool right) {
  if (const std::optional<std::vector<FrameStroke>> edit = ClickEntry(edit_, x, y, right))
    DrawImmediately([&](Canvas& dc) { DrawEntryRefresh(dc, *edit, edit_); });
}

void DataEntryWindow::SaveAndExit() {
  if (edit_.EntryInvalid != 0) return;
  const SharedState& s = State();
  std::optional<DrawStore> saved = StoreWithEntry(s.store, s.EntrySlot, edit_.EntryBuffer);
  if (!saved) {
    // A complete draw is refused only when the history cannot grow: say so rather than do nothing.
    if (s.EntrySlot == kNextSlot)
      platform::ShowWarning(*this, "Draw Not Saved",
                            "The draw history already holds " + std::to_string(s.store.TotalDraws()) +
                                " draws, the most it can keep: no further draw can be added.");
    return;
  }
  if (App().saveHistory) {
    // Kept on disk first: when that fails the program's data and the edit stay as they are.
    if (const std::optional<std::string> failure = App().saveHistory(*saved)) {
      platform::ShowWarning(*this, "Draw Not Saved",
                            *failure + "\n\nThe draw is still on the screen; nothing was changed.");
      return;
    }
  }
  const bool added = s.EntrySlot == kNextSlot;
  ReplaceHistory(App(), std::move(*saved));
  // The added draw is now the newest one; the pick stays on the same draw, whose date the
  // picker now reads from the history.
  MoveCalendarPick(App(), {s.CalendarCursor, added ? static_cast<std::int16_t>(kRingSlots) : s.EntrySlot});
  Dispatch(cmd::ExitSecondLevel);
}

}  // namespace tw

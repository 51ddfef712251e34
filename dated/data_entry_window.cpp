#include "dated/data_entry_window.h"

#include "platform/message.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"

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

  OwnCommand(cmd::EntryRefresh, [this] { DrawImmediately([this](Canvas& dc) { RunEntryRefresh(dc, edit_); }); });
  OwnCommand(cmd::SaveAndExit, [this] { SaveAndExit(); });
}

void DataEntryWindow::Paint(Canvas& dc) {
  PaintDataEntryPage(dc, State().PickedDateText);
  edit_.LastClickX = kPaintClickX;
  RunEntryRefresh(dc, edit_);
}

void DataEntryWindow::LeftButtonDown(int x, int y) { Click(x, y, false); }
void DataEntryWindow::RightButtonDown(int x, int y) { Click(x, y, true); }

void DataEntryWindow::Click(int x, int y, bool right) {
  edit_.LastClickX = static_cast<std::int16_t>(x);
  edit_.LastClickY = static_cast<std::int16_t>(y);
  edit_.LastClickRight = right ? 1 : 0;
  if (InsideEntryGrid(x, y)) SendRefresh(cmd::EntryRefresh);
}

void DataEntryWindow::SaveAndExit() {
  if (edit_.EntryInvalid != 0) return;
  SharedState& s = State();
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
  s.store = std::move(*saved);
  // The added draw is now the newest one; the pick stays on the same draw.
  if (added) s.EntrySlot = static_cast<std::int16_t>(kRingSlots);
  Dispatch(cmd::ExitSecondLevel);
}

}  // namespace tw

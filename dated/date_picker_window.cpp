#include "dated/date_picker_window.h"

#include "data/draw_store.h"
#include "dated/calendar_page.h"
#include "dated/date_navigation.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/state_changes.h"

namespace tw {

namespace {

// A follow-on screen is open over the picker.
bool FollowOnOpen(const SharedState& s) { return screen::IsFollowOn(s.ScreenState); }

}  // namespace

DatePickerWindow::DatePickerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state)
    : AnalyzerWindow(app, parent, caption, state) {
  SharedState& s = State();
  const int total = s.store.TotalDraws();
  // The bound follows the history, so draws entered after the embedded ones can be picked.
  s.CalendarLimit = static_cast<std::int16_t>(total);
  s.CalendarCursor = static_cast<std::int16_t>(state == screen::TrendPicker ? 0 : total - 1);
  if (state == screen::EntryPicker) s.EntrySlot = static_cast<std::int16_t>(kRingSlots);

  RedrawOn({SharedField::CalendarPick}, [this] { DrawImmediately([this](Canvas& dc) { CalendarRefresh(dc); }); });
  OwnCommand(cmd::Proceed, [this] { Proceed(); });
  for (int id = cmd::OneDrawBack; id <= cmd::LastEnteredDraw; ++id) OwnCommand(id, [this, id] { Navigate(id); });
  if (state != screen::EntryPicker) {
    for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) OwnCommand(id, [this, id] { Navigate(id); });
    for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id) OwnCommand(id, [this, id] { Navigate(id); });
  }
}

void DatePickerWindow::Paint(Canvas& dc) {
  PaintCalendarPage(dc, State().ScreenState);
  CalendarRefresh(dc);
}

void DatePickerWindow::CalendarRefresh(Canvas& dc) {
  SharedState& s = State();
  const CalendarView view = ComputeCalendarView(s.ScreenState, s.CalendarCursor, s.EntrySlot, s.store);
  s.PickedDateText = view.PickedDateText;
  s.PickedSpanText = view.PickedSpanText;
  DrawCalendarView(dc, view);
}

void DatePickerWindow::Navigate(int command) {
  SharedState& s = State();
  if (FollowOnOpen(s)) return;
  const CalendarPick moved =
      MovePick(s.ScreenState, command, {s.CalendarCursor, s.EntrySlot}, s.CalendarLimit, s.store.TotalDraws());
  s.CalendarCursor = moved.CalendarCursor;
  s.EntrySlot = moved.EntrySlot;
  // Redrawn even when the pick did not move.
  RedrawWindowsShowing(App(), SharedField::CalendarPick);
}

void DatePickerWindow::Proceed() {
  if (FollowOnOpen(State())) return;
  OpenFollowOn();
}

FrequencyDatePicker::FrequencyDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::FrequencyPicker) {}

EntryDatePicker::EntryDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::EntryPicker) {}

TrendDatePicker::TrendDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::TrendPicker) {}

}  // namespace tw

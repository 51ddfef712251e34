/*
 * Runs the date pickers on one shared pick. A command id becomes a DateStep, Navigate has MovePick
 * compute the new pick, and MoveCalendarPick stores it with its texts; the change of that shared
 * field then calls DrawPick. The constructor sets the calendar limit and the starting pick before
 * it hooks up the redraw and the commands. Once a follow-on screen is open, both Navigate and
 * Proceed do nothing.
 */
#include "dated/date_picker_window.h"

#include "data/draw_store.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/state_changes.h"

namespace tw {

void MoveCalendarPick(AnalyzerApp& app, CalendarPick pick) {
  // The texts are made from the same index that is stored with them, so that the date shown and
  // the pick cannot drift apart.
  PickedTexts texts = PickedTextsOf(pick.CalendarCursor, app.State().store);
  SetCalendarPick(app, pick.CalendarCursor, pick.EntrySlot, std::move(texts.PickedDateText),
                  std::move(texts.PickedSpanText));
}

std::optional<DateStep> DateStepOfCommand(int id) {
  // The jump items are reached by offset from the first id, so the four Go Back ids must be
  // consecutive and in the order 100, 200, 500, 1000; the same goes for Go Forward.
  switch (id) {
    case cmd::OneDrawBack: return DateStep::OneDrawBack;
    case cmd::OneDrawAhead: return DateStep::OneDrawAhead;
    case cmd::EightDrawsBack: return DateStep::EightDrawsBack;
    case cmd::EightDrawsAhead: return DateStep::EightDrawsAhead;
    case cmd::FirstEnteredDraw: return DateStep::FirstEnteredDraw;
    case cmd::LastEnteredDraw: return DateStep::LastEnteredDraw;
    case cmd::GoBackFirst: return DateStep::Back100;
    case cmd::GoBackFirst + 1: return DateStep::Back200;
    case cmd::GoBackFirst + 2: return DateStep::Back500;
    case cmd::GoBackLast: return DateStep::Back1000;
    case cmd::GoForwardFirst: return DateStep::Ahead100;
    case cmd::GoForwardFirst + 1: return DateStep::Ahead200;
    case cmd::GoForwardFirst + 2: return DateStep::Ahead500;
    case cmd::GoForwardLast: return DateStep::Ahead1000;
    default: return std::nullopt;
  }
}

DatePickerWindow::DatePickerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state,
                                   PickerKind kind)
    : AnalyzerWindow(app, parent, caption, state), kind_(kind) {
  const SharedState& s = State();
  const int total = s.store.TotalDraws();
  // The bound follows the history, so draws entered after the embedded ones can be picked.
  LimitCalendarToHistory(app);
  // The trend graph runs forward from its pick and so starts at draw 0; the other pickers start at
  // the newest draw.
  CalendarPick start{static_cast<std::int16_t>(kind == PickerKind::TrendGraph ? 0 : total - 1), s.EntrySlot};
  // Slot 208 belongs to index total - 1, so slot and index agree from the start, as MoveSlot later
  // keeps them.
  if (kind == PickerKind::DataEntry) start.EntrySlot = static_cast<std::int16_t>(kRingSlots);
  MoveCalendarPick(app, start);

  RedrawOn({SharedField::CalendarPick}, [this] { DrawImmediately([this](Canvas& dc) { DrawPick(dc); }); });
  OwnCommand(cmd::Proceed, [this] { Proceed(); });
  // The optional is dereferenced unchecked, so each id in these ranges needs a case in
  // DateStepOfCommand.
  for (int id = cmd::OneDrawBack; id <= cmd::LastEnteredDraw; ++id)
    OwnCommand(id, [this, id] { Navigate(*DateStepOfCommand(id)); });
  // The data-entry picker moves within its slots, and MoveSlot has no rule for the long jumps.
  if (kind != PickerKind::DataEntry) {
    for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id)
      OwnCommand(id, [this, id] { Navigate(*DateStepOfCommand(id)); });
    for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id)
      OwnCommand(id, [this, id] { Navigate(*DateStepOfCommand(id)); });
  }
}

void DatePickerWindow::Paint(Canvas& dc) const {
  PaintCalendarPage(dc, kind_);
  DrawPick(dc);
}

void DatePickerWindow::DrawPick(Canvas& dc) const {
  const SharedState& s = State();
  DrawCalendarView(dc, ComputeCalendarView(kind_, s.CalendarCursor, s.EntrySlot, s.store));
}

void DatePickerWindow::Navigate(DateStep step) {
  const SharedState& s = State();
  // The follow-on screen computes its contents from the same shared pick, so a step taken now
  // would change the data under it.
  if (FollowOnOpen()) return;
  const PickKind moves = kind_ == PickerKind::DataEntry ? PickKind::EntrySlot : PickKind::Draw;
  // Redrawn even when the pick did not move.
  MoveCalendarPick(App(),
                   MovePick(moves, step, {s.CalendarCursor, s.EntrySlot}, s.CalendarLimit, s.store.TotalDraws()));
}

void DatePickerWindow::Proceed() {
  // Keeps a second press from opening another follow-on screen over the first.
  if (FollowOnOpen()) return;
  OpenFollowOn();
}

FrequencyDatePicker::FrequencyDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::FrequencyPicker, PickerKind::FrequencyChart) {}

EntryDatePicker::EntryDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::EntryPicker, PickerKind::DataEntry) {}

TrendDatePicker::TrendDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : DatePickerWindow(app, parent, caption, screen::TrendPicker, PickerKind::TrendGraph) {}

}  // namespace tw

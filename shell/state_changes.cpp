/*
 * Holds the operations that write the shared state, each fetching it through WritableState. An
 * operation on a value that screens display stores it first and then tells every open window,
 * which repaints if it declared that field. Entering or leaving a screen, releasing a held number
 * and setting the calendar limit store without a redraw.
 */
#include "shell/state_changes.h"

#include <utility>

#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"

namespace tw {

SharedState& WritableState(AnalyzerApp& app) { return app.state_; }

namespace {

void RedrawWindowsShowing(AnalyzerApp& app, SharedField field) {
  for (AnalyzerWindow* w : app.OpenWindows()) w->Redraw(field);
}

}  // namespace

void SetStartingValues(AnalyzerApp& app) {
  SharedState& s = WritableState(app);
  s.ScreenState = screen::MainMenu;
  // The draw store derives its ring header and recent draws when it is loaded,
  // so the recent slots (with the empty slot 209) are ready here.
  NewRandomNumbers(app);
  s.TestedNumber = 1;
  s.heldTestedNumber = 0;
  s.bonusMode = BonusMode::Included;
}

void EnterScreen(AnalyzerApp& app, int state, TimePeriod openingPeriod) {
  SharedState& s = WritableState(app);
  s.ScreenState = static_cast<std::int16_t>(state);
  // None leaves the period chosen on an earlier screen in force.
  if (openingPeriod != TimePeriod::None) s.timePeriod = openingPeriod;
}

// `below` is the state to return to: the main menu from a first-level screen, the picker's from a
// follow-on. Clearing the hold here keeps a held number from blocking changes on later screens.
void LeaveScreen(AnalyzerApp& app, int below) {
  SharedState& s = WritableState(app);
  s.ScreenState = static_cast<std::int16_t>(below);
  s.heldTestedNumber = 0;
}

void SetBonusMode(AnalyzerApp& app, BonusMode mode) {
  WritableState(app).bonusMode = mode;
  RedrawWindowsShowing(app, SharedField::Bonus);
}

void SetTestedNumber(AnalyzerApp& app, int number) {
  SharedState& s = WritableState(app);
  // A held number beats the requested one: with 7 held, asking for 12 stores 7.
  s.TestedNumber = s.heldTestedNumber != 0 ? s.heldTestedNumber : static_cast<std::int16_t>(number);
  RedrawWindowsShowing(app, SharedField::TestedNumber);
}

// Only the sign of `step` counts, and the number wraps within 1 to 49: down from 1 gives 49, up
// from 49 gives 1. While a number is held, the step ends on that number.
void StepTestedNumber(AnalyzerApp& app, int step) {
  const int n = app.State().TestedNumber;
  if (step < 0) SetTestedNumber(app, n < 2 ? 49 : n - 1);
  else SetTestedNumber(app, n > 48 ? 1 : n + 1);
}

// The hold is set first, so that SetTestedNumber picks up the new number even if another was held
// before.
void HoldTestedNumber(AnalyzerApp& app, int number) {
  WritableState(app).heldTestedNumber = static_cast<std::int16_t>(number);
  SetTestedNumber(app, number);
}

// TestedNumber keeps its value; it merely becomes free to change again.
void ReleaseTestedNumber(AnalyzerApp& app) { WritableState(app).heldTestedNumber = 0; }

void SetTimePeriod(AnalyzerApp& app, TimePeriod period) {
  WritableState(app).timePeriod = period;
  RedrawWindowsShowing(app, SharedField::Period);
}

void NewRandomNumbers(AnalyzerApp& app) {
  SharedState& s = WritableState(app);
  NewRandomSet(s.randomSet, s.clock());
  // Sorted before the redraw, so that windows paint the finished set.
  SortRandomSet(s.randomSet);
  RedrawWindowsShowing(app, SharedField::RandomNumbers);
}

// Takes the draw count as it is now; replacing the history later does not update the limit until
// this runs again.
void LimitCalendarToHistory(AnalyzerApp& app) {
  SharedState& s = WritableState(app);
  s.CalendarLimit = static_cast<std::int16_t>(s.store.TotalDraws());
}

void SetCalendarPick(AnalyzerApp& app, std::int16_t calendarCursor, std::int16_t entrySlot, std::string pickedDateText,
                     std::string pickedSpanText) {
  SharedState& s = WritableState(app);
  s.CalendarCursor = calendarCursor;
  s.EntrySlot = entrySlot;
  s.PickedDateText = std::move(pickedDateText);
  s.PickedSpanText = std::move(pickedSpanText);
  // One redraw after all four values are stored, so no window paints a new cursor with the old
  // texts.
  RedrawWindowsShowing(app, SharedField::CalendarPick);
}

// Changes the store in memory only; PutInUse has the old draws kept and the new ones saved before
// it calls this.
void ReplaceHistory(AnalyzerApp& app, DrawStore store) {
  WritableState(app).store = std::move(store);
  RedrawWindowsShowing(app, SharedField::History);
}

}  // namespace tw

#pragma once
// The three date pickers: the frequency chart's end date (state 5), the draw to
// enter or correct (state 7) and the trend graph's start date (state 8). They share
// one page, one navigation and one proceed; only the starting pick, the follow-on
// screen and the menu items greyed while it is open differ.
#include <optional>
#include <string>

#include "dated/calendar_page.h"
#include "dated/date_navigation.h"
#include "shell/analyzer_window.h"

namespace tw {

// Moves the pick to `pick` with the picked texts the follow-on screens show of it
// (PickedTextsOf); the open picker redraws at once. Also after a save, which may give the
// picked draw another date.
void MoveCalendarPick(AnalyzerApp& app, CalendarPick pick);

// The step a picker's button or Go Back / Go Forward item asks for; nothing for any other id.
std::optional<DateStep> DateStepOfCommand(int id);

class DatePickerWindow : public AnalyzerWindow {
 public:
  void Paint(Canvas& dc) const override;

 protected:
  DatePickerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state, PickerKind kind);

 private:
  // The calendar, the date and the numbers of the pick: the paint and the redraw after
  // a move both draw them.
  void DrawPick(Canvas& dc) const;
  void Navigate(DateStep step);
  void Proceed();
  // Its follow-on screen is open over it: the state is no longer the picker's own.
  bool FollowOnOpen() const { return State().ScreenState != OwnState(); }

  PickerKind kind_;
};

class FrequencyDatePicker final : public DatePickerWindow {
 public:
  FrequencyDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
};

class EntryDatePicker final : public DatePickerWindow {
 public:
  EntryDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
};

class TrendDatePicker final : public DatePickerWindow {
 public:
  TrendDatePicker(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
};

}  // namespace tw

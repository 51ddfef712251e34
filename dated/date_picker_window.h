#pragma once
// The three date pickers: the frequency chart's end date (state 5), the draw to
// enter or correct (state 7) and the trend graph's start date (state 8). They share
// one page, one navigation and one proceed; only the starting pick, the follow-on
// screen and the menu items greyed while it is open differ.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class DatePickerWindow : public AnalyzerWindow {
 public:
  void Paint(Canvas& dc) override;

 protected:
  DatePickerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state);

 private:
  // Recomputes the pick's texts into the shared state and draws the calendar,
  // the date and the numbers; the paint and the refresh command both use it.
  void CalendarRefresh(Canvas& dc);
  void Navigate(int command);
  void Proceed();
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

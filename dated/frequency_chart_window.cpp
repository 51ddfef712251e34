/*
 * Shows the frequency chart for the shared pick and bonus mode, keeping no chart of its own: Paint
 * and ScreenFigures each compute it anew from the shared state.
 */
#include "dated/frequency_chart_window.h"

#include "data/calendar.h"
#include "dated/frequency_chart.h"
#include "resources/screen_state.h"

namespace tw {

FrequencyChartWindow::FrequencyChartWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::FrequencyChart) {
  // The pick is not listed because the picker underneath ignores its steps while this screen is
  // open.
  RedrawOn({SharedField::Bonus});
}

void FrequencyChartWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  const FrequencyChart chart = ComputeFrequencyChart(s.store.DrawHistory(), s.CalendarCursor, s.bonusMode);
  PaintFrequencyChart(dc, chart, s.bonusMode, LongDateText(s.store.DateOfDraw(0)), s.PickedSpanText);
}

std::optional<FigureTable> FrequencyChartWindow::ScreenFigures() const {
  const SharedState& s = State();
  return FrequencyChartFigures(s.store, s.CalendarCursor, s.bonusMode);
}

}  // namespace tw

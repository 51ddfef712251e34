/*
 * Shows the overdue chart for the shared bonus mode, rebuilding it from the store whenever it is
 * painted or its figures are requested.
 */
#include "analyses/overdue_chart_window.h"

#include "resources/screen_state.h"

namespace tw {

OverdueChartWindow::OverdueChartWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::OverdueChart) {
  // The period is left out because the scores use fixed bands of draws whatever period is chosen.
  RedrawOn({SharedField::Bonus});
}

void OverdueChartWindow::Paint(Canvas& dc) const {
  PaintOverdueChart(dc, ComputeOverdueChart(State().store, State().bonusMode));
}

std::optional<FigureTable> OverdueChartWindow::ScreenFigures() const {
  const SharedState& s = State();
  return OverdueFigures(ComputeOverdueChart(s.store, s.bonusMode));
}

}  // namespace tw

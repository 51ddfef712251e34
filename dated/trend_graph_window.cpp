/*
 * Shows the trend line of the tested number from the shared pick. Paint and ScreenFigures pass the
 * same shared values to the computation, so the exported figures belong to the line on screen.
 */
#include "dated/trend_graph_window.h"

#include "dated/trend_graph.h"
#include "resources/screen_state.h"

namespace tw {

TrendGraphWindow::TrendGraphWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::TrendGraph) {
  // Either field changes which draws count as hits, and with that the whole line.
  RedrawOn({SharedField::Bonus, SharedField::TestedNumber});
}

void TrendGraphWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  const TrendGraph graph = ComputeTrendGraph(s.store, s.CalendarCursor, s.CalendarLimit, s.TestedNumber, s.bonusMode);
  PaintTrendGraph(dc, graph, s.TestedNumber, s.bonusMode, s.PickedDateText);
}

std::optional<FigureTable> TrendGraphWindow::ScreenFigures() const {
  const SharedState& s = State();
  return TrendFigures(s.store, s.CalendarCursor, s.CalendarLimit, s.TestedNumber, s.bonusMode);
}

}  // namespace tw

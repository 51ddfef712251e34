#include "dated/trend_graph_window.h"

#include "dated/trend_graph.h"
#include "resources/screen_state.h"

namespace tw {

TrendGraphWindow::TrendGraphWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::TrendGraph) {
  RedrawOn({SharedField::BonusMode, SharedField::TestedNumber});
}

void TrendGraphWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  const TrendGraph graph = ComputeTrendGraph(s.store, s.CalendarCursor, s.CalendarLimit, s.TestedNumber, s.BonusMode);
  PaintTrendGraph(dc, graph, s.TestedNumber, s.BonusMode, s.PickedDateText);
}

}  // namespace tw

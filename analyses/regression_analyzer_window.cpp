/*
 * Shows the regression chart in a window and recomputes it from the shared state at each paint and
 * each request for figures, so it holds no result that could go stale.
 */
#include "analyses/regression_analyzer_window.h"

#include "resources/screen_state.h"

namespace tw {

RegressionAnalyzerWindow::RegressionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::RegressionAnalyzer) {
  // These are the two settings the chart is computed from.
  RedrawOn({SharedField::Bonus, SharedField::TestedNumber});
}

void RegressionAnalyzerWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintRegressionChart(dc, ComputeRegressionChart(s.store, s.TestedNumber, s.bonusMode));
}

std::optional<FigureTable> RegressionAnalyzerWindow::ScreenFigures() const {
  const SharedState& s = State();
  return RegressionFigures(ComputeRegressionChart(s.store, s.TestedNumber, s.bonusMode));
}

}  // namespace tw

/*
 * Connects the conjunction chart to its window. Painting and the figure table each compute the
 * chart afresh from the shared state, so no result is stored here that could go stale. A click on
 * a column holds that number as the tested one, and a click elsewhere releases it.
 */
#include "analyses/conjunction_analyzer_window.h"

#include "resources/screen_state.h"
#include "shell/state_changes.h"

namespace tw {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent,
                                                     const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::ConjunctionAnalyzer) {
  RedrawOn({SharedField::Bonus, SharedField::Period, SharedField::TestedNumber});
}

void ConjunctionAnalyzerWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintConjunctionChart(dc, ComputeConjunctionChart(s.store, s.timePeriod, s.bonusMode, s.TestedNumber));
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  if (!IsConjunctionClick(x, y)) {
    // The reset value 1000 lies above the limit of 650 in TestedNumberFromClick, which therefore
    // treats it as no click.
    conjunctionClickX_ = kNoPendingClick;
    ReleaseTestedNumber(App());
    return;
  }
  conjunctionClickX_ = static_cast<std::int16_t>(x);
  // The click stays pending: whatever else sets the tested number, the chart keeps the
  // clicked column's.
  HoldTestedNumber(App(), TestedNumberFromClick(conjunctionClickX_, State().TestedNumber));
}

std::optional<FigureTable> ConjunctionAnalyzerWindow::ScreenFigures() const {
  const SharedState& s = State();
  return ConjunctionFigures(ComputeConjunctionChart(s.store, s.timePeriod, s.bonusMode, s.TestedNumber));
}

}  // namespace tw

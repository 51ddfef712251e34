#include "analyses/conjunction_analyzer_window.h"

#include "resources/screen_state.h"

namespace tw {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent,
                                                     const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::ConjunctionAnalyzer) {
  RedrawOn({SharedField::BonusMode, SharedField::TimePeriod, SharedField::TestedNumber});
}

void ConjunctionAnalyzerWindow::Paint(Canvas& dc) {
  SharedState& s = State();
  // A pending click chooses the number at every paint until another click.
  s.TestedNumber = TestedNumberFromClick(conjunctionClickX_, s.TestedNumber);
  PaintConjunctionChart(dc, ComputeConjunctionChart(s.store, s.TimePeriod, s.BonusMode, s.TestedNumber));
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  if (IsConjunctionClick(x, y)) {
    conjunctionClickX_ = static_cast<std::int16_t>(x);
    InvalidateChartArea();
  } else {
    conjunctionClickX_ = kNoPendingClick;
  }
}

}  // namespace tw

#include "analyses/conjunction_analyzer_window.h"

#include "resources/screen_state.h"
#include "shell/state_changes.h"

namespace tw {

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent,
                                                     const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::ConjunctionAnalyzer) {
  RedrawOn({SharedField::Bonus, SharedField::Period, SharedField::TestedNumber}, [this] {
    KeepClickedNumber();
    InvalidateChartArea();
  });
}

void ConjunctionAnalyzerWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintConjunctionChart(dc, ComputeConjunctionChart(s.store, s.timePeriod, s.bonusMode, s.TestedNumber));
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  if (!IsConjunctionClick(x, y)) {
    conjunctionClickX_ = kNoPendingClick;
    return;
  }
  conjunctionClickX_ = static_cast<std::int16_t>(x);
  const int clicked = TestedNumberFromClick(conjunctionClickX_, State().TestedNumber);
  SetTestedNumber(App(), clicked);
}

void ConjunctionAnalyzerWindow::KeepClickedNumber() {
  // Set in place rather than through SetTestedNumber: this runs inside the redraw that a
  // change asked for, and the chart is repainted right after it.
  SharedState& s = State();
  s.TestedNumber = TestedNumberFromClick(conjunctionClickX_, s.TestedNumber);
}

}  // namespace tw

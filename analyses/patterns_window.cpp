/*
 * Paints the fixed parts and then the state-dependent ones on a full paint, but only the latter
 * when the bonus mode or the tested number changes. A click draws nothing itself: it hands the
 * row's number to SetTestedNumber.
 */
#include "analyses/patterns_window.h"

#include "resources/screen_state.h"
#include "shell/state_changes.h"

namespace tw {

PatternsWindow::PatternsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::Patterns) {
  // The marks are redrawn at once, never by invalidating.
  RedrawOn({SharedField::Bonus, SharedField::TestedNumber},
           [this] { DrawImmediately([this](Canvas& dc) { DrawState(dc); }); });
}

void PatternsWindow::DrawState(Canvas& dc) const {
  const SharedState& s = State();
  PaintPatternsState(dc, s.store, s.bonusMode, s.TestedNumber);
}

void PatternsWindow::Paint(Canvas& dc) const {
  PaintPatternsFixed(dc);
  DrawState(dc);
}

void PatternsWindow::LeftButtonDown(int, int y) {
  // Only y matters, so a click beside the columns picks the row too.
  if (PatternsAcceptsPick(y)) SetTestedNumber(App(), PatternsPickedNumber(y));
}

std::optional<FigureTable> PatternsWindow::ScreenFigures() const {
  const SharedState& s = State();
  return PatternsFigures(s.store, s.bonusMode, s.TestedNumber);
}

}  // namespace tw

/*
 * Computes the check from the shared draws, period and bonus mode for each paint and again for the
 * figure table. No result is stored, so a redraw is enough to show a changed period or bonus mode.
 */
#include "analyses/randomness_check_window.h"

#include "analyses/randomness_check.h"
#include "resources/screen_state.h"

namespace tw {

RandomnessCheckWindow::RandomnessCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::RandomnessCheck) {
  RedrawOn({SharedField::Bonus, SharedField::Period});
}

void RandomnessCheckWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintRandomnessCheck(dc, ComputeRandomnessCheck(s.store, s.timePeriod, s.bonusMode));
}

std::optional<FigureTable> RandomnessCheckWindow::ScreenFigures() const {
  const SharedState& s = State();
  return RandomnessFigureTable(ComputeRandomnessCheck(s.store, s.timePeriod, s.bonusMode).figures);
}

}  // namespace tw

/*
 * Shows the frequency chart for the period and bonus mode in the shared state, recomputing it for
 * each paint and each request for figures.
 */
#include "analyses/frequency_analyzer_window.h"

#include "resources/screen_state.h"

namespace tw {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::FrequencyAnalyzer) {
  // These two fields are the settings the computation reads, so a change to either makes the
  // picture out of date.
  RedrawOn({SharedField::Bonus, SharedField::Period});
}

void FrequencyAnalyzerWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintFrequencyAnalysis(dc, ComputeFrequencyAnalysis(s.store, s.timePeriod, s.bonusMode));
}

std::optional<FigureTable> FrequencyAnalyzerWindow::ScreenFigures() const {
  const SharedState& s = State();
  return FrequencyFigures(ComputeFrequencyAnalysis(s.store, s.timePeriod, s.bonusMode));
}

}  // namespace tw

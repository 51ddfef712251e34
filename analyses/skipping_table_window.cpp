/*
 * Shows the skipping table in two layers: a fixed grid that only a full paint draws, and the
 * changing contents, which DrawState recomputes from the shared state. A change of bonus mode,
 * tested number or period redraws just the second layer.
 */
#include "analyses/skipping_table_window.h"

#include "resources/screen_state.h"

namespace tw {

SkippingTableWindow::SkippingTableWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::SkippingTable) {
  // The table's counts are redrawn at once, never by invalidating.
  RedrawOn({SharedField::Bonus, SharedField::TestedNumber, SharedField::Period},
           [this] { DrawImmediately([this](Canvas& dc) { DrawState(dc); }); });
}

void SkippingTableWindow::DrawState(Canvas& dc) const {
  const SharedState& s = State();
  PaintSkippingState(dc, ComputeSkippingTable(s.store, s.TestedNumber, s.bonusMode, s.timePeriod));
}

void SkippingTableWindow::Paint(Canvas& dc) const {
  // The grid goes first, because DrawState writes into its cells.
  PaintSkippingFixed(dc);
  DrawState(dc);
}

std::optional<FigureTable> SkippingTableWindow::ScreenFigures() const {
  const SharedState& s = State();
  return SkippingFigures(ComputeSkippingTable(s.store, s.TestedNumber, s.bonusMode, s.timePeriod));
}

}  // namespace tw

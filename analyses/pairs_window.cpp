/*
 * Turns clicks and arrow keys into a picked cell, and works out the pairs screen afresh from the
 * shared state for each paint. Both kinds of input go through PickPair, which stores the cell and
 * invalidates the chart area, so the next paint shows it. The figure table comes from the same
 * computation with the same picked cell, so it agrees with the painted screen.
 */
#include "analyses/pairs_window.h"

#include "resources/screen_state.h"

namespace tw {

PairsWindow::PairsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::Pairs) {
  SetKeyboardArea(true);
  RedrawOn({SharedField::Bonus, SharedField::Period});
}

void PairsWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintPairs(dc, ComputePairsScreen(s.store, s.timePeriod, s.bonusMode, picked_));
}

void PairsWindow::PickPair(PairCell cell) {
  // An arrow at the triangle's edge gives back the same cell, which ends here without a redraw.
  if (cell == picked_ || !IsPairCell(cell)) return;
  picked_ = cell;
  InvalidateChartArea();
}

void PairsWindow::LeftButtonDown(int x, int y) {
  if (const std::optional<PairCell> cell = PairCellAt(x, y)) PickPair(*cell);
}

bool PairsWindow::KeyDown(platform::Key key, bool) {
  switch (key) {
    case platform::Key::Left: PickPair(MovePairCell(picked_, -1, 0)); return true;
    case platform::Key::Right: PickPair(MovePairCell(picked_, 1, 0)); return true;
    case platform::Key::Up: PickPair(MovePairCell(picked_, 0, -1)); return true;
    case platform::Key::Down: PickPair(MovePairCell(picked_, 0, 1)); return true;
    case platform::Key::Space: return false;
  }
  return false;
}

std::optional<FigureTable> PairsWindow::ScreenFigures() const {
  const SharedState& s = State();
  const PairsScreen m = ComputePairsScreen(s.store, s.timePeriod, s.bonusMode, picked_);
  return PairFigureTable(m.figures, m.picked.low, m.picked.high);
}

}  // namespace tw

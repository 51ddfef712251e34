#pragma once
// The pairs screen's window: opened from the main window's Analyses popup on every draw,
// with the period's most frequent pair picked. A click on a cell or an arrow key picks
// another pair.
#include <string>

#include "analyses/pairs.h"
#include "shell/analyzer_window.h"

namespace tw {

class PairsWindow final : public AnalyzerWindow {
 public:
  PairsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);

  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
  void LeftButtonDown(int x, int y) override;
  bool KeyDown(platform::Key key, bool shift) override;

  PairCell Picked() const { return picked_; }
  // The one way the picked pair changes; the screen is redrawn for it.
  void PickPair(PairCell cell);

 private:
  // 1 and 2 to begin with: opening on the top pair would show its own chance, picked by
  // looking, as if it meant what it says for a pair chosen beforehand.
  PairCell picked_;
};

}  // namespace tw

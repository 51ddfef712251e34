#pragma once
// The window of the screen in patterns.h: its paint and input over the shared state.
#include <string>

#include "analyses/patterns.h"
#include "shell/analyzer_window.h"

namespace tw {

class PatternsWindow : public AnalyzerWindow {
 public:
  PatternsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
  void LeftButtonDown(int x, int y) override;

 private:
  // The parts that depend on the shared state.
  void DrawState(Canvas& dc) const;
};

}  // namespace tw

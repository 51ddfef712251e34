#pragma once
// The draw-shapes screen's window: opened from the main window's Analyses popup on every
// draw and recomputed at every paint.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class DrawShapesWindow final : public AnalyzerWindow {
 public:
  DrawShapesWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

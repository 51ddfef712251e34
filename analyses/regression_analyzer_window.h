#pragma once
// The window of the screen in regression_analyzer.h: its paint and input over the shared state.
#include <string>

#include "analyses/regression_analyzer.h"
#include "shell/analyzer_window.h"

namespace tw {

class RegressionAnalyzerWindow : public AnalyzerWindow {
 public:
  RegressionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

#pragma once
// The window of the screen in overdue_chart.h: its paint and input over the shared state.
#include <string>

#include "analyses/overdue_chart.h"
#include "shell/analyzer_window.h"

namespace tw {

class OverdueChartWindow : public AnalyzerWindow {
 public:
  OverdueChartWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

#pragma once
// The trend graph from the picked date (state 12), opened over the trend date
// picker. Its buttons and the "Number to Test" menu go to the shared commands.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class TrendGraphWindow final : public AnalyzerWindow {
 public:
  TrendGraphWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

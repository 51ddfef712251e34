#pragma once
// The frequency chart to the picked date (state 11), opened over the frequency
// date picker. Its buttons are the shared bonus and second-level exit commands.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class FrequencyChartWindow final : public AnalyzerWindow {
 public:
  FrequencyChartWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

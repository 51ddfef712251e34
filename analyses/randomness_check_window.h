#pragma once
// The randomness check's window: opened from the main window's Analyses popup, it starts
// on Since Day One and is recomputed at every paint.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class RandomnessCheckWindow final : public AnalyzerWindow {
 public:
  RandomnessCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
};

}  // namespace tw

#pragma once
// The window of the screen in conjunction_analyzer.h: its paint and input over the shared state.
#include <string>

#include "analyses/conjunction_analyzer.h"
#include "shell/analyzer_window.h"

namespace tw {

class ConjunctionAnalyzerWindow : public AnalyzerWindow {
 public:
  ConjunctionAnalyzerWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
  void LeftButtonDown(int x, int y) override;

  std::int16_t ConjunctionClickX() const { return conjunctionClickX_; }

 private:
  std::int16_t conjunctionClickX_ = kNoPendingClick;
};

}  // namespace tw

#pragma once
// The window of the screen in skipping_table.h: its paint and input over the shared state.
#include <string>

#include "analyses/skipping_table.h"
#include "shell/analyzer_window.h"

namespace tw {

class SkippingTableWindow : public AnalyzerWindow {
 public:
  SkippingTableWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;

 private:
  void DrawState(Canvas& dc) const;
};

}  // namespace tw

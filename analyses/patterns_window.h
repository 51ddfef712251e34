#pragma once
// The window of the screen in patterns.h: its paint and input over the shared state.
#include <string>

#include "analyses/patterns.h"
#include "shell/analyzer_window.h"

namespace tw {

class PatternsWindow : public AnalyzerWindow {
 public:
  PatternsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) override;
  void LeftButtonDown(int x, int y) override;

  std::int16_t PendingClickY() const { return pendingClickY_; }

 private:
  // The refresh drawing: takes up a pending pick, then redraws the state-dependent parts.
  void DrawState(Canvas& dc);

  std::int16_t pendingClickY_ = kNoPendingPick;
};

}  // namespace tw

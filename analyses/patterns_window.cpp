#include "analyses/patterns_window.h"

#include "resources/screen_state.h"

namespace tw {

PatternsWindow::PatternsWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::Patterns) {
  pendingClickY_ = kNoPendingPick;
  // The marks are redrawn at once, never by invalidating.
  RedrawOn({SharedField::BonusMode, SharedField::TestedNumber}, [this] { DrawImmediately([this](Canvas& dc) { DrawState(dc); }); });
}

void PatternsWindow::DrawState(Canvas& dc) {
  SharedState& s = State();
  ApplyPendingPick(pendingClickY_, s.TestedNumber);
  PaintPatternsState(dc, s.store, s.BonusMode, s.TestedNumber);
}

void PatternsWindow::Paint(Canvas& dc) {
  PaintPatternsFixed(dc);
  DrawState(dc);
}

void PatternsWindow::LeftButtonDown(int, int y) {
  if (!PatternsAcceptsPick(y)) return;
  pendingClickY_ = static_cast<std::int16_t>(y);
  DrawImmediately([this](Canvas& dc) { DrawState(dc); });
}

}  // namespace tw

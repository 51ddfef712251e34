/*
 * Shows the draw shapes of the chosen period, computing them anew from the shared store for each
 * paint and each request for figures.
 */
#include "analyses/draw_shapes_window.h"

#include "analyses/draw_shapes.h"
#include "resources/screen_state.h"

namespace tw {

DrawShapesWindow::DrawShapesWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::DrawShapes) {
  // The period is the only shared setting the screen depends on: the bonus number is not part of
  // these statistics.
  RedrawOn({SharedField::Period});
}

void DrawShapesWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintDrawShapes(dc, ComputeDrawShapesScreen(s.store, s.timePeriod));
}

std::optional<FigureTable> DrawShapesWindow::ScreenFigures() const {
  const SharedState& s = State();
  return ShapeFigureTable(ComputeDrawShapesScreen(s.store, s.timePeriod).figures);
}

}  // namespace tw

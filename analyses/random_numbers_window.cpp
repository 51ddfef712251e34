/*
 * Paints the shared state's random set and asks for a redraw when the random numbers change,
 * keeping no copy here.
 */
#include "analyses/random_numbers_window.h"

#include "resources/screen_state.h"

namespace tw {

RandomNumbersWindow::RandomNumbersWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::RandomGenerator) {
  RedrawOn({SharedField::RandomNumbers});
}

void RandomNumbersWindow::Paint(Canvas& dc) const { PaintRandomNumbers(dc, State().randomSet); }

}  // namespace tw

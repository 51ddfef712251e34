#include "analyses/ticket_check_window.h"

#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/state_changes.h"

namespace tw {

namespace {
// The status line under the verdict: all a refused seventh pick changes.
constexpr Rect kStatusLine{3, kTicketStatusY, 637, kTicketStatusY + 16};
}  // namespace

TicketCheckWindow::TicketCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::TicketCheck) {
  RedrawOn({SharedField::Period});
  SetKeyboardArea(true);
  OwnCommand(cmd::RandomTicket, [this] { RandomTicket(); });
  OwnCommand(cmd::ClearTicket, [this] { ClearTicket(); });
}

void TicketCheckWindow::Paint(Canvas& dc) const {
  const SharedState& s = State();
  PaintTicketCheck(dc, ComputeTicketCheck(s.store, s.timePeriod, ticket_), ticket_);
}

void TicketCheckWindow::LeftButtonDown(int x, int y) {
  if (const int n = TicketNumberAt(x, y)) Pick(n);
}

bool TicketCheckWindow::KeyDown(platform::Key key, bool) {
  switch (key) {
    case platform::Key::Left: MoveCursor(-1, 0); break;
    case platform::Key::Right: MoveCursor(1, 0); break;
    case platform::Key::Up: MoveCursor(0, -1); break;
    case platform::Key::Down: MoveCursor(0, 1); break;
    case platform::Key::Space:
      // The first Space shows the cursor as well, so the user sees which number it took.
      if (!ticket_.cursorShown) MoveCursor(0, 0);
      Pick(TicketNumberOfCell(ticket_.cursor));
      break;
  }
  return true;
}

void TicketCheckWindow::Pick(int n) {
  // The ticket is in every figure of the screen; a refused seventh only in the status line.
  if (ticket_.Toggle(n) == PickOutcome::Refused) Invalidate(kStatusLine);
  else InvalidateChartArea();
}

void TicketCheckWindow::MoveCursor(int dColumn, int dRow) {
  if (const std::optional<TicketCell> left = ticket_.MoveCursor(dColumn, dRow)) Invalidate(TicketCellRect(*left));
  Invalidate(TicketCellRect(ticket_.cursor));
}

void TicketCheckWindow::RandomTicket() {
  NewRandomNumbers(App());
  ticket_.SetTicket(State().randomSet);
  InvalidateChartArea();
}

void TicketCheckWindow::ClearTicket() {
  ticket_.Clear();
  InvalidateChartArea();
}

std::optional<FigureTable> TicketCheckWindow::ScreenFigures() const {
  const SharedState& s = State();
  const TicketCheck m = ComputeTicketCheck(s.store, s.timePeriod, ticket_);
  // Until six numbers are picked there are no figures of a ticket.
  if (!m.figures) return std::nullopt;
  return TicketFigureTable(*m.figures);
}

}  // namespace tw

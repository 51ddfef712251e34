#pragma once
// The ticket check's window: opened from the main window's Analyses popup, it starts on
// every draw with no number picked. Clicks, keys and its buttons change the screen's own
// state through one operation each, which asks for the redraw of what depends on it.
#include <string>

#include "analyses/ticket_check.h"
#include "shell/analyzer_window.h"

namespace tw {

class TicketCheckWindow final : public AnalyzerWindow {
 public:
  TicketCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);

  void Paint(Canvas& dc) const override;
  std::optional<FigureTable> ScreenFigures() const override;
  void LeftButtonDown(int x, int y) override;
  // Arrows move the grid cursor; Space picks or unpicks the number under it.
  bool KeyDown(platform::Key key, bool shift) override;

  const TicketCheckState& Ticket() const { return ticket_; }

 private:
  void Pick(int n);
  void MoveCursor(int dColumn, int dRow);
  void RandomTicket();
  void ClearTicket();

  TicketCheckState ticket_;
};

}  // namespace tw

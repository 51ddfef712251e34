#include "analyses/ticket_check_window.h"

#include "resources/screen_state.h"

namespace tw {

TicketCheckWindow::TicketCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption)
    : AnalyzerWindow(app, parent, caption, screen::TicketCheck) {
  // A ticket is judged best over the whole history; the shorter periods are a menu away.
  State().TimePeriod = TimePeriod::SinceDayOne;
}

}  // namespace tw

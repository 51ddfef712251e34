#pragma once
// The ticket check from the command line:
//   tidewell ticket N1 N2 N3 N4 N5 N6 [--period K]
// prints how the ticket would have done on a history, one figure a line. K is the screen's
// time period: 1 the latest 208 draws, 2 104, 3 52, 4 26, 5 12, 6 every draw (the default).
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chance/ticket_statistics.h"
#include "data/draw_store.h"

namespace tw {

struct TicketRequest {
  Ticket ticket{};
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
};

// The six numbers of a ticket: distinct whole numbers 1..49 in any order; nullopt, with why.
std::optional<Ticket> TicketOfOperands(const std::vector<std::string>& operands, std::string& why);

// The operands after "ticket": six distinct numbers 1..49 in any order and the period,
// anywhere among them; nullopt when they are not that, with why in `why`.
std::optional<TicketRequest> ParseTicketOptions(const std::vector<std::string>& operands, std::string& why);

// Writes the figures of `request` over `store` to `out`.
void PrintTicketReport(const DrawStore& store, const TicketRequest& request, std::ostream& out);

}  // namespace tw

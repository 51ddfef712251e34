/*
 * Checks the numbers of a ticket, reads the ticket command's options and prints its report.
 * ParseTicketOptions first lets ReadCommandOptions take the arguments apart and then passes the
 * operands to TicketOfOperands, so both steps can refuse a command line, each with its own reason.
 */
#include "commands/ticket_command.h"

#include <limits>

#include "data/command_options.h"
#include "data/whole_number.h"

namespace tw {

std::optional<Ticket> TicketOfOperands(const std::vector<std::string>& operands, std::string& why) {
  std::vector<int> numbers;
  for (const std::string& a : operands) {
    const WholeNumber n = ReadWholeNumber(a, 1, 49);
    if (!n.inRange) {
      why = "ticket: " + a + " is not a number from 1 to 49";
      return std::nullopt;
    }
    // Repeats are looked for as each number arrives, before the count is known, so the operands "5
    // 5" are refused for the repeat and not for being two.
    for (int seen : numbers) {
      if (seen == n.value) {
        why = "ticket: " + std::to_string(n.value) + " is given twice; a ticket holds six different numbers";
        return std::nullopt;
      }
    }
    numbers.push_back(static_cast<int>(n.value));
  }
  // The numbers are in range and distinct by now, which is why a refusal here is explained by
  // their count alone.
  const std::optional<Ticket> t = MakeTicket(numbers);
  if (!t) why = "ticket: a ticket holds six numbers, not " + std::to_string(numbers.size());
  return t;
}

std::optional<TicketRequest> ParseTicketOptions(const std::vector<std::string>& operands, std::string& why) {
  const std::optional<CommandOptions> o = ReadCommandOptions(
      "ticket", {{CommandOption::Period}, TimePeriod::SinceDayOne, 0, std::numeric_limits<std::size_t>::max()},
      operands, why);
  if (!o) return std::nullopt;
  const std::optional<Ticket> t = TicketOfOperands(o->operands, why);
  if (!t) return std::nullopt;
  return TicketRequest{*t, o->period.value_or(TimePeriod::SinceDayOne)};
}

void PrintTicketReport(const DrawStore& store, const TicketRequest& request, std::ostream& out) {
  const TicketFigures f = ComputeTicketFigures(store.DrawHistory(), request.timePeriod, request.ticket);
  for (const std::string& line : TicketReportLines(f)) out << line << "\n";
}

}  // namespace tw

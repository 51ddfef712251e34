#include "commands/ticket_command.h"

namespace tw {

namespace {

// A whole number in plain decimal digits, so "7x", "+7" or "0x7" is refused rather than read.
std::optional<int> WholeNumber(const std::string& v) {
  if (v.empty() || v.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::optional<TicketRequest> ParseTicketOptions(const std::vector<std::string>& operands, std::string& why) {
  TicketRequest r;
  bool periodGiven = false;
  std::vector<int> numbers;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string& a = operands[i];
    if (a == "--period") {
      if (periodGiven) {
        why = "ticket: --period given twice";
        return std::nullopt;
      }
      periodGiven = true;
      const std::optional<int> k = i + 1 < operands.size() ? WholeNumber(operands[i + 1]) : std::nullopt;
      if (!k || *k < 1 || *k > 6 || operands[i + 1].size() != 1) {
        why = i + 1 < operands.size() ? "ticket: --period takes 1 to 6, not " + operands[i + 1]
                                      : "ticket: --period needs a value";
        return std::nullopt;
      }
      r.timePeriod = static_cast<TimePeriod>(*k);
      ++i;
      continue;
    }
    if (a.starts_with("--")) {
      why = "ticket: unknown option " + a;
      return std::nullopt;
    }
    const std::optional<int> n = WholeNumber(a);
    if (!n || *n < 1 || *n > 49) {
      why = "ticket: " + a + " is not a number from 1 to 49";
      return std::nullopt;
    }
    for (int seen : numbers) {
      if (seen == *n) {
        why = "ticket: " + std::to_string(*n) + " is given twice; a ticket holds six different numbers";
        return std::nullopt;
      }
    }
    numbers.push_back(*n);
  }
  const std::optional<Ticket> t = MakeTicket(numbers);
  if (!t) {
    why = "ticket: a ticket holds six numbers, not " + std::to_string(numbers.size());
    return std::nullopt;
  }
  r.ticket = *t;
  return r;
}

void PrintTicketReport(const DrawStore& store, const TicketRequest& request, std::ostream& out) {
  const TicketFigures f = ComputeTicketFigures(store.DrawHistory(), request.timePeriod, request.ticket);
  for (const std::string& line : TicketReportLines(f)) out << line << "\n";
}

}  // namespace tw

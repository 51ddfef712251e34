/*
 * Reads the randomness command's options into a request and prints the figures computed for it,
 * one per line.
 */
#include "commands/randomness_command.h"

#include "data/command_options.h"
#include "chance/randomness_statistics.h"
#include "data/period_draws.h"

namespace tw {

std::optional<RandomnessRequest> ParseRandomnessOptions(const std::vector<std::string>& options, std::string& why) {
  const std::optional<CommandOptions> o =
      ReadCommandOptions("randomness", {{CommandOption::Period, CommandOption::Bonus}}, options, why);
  if (!o) return std::nullopt;
  // Missing options become every draw with the bonus number counted; these values, not the member
  // defaults of RandomnessRequest, decide what a plain command does.
  return RandomnessRequest{o->period.value_or(TimePeriod::SinceDayOne), o->bonus.value_or(BonusMode::Included)};
}

void PrintRandomnessReport(const DrawStore& store, const RandomnessRequest& request, std::ostream& out) {
  const RandomnessFigures f =
      ComputeRandomnessFigures(PeriodDraws(store, request.timePeriod), CountedNumbers(request.bonusMode));
  for (const std::string& line : RandomnessReportLines(f)) out << line << "\n";
}

}  // namespace tw

/*
 * Reads the options of the pairs and shapes commands into requests and prints the reports for
 * those requests. Reading and printing meet only in the request: an option left out has already
 * become its default there, so the print functions handle no missing values.
 */
#include "commands/pairs_shapes_command.h"

#include "data/command_options.h"
#include "chance/draw_shape_statistics.h"
#include "chance/pair_statistics.h"
#include "data/period_draws.h"

namespace tw {

namespace {

void Print(const std::vector<std::string>& lines, std::ostream& out) {
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace

std::optional<PairsRequest> ParsePairsOptions(const std::vector<std::string>& options, std::string& why) {
  const std::optional<CommandOptions> o = ReadCommandOptions(
      "pairs", {{CommandOption::Period, CommandOption::Bonus, CommandOption::Top}, TimePeriod::SinceDayOne, kPairCount},
      options, why);
  if (!o) return std::nullopt;
  // All three members are given here, so the defaults written in PairsRequest play no part; a
  // changed default has to be changed in this line too.
  return PairsRequest{o->period.value_or(TimePeriod::SinceDayOne), o->bonus.value_or(BonusMode::Included),
                      o->top.value_or(kPairTopDefault)};
}

std::optional<ShapesRequest> ParseShapesOptions(const std::vector<std::string>& options, std::string& why) {
  const std::optional<CommandOptions> o = ReadCommandOptions("shapes", {{CommandOption::Period}}, options, why);
  if (!o) return std::nullopt;
  return ShapesRequest{o->period.value_or(TimePeriod::SinceDayOne)};
}

void PrintPairsReport(const DrawStore& store, const PairsRequest& request, std::ostream& out) {
  // The bonus mode goes in as a count, 6 or 7 numbers of each draw, and the request's top limits
  // the listed pairs.
  Print(PairReportLines(
            ComputePairFigures(PeriodDraws(store, request.timePeriod), CountedNumbers(request.bonusMode), request.top)),
        out);
}

void PrintShapesReport(const DrawStore& store, const ShapesRequest& request, std::ostream& out) {
  Print(ShapeReportLines(ComputeShapeFigures(PeriodDraws(store, request.timePeriod))), out);
}

}  // namespace tw

/*
 * Picks the statistics to compute by the command's name and turns their result into a table. The
 * period and bonus defaults are settled once, before the name is compared, so the branches share
 * them. A name that matches no branch, or operands that make no ticket, give nullopt with the
 * reason in why.
 */
#include "commands/figure_commands.h"

#include "chance/draw_shape_statistics.h"
#include "chance/pair_statistics.h"
#include "chance/randomness_statistics.h"
#include "chance/ticket_statistics.h"
#include "commands/ticket_command.h"
#include "data/draw_figures.h"
#include "data/period_draws.h"

namespace tw {

std::optional<FigureTable> DataCommandFigures(const FigureCommandSpec& c, const DrawStore& s, const CommandOptions& o,
                                              std::string& why) {
  const std::string name = c.name;
  const TimePeriod period = o.period.value_or(TimePeriod::SinceDayOne);
  const int counted = CountedNumbers(o.bonus.value_or(BonusMode::Included));
  if (name == "draws") return DrawFigures(s, period);
  if (name == "randomness") return RandomnessFigureTable(ComputeRandomnessFigures(PeriodDraws(s, period), counted));
  // Without a pair in the options the table is made for numbers 1 and 2.
  if (name == "pairs")
    return PairFigureTable(ComputePairFigures(PeriodDraws(s, period), counted, o.top.value_or(kPairTopDefault)),
                           o.pair ? o.pair->first : 1, o.pair ? o.pair->second : 2);
  if (name == "shapes") return ShapeFigureTable(ComputeShapeFigures(PeriodDraws(s, period)));
  if (name == "ticket") {
    const std::optional<Ticket> ticket = TicketOfOperands(o.operands, why);
    if (!ticket) return std::nullopt;
    // This call gets the history and the period separately, where the randomness, pairs and shapes
    // branches pass on what PeriodDraws returns.
    return TicketFigureTable(ComputeTicketFigures(s.DrawHistory(), period, *ticket));
  }
  why = name + " needs a screen's model";
  return std::nullopt;
}

}  // namespace tw

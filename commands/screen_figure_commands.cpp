/*
 * Picks a screen's model by the command's name and returns its figures as a table. Frequency,
 * conjunction and skipping fall back on the past two years, unlike the commands on draw data
 * alone, which default to every draw. Chart and trend first turn a date into a draw index through
 * DrawOn, and end with its reason when no draw was on that day.
 */
#include "commands/screen_figure_commands.h"

#include <algorithm>

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_table.h"
#include "data/history_exchange.h"
#include "dated/frequency_chart.h"
#include "dated/trend_graph.h"

namespace tw {

namespace {

TimePeriod PeriodOr(const CommandOptions& o, TimePeriod otherwise) { return o.period.value_or(otherwise); }
BonusMode Bonus(const CommandOptions& o) { return o.bonus.value_or(BonusMode::Included); }

// The index of the draw on `day`; nullopt, with why, when no draw of the history was on it.
std::optional<int> DrawOn(const DrawStore& store, DayNumber day, const std::string& typed, const char* option,
                          std::string& why) {
  const std::vector<DayNumber>& days = store.DrawDays();
  // The binary search needs the days in ascending order. It finds the first day not before the
  // wanted one, so equality still has to be tested: with draws on days 10, 13 and 17, day 13 gives
  // index 1, while day 14 stops at 17 and is refused.
  const auto at = std::lower_bound(days.begin(), days.end(), day);
  if (at != days.end() && *at == day) return static_cast<int>(at - days.begin());
  why = std::string(option) + " " + typed + ": no draw of the history in use was on " + IsoDateText(day) +
        "; its draws run from " + IsoDateText(days.front()) + " to " + IsoDateText(days.back());
  // Only a day inside the history's range has a neighbour on both sides. Before the first draw
  // there is nothing at `at - 1`, and after the last one `at` is the end and must not be read.
  if (at != days.begin() && at != days.end())
    why += ", the nearest ones on " + IsoDateText(*(at - 1)) + " and " + IsoDateText(*at);
  return std::nullopt;
}

}  // namespace

std::optional<FigureTable> ScreenCommandFigures(const FigureCommandSpec& c, const DrawStore& s, const CommandOptions& o,
                                                std::string& why) {
  const std::string name = c.name;
  if (name == "frequency")
    return FrequencyFigures(ComputeFrequencyAnalysis(s, PeriodOr(o, TimePeriod::PastTwoYears), Bonus(o)));
  // The number is read without a test here and in the other branches that use `*o.number`, as are
  // the dates of chart and trend, so the caller must pass options that hold them. Only patterns
  // has a fallback, number 1.
  if (name == "regression") return RegressionFigures(ComputeRegressionChart(s, *o.number, Bonus(o)));
  if (name == "conjunction")
    return ConjunctionFigures(ComputeConjunctionChart(s, PeriodOr(o, TimePeriod::PastTwoYears), Bonus(o), *o.number));
  if (name == "overdue") return OverdueFigures(ComputeOverdueChart(s, Bonus(o)));
  if (name == "patterns") return PatternsFigures(s, Bonus(o), o.number.value_or(1));
  if (name == "skipping")
    return SkippingFigures(ComputeSkippingTable(s, *o.number, Bonus(o), PeriodOr(o, TimePeriod::PastTwoYears)));
  if (name == "chart") {
    const std::optional<int> cursor = DrawOn(s, *o.to, o.toText, "--to", why);
    if (!cursor) return std::nullopt;
    return FrequencyChartFigures(s, *cursor, Bonus(o));
  }
  if (name == "trend") {
    const std::optional<int> cursor = DrawOn(s, *o.from, o.fromText, "--from", why);
    if (!cursor) return std::nullopt;
    // The trend picker's bound: every draw of the history can start the line.
    return TrendFigures(s, *cursor, s.TotalDraws(), *o.number, Bonus(o));
  }
  why = "no screen gives the figures of " + name;
  return std::nullopt;
}

}  // namespace tw

// The period titles of every screen that offers the "Time Period" menu, side by side:
// each screen words them its own way, with the draw count of the period.
#include <gtest/gtest.h>

#include <string>

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/skipping_table.h"
#include "support/shared_values.h"

namespace tw {
namespace {

// The built-in history's captions: its first draw is on Day One.
std::string SkippingSinceDayOne(TimePeriod period) {
  return SkippingPeriodCaption(period, DrawDate{"Wednesday", 29, 1, 1992});
}

TEST(PeriodTitles, EveryScreenEveryPeriod) {
  struct Case {
    const char* screen;
    std::string (*title)(TimePeriod);
    int period;
    const char* text;
  };
  const Case cases[] = {
      {"frequency", FrequencyPeriodTitle, 1, "Past 2 Years (208 Draws)"},
      {"frequency", FrequencyPeriodTitle, 2, "Past Year (104 Draws)"},
      {"frequency", FrequencyPeriodTitle, 3, "Past 6 Months (52 Draws)"},
      {"frequency", FrequencyPeriodTitle, 4, "Past 3 Months (26 Draws)"},
      {"frequency", FrequencyPeriodTitle, 5, "Past 6 Weeks (12 Draws)"},
      {"frequency", FrequencyPeriodTitle, 6, ""},
      {"frequency", FrequencyPeriodTitle, 0, ""},
      {"conjunction", ConjunctionPeriodTitle, 1, "Past 2 Years - 208 Draws"},
      {"conjunction", ConjunctionPeriodTitle, 2, "Past Year - 104 Draws"},
      {"conjunction", ConjunctionPeriodTitle, 3, "Past 6 Months - 52 Draws"},
      {"conjunction", ConjunctionPeriodTitle, 4, "Past 3 Months - 26 Draws"},
      {"conjunction", ConjunctionPeriodTitle, 5, "Past 6 Weeks - 12 Draws"},
      {"conjunction", ConjunctionPeriodTitle, 6, ""},
      {"conjunction", ConjunctionPeriodTitle, 0, ""},
      // The skipping table writes its caption over the one before, so the blanks are part of it.
      {"skipping", SkippingSinceDayOne, 1, "  Past 2 Years - 208 draws        "},
      {"skipping", SkippingSinceDayOne, 2, "     Past Year - 104 draws          "},
      {"skipping", SkippingSinceDayOne, 3, "  Past 6 Months - 52 draws        "},
      {"skipping", SkippingSinceDayOne, 4, "  Past 3 Months - 26 draws        "},
      {"skipping", SkippingSinceDayOne, 5, "  Past 6 Weeks - 12 draws         "},
      {"skipping", SkippingSinceDayOne, 6, "  Draws since January 29, 1992"},
      {"skipping", SkippingSinceDayOne, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.title(testing::PeriodNumber(c.period)), c.text) << c.screen << " " << c.period;
}

}  // namespace
}  // namespace tw

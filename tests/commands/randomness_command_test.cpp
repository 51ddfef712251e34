// The randomness command's options and what it prints, against figures worked out
// apart from the program.
#include "commands/randomness_command.h"

#include <sstream>

#include <gtest/gtest.h>

#include "chance/randomness_reference.h"
#include "data/history_csv.h"
#include "support/shared_values.h"

namespace tw {
namespace {

// Option lists go through the parser as parameterised cases, and the printed report for the
// embedded history is compared with lines worked out by the shared reference helpers. The helpers
// count over a number of latest draws while the printer is given a period number, so each report
// case carries both and they must agree. The two sides meet only as finished text, which makes
// wording and rounding part of the check.
struct OptionCase {
  std::vector<std::string> options;
  int period, bonus;  // 0: refused
};

class RandomnessOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RandomnessOptions, ReadOrRefused) {
  const OptionCase& c = GetParam();
  std::string why;
  const std::optional<RandomnessRequest> r = ParseRandomnessOptions(c.options, why);
  if (c.period == 0) {
    EXPECT_FALSE(r.has_value());
    EXPECT_FALSE(why.empty());
    // A refused case has no request, so returning here keeps the checks below from reading an
    // empty optional.
    return;
  }
  ASSERT_TRUE(r.has_value()) << why;
  EXPECT_EQ(r->timePeriod, testing::PeriodNumber(c.period));
  EXPECT_EQ(r->bonusMode, testing::BonusCount(c.bonus));
}

// A closing \"--\" after the options is accepted, but one placed before them turns what follows
// into plain words, which are refused. Leading zeros are allowed, so 0005 is 5, while a sign, an
// empty value or a repeated option is not.
INSTANTIATE_TEST_SUITE_P(
    Options, RandomnessOptions,
    ::testing::Values(OptionCase{{}, 6, 7}, OptionCase{{"--period", "1"}, 1, 7}, OptionCase{{"--period", "5"}, 5, 7},
                      OptionCase{{"--bonus", "6"}, 6, 6}, OptionCase{{"--bonus", "7"}, 6, 7},
                      OptionCase{{"--bonus", "6", "--period", "3"}, 3, 6},
                      OptionCase{{"--period", "2", "--bonus", "6"}, 2, 6}, OptionCase{{"--period"}, 0, 0},
                      OptionCase{{"--period", "0"}, 0, 0}, OptionCase{{"--period", "7"}, 0, 0},
                      OptionCase{{"--period", "6x"}, 0, 0}, OptionCase{{"--period", "+6"}, 0, 0},
                      OptionCase{{"--period", ""}, 0, 0}, OptionCase{{"--bonus", "5"}, 0, 0},
                      OptionCase{{"--bonus", "06"}, 6, 6}, OptionCase{{"--period", "0005"}, 5, 7},
                      OptionCase{{"--period", "-5"}, 0, 0}, OptionCase{{"--period", "1", "--"}, 1, 7},
                      OptionCase{{"--", "--period", "1"}, 0, 0}, OptionCase{{"--period", "1", "--period", "2"}, 0, 0},
                      OptionCase{{"--bonus"}, 0, 0}, OptionCase{{"--frobnicate"}, 0, 0}, OptionCase{{"1"}, 0, 0},
                      OptionCase{{"--period=1"}, 0, 0}));

TEST(RandomnessReport, TheBuiltInHistoryLineByLine) {
  const DrawStore store = EmbeddedStore();
  struct Case {
    int period, length, bonus;
  };
  // A length of 0 stands for the whole history, matching period 6; period 1 goes with 208 draws
  // and period 5 with 12.
  for (const Case& c : {Case{6, 0, 7}, Case{6, 0, 6}, Case{1, 208, 7}, Case{5, 12, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.period << " " << c.bonus);
    const testing::Expected x = testing::Work(store.DrawHistory(), c.length, c.bonus);
    std::ostringstream out;
    PrintRandomnessReport(store, RandomnessRequest{testing::PeriodNumber(c.period), testing::BonusCount(c.bonus)}, out);
    EXPECT_EQ(out.str(), testing::ReportLines(x));
  }
}

}  // namespace
}  // namespace tw

// The randomness figures and chances in words, as the screens and the commands write them:
// the verdict, the chances to three significant digits, the absence.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chance/chance_text.h"
#include "chance/randomness_statistics.h"
#include "randomness_reference.h"

namespace tw {
namespace {

using testing::Format;

TEST(RandomnessTexts, VerdictNamesTheFigureAndItsChance) {
  RandomnessFigures f;
  f.extremeNumbers = {17};
  f.absentNumbers = {8};
  struct Case {
    RandomnessFigure figure;
    double chance;
    std::vector<int> absent;
    const char* want;
    std::vector<int> extremes = {17};
  };
  for (const Case& c :
       {Case{RandomnessFigure::None,
             1,
             {8},
             "Nothing in this view is unusual for a fair draw: no chance below 1 in 60."},
        Case{RandomnessFigure::Spread, 0.0123, {8}, "Unusual for a fair draw in this view: the spread, chance 0.0123."},
        Case{RandomnessFigure::Counts,
             0.0004,
             {8},
             "Unusual for a fair draw in this view: the count of 17, chance below 0.001."},
        Case{RandomnessFigure::Counts,
             0.0123,
             {8},
             "Unusual for a fair draw in this view: the counts of 3 numbers, chance 0.0123.",
             {4, 17, 30}},
        Case{RandomnessFigure::Absence,
             0.00201,
             {8},
             "Unusual for a fair draw in this view: the absence of 8, chance 0.00201."},
        Case{RandomnessFigure::Absence,
             0.01,
             {7, 9},
             "Unusual for a fair draw in this view: the absence of 2 numbers, chance 0.0100."}}) {
    f.verdictFigure = c.figure;
    f.verdictChance = c.chance;
    f.absentNumbers = c.absent;
    f.extremeNumbers = c.extremes;
    EXPECT_EQ(RandomnessVerdict(f), c.want);
  }
  f.outside = {3, 40};
  EXPECT_EQ(OutsideList(f), "3 40");
}

// The count farthest out names every number that far out, those of one count together,
// as the absence names every number absent that long.
TEST(RandomnessTexts, FarthestOutNamesEveryNumberThatFarOut) {
  struct Case {
    std::vector<std::pair<int, int>> counts;  // number, count; the others keep 5
    std::vector<int> extremes;
    const char* want;
  };
  for (const Case& c : {
           Case{{{17, 1}}, {17}, "Farthest out: 17, drawn 1 time; chance of a count so far out: 0.0123"},
           Case{{{3, 12}, {40, 12}},
                {3, 40},
                "Farthest out: 3 and 40, each drawn 12 times; chance of a count so far "
                "out: 0.0123"},
           Case{{{3, 0}, {9, 0}, {40, 0}},
                {3, 9, 40},
                "Farthest out: 3, 9 and 40, each drawn 0 times; chance of a "
                "count so far out: 0.0123"},
           // A low and a high count as unlikely as each other: both, the lower first.
           Case{{{30, 11}, {2, 1}, {8, 1}},
                {2, 8, 30},
                "Farthest out: 2 and 8, each drawn 1 time, and 30, drawn 11 times; chance of a count so far out: "
                "0.0123"},
       }) {
    RandomnessFigures f;
    f.counts.fill(5);
    for (auto [n, count] : c.counts) f.counts[static_cast<std::size_t>(n)] = count;
    f.extremeNumbers = c.extremes;
    f.countsChance = 0.0123;
    EXPECT_EQ(CountsText(f), c.want);
  }
  // Every number alike: none is farther out than another.
  RandomnessFigures even;
  even.counts.fill(7);
  for (int n = 1; n <= 49; ++n) even.extremeNumbers.push_back(n);
  EXPECT_EQ(CountsText(even), "Farthest out: every number, each drawn 7 times; chance of a count so far out: 1.00");
  for (int n = 1; n <= 49; n += 2) even.counts[static_cast<std::size_t>(n)] = 6;
  EXPECT_EQ(CountsText(even), "Farthest out: every number, drawn 6 or 7 times; chance of a count so far out: 1.00");
}

TEST(RandomnessTexts, ChancesToThreeSignificantDigits) {
  struct Case {
    double p;
    const char* want;
  };
  for (const Case& c :
       {Case{1, "1.00"}, Case{0.99951, "1.00"}, Case{0.524, "0.524"}, Case{0.10004, "0.100"}, Case{0.09996, "0.100"},
        Case{0.0312, "0.0312"}, Case{0.0099951, "0.0100"}, Case{0.0012345, "0.00123"}, Case{0.001, "0.00100"},
        Case{0.000999, "below 0.001"}, Case{0, "below 0.001"}})
    EXPECT_EQ(ChanceText(c.p), c.want) << c.p;
  // For scripts: the same three digits, and below 0.0001 with an exponent, as printf's %#.3g.
  RandomnessFigures f;
  f.verdictFigure = RandomnessFigure::Spread;
  for (double p : {0.0123, 0.000099996, 0.00012345, 1.2345e-7, 9.9996e-12, 4.9e-175}) {
    f.verdictChance = p;
    EXPECT_EQ(RandomnessReportLines(f).back(), "verdict unusual spread " + Format("%#.3g", p)) << p;
  }
  f.verdictChance = 0;
  EXPECT_EQ(RandomnessReportLines(f).back(), "verdict unusual spread 0");
  f.verdictFigure = RandomnessFigure::None;
  EXPECT_EQ(RandomnessReportLines(f).back(), "verdict usual");
  EXPECT_EQ(NumberList({}), "");
  EXPECT_EQ(NumberList({7}), "7");
  EXPECT_EQ(NumberList({7, 14, 16, 18, 22, 26, 30, 41, 47, 48}), "7, 14, 16, 18, 22, 26, 30, 41, 47, 48");
}

// Where no absence could reach the mark the screen says so instead of a chance; the
// longest absence is named by every number absent that long.
TEST(RandomnessTexts, AbsenceNamesEveryNumberAndSaysWhenThePeriodIsTooShort) {
  RandomnessFigures f;
  f.draws = 12;
  f.absentDraws = 12;
  f.absentNumbers = {7, 14, 16, 18, 22, 26, 30, 41, 47, 48};
  f.absenceChance = 0.9999;
  f.absenceTooShort = true;
  EXPECT_EQ(AbsenceText(f),
            "Absent all 12 draws: 7, 14, 16, 18, 22, 26, 30, 41, 47, 48; 12 draws are too few for any absence to be "
            "unusual.");
  f.draws = 513;
  f.absentDraws = 40;
  f.absentNumbers = {1, 30};
  f.absenceChance = 0.0123;
  f.absenceTooShort = false;
  EXPECT_EQ(AbsenceText(f), "Longest absent, for 40 draws: 1, 30; chance of an absence so long: 0.0123");
}

}  // namespace
}  // namespace tw

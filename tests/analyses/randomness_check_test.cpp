// Randomness check: the texts and bars of the built-in history in every period and
// bonus mode, read off the painted surface against figures worked out here; extreme
// histories that must still fit the layout.
#include "analyses/randomness_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chance/randomness_reference.h"
#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "randomness_check_cases.h"
#include "support/shared_values.h"
#include "support/text_checks.h"

namespace tw {
namespace {

using namespace testing::randomness;

using testing::Expected;
using testing::Format;
using testing::ShowsText;
using testing::Work;

QImage Painted(const RandomnessCheck& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintRandomnessCheck(dc, m);
  return img;
}

// The built-in history's check for one period and bonus mode, worked out here and painted.
class RandomnessBuiltIn : public ::testing::TestWithParam<std::tuple<PeriodCase, int>> {
 protected:
  const PeriodCase& c = std::get<0>(GetParam());
  const int k = std::get<1>(GetParam());
  const Expected x = Work(Store().DrawHistory(), c.length, k);
  const RandomnessCheck m = ComputeRandomnessCheck(Store(), testing::PeriodNumber(c.period), testing::BonusCount(k));
  const QImage img = Painted(m);

  static const DrawStore& Store() {
    static const DrawStore store = EmbeddedStore();
    return store;
  }
};

// A chance as the screen writes it, by printf: three significant digits, trailing zeros kept.
std::string Commas(const std::vector<int>& numbers) {
  std::string s;
  for (std::size_t i = 0; i < numbers.size(); ++i) s += (i ? ", " : "") + std::to_string(numbers[i]);
  return s;
}

int WidthOf(const std::string& s) {
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  return dc.TextWidth(s.data(), static_cast<int>(s.size()));
}

// The absence in words as the reference sees it: joined, the screen's lines read this.
std::string AbsenceWords(const Expected& x) {
  const std::string head = x.absentDraws == x.draws
                               ? "Absent all " + std::to_string(x.draws) + " draws: "
                               : "Longest absent, for " + std::to_string(x.absentDraws) + " draws: ";
  const std::string tail = x.tooShort
                               ? "; " + std::to_string(x.draws) + " draws are too few for any absence to be unusual."
                               : "; chance of an absence so long: " + Chance(x.chance);
  return head + Commas(x.absentNumbers) + tail;
}

// The numbers farthest out as the reference sees them, each count's numbers together.
std::string CountsWords(const Expected& x) {
  std::string words;
  for (int count = 0; count <= x.draws; ++count) {
    std::vector<int> numbers;
    for (int n : x.extremes)
      if (x.counts[n] == count) numbers.push_back(n);
    if (numbers.empty()) continue;
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      list += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    words += (words.empty() ? "" : ", and ") + list + (numbers.size() == 1 ? ", drawn " : ", each drawn ") +
             std::to_string(count) + (count == 1 ? " time" : " times");
  }
  return "Farthest out: " + words + "; chance of a count so far out: " + Chance(x.countsChance);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += (s.empty() ? "" : " ") + l;
  return s;
}

TEST_P(RandomnessBuiltIn, TextsGlyphForGlyph) {
  EXPECT_TRUE(ShowsText(img, 150, 5, "Bonus Numbers:", Navy));
  EXPECT_TRUE(ShowsText(img, 265, 5, k == 7 ? "Included" : "Excluded", Blue));
  EXPECT_TRUE(ShowsText(img, 420, 5, c.title, Maroon));

  // The built-in history holds nothing a fair draw would not give in any view.
  ASSERT_EQ(x.verdictFigure, "none");
  EXPECT_TRUE(
      ShowsText(img, 46, 23, "Nothing in this view is unusual for a fair draw: no chance below 1 in 60.", DarkGreen));

  const std::string band =
      "Expected count " + Format("%.2f", x.e) + ", band " + std::to_string(x.low) + " to " + std::to_string(x.high);
  EXPECT_TRUE(ShowsText(img, 46, 39, band, Blue)) << band;
  std::string list;
  for (int n : x.outside) list += (list.empty() ? "" : " ") + std::to_string(n);
  const std::string outside = "Outside the band: " + (list.empty() ? std::string("none") : list);
  EXPECT_TRUE(ShowsText(img, 350, 39, outside, x.outside.empty() ? Navy : Red)) << outside;

  EXPECT_EQ(Joined(m.countsLines), CountsWords(x));
  ASSERT_FALSE(m.countsLines.empty());
  int y = 55;
  for (const std::string& line : m.countsLines) {
    EXPECT_TRUE(ShowsText(img, 46, y, line, Navy)) << line;
    EXPECT_LE(46 + WidthOf(line), 630) << line;
    y += 16;
  }
  const std::string spread = "Chi-square " + Format("%.2f", x.chi2) + " with 48 degrees of freedom: p = " + Chance(x.p);
  EXPECT_TRUE(ShowsText(img, 46, y, spread, Navy)) << spread;

  EXPECT_EQ(Joined(m.absenceLines), AbsenceWords(x));
  ASSERT_FALSE(m.absenceLines.empty());
  for (const std::string& line : m.absenceLines) {
    y += 16;
    EXPECT_TRUE(ShowsText(img, 46, y, line, Navy)) << line;
    EXPECT_LE(46 + WidthOf(line), 630) << line;
  }
  // The chart starts below the last line.
  EXPECT_EQ(m.barAreaTop, y + 16 + 5);
}

TEST_P(RandomnessBuiltIn, BarsStandAtTheirCountsOverABandThatFits) {
  // The scale holds every count and both band lines, half a count outside the band's
  // limits (the lower one only where the band starts above 0), from barAreaTop to 355.
  const int lowest = *std::min_element(x.counts.begin() + 1, x.counts.end());
  const int highest = *std::max_element(x.counts.begin() + 1, x.counts.end());
  const double top = std::max(highest + 0.0, x.high + 0.5);
  EXPECT_GE(m.scaleLow, 0);
  EXPECT_LE(m.scaleLow, std::min(lowest + 0.0, x.low > 0 ? x.low - 0.5 : 0.0));
  EXPECT_GE(m.scaleHigh, top);
  EXPECT_LT(m.scaleHigh, top + 1);
  ASSERT_DOUBLE_EQ(m.pixelsPerCount, (355.0 - m.barAreaTop) / (m.scaleHigh - m.scaleLow));
  auto row = [&](double v) { return 355 - static_cast<int>((v - m.scaleLow) * m.pixelsPerCount); };

  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    const int col = 12 * n + 39;
    const Color colour = std::count(x.outside.begin(), x.outside.end(), n) ? Red : Purple;
    // The bar's highest pixel: h rows above the axis for h = trunc((count − low) · scale), a
    // one-row stub for none.
    const int h = 355 - row(x.counts[n]);
    const int topRow = h == 0 ? 355 : 356 - h;
    int first = 0;
    for (int y = m.barAreaTop - 4; y <= 355 && first == 0; ++y)
      if (PixelOf(img, col, y) == colour) first = y;
    EXPECT_EQ(first, x.counts[n] == 0 ? 349 : topRow);  // a count of 0: its ring's top
    // The axis below keeps its colour.
    EXPECT_EQ(PixelOf(img, col, 356), DarkGreen);
    for (int y = topRow; y <= 355; ++y) {
      EXPECT_EQ(PixelOf(img, col - 1, y), colour);
      EXPECT_EQ(PixelOf(img, col + 1, y), colour);
    }
  }
  // The expected count as a solid line between the bars, the band's edges dotted.
  for (int col : {45, 300, 625}) EXPECT_EQ(PixelOf(img, col, row(x.e)), Blue) << col;
  EXPECT_EQ(PixelOf(img, 44, row(x.high + 0.5)), Blue);
  EXPECT_EQ(PixelOf(img, 45, row(x.high + 0.5)), LightGrey);
  if (x.low > 0) {
    EXPECT_EQ(PixelOf(img, 44, row(x.low - 0.5)), Blue);
  }
  // Every scale label stands at its own value's row, left of its tick.
  ASSERT_FALSE(m.labels.empty());
  for (const RandomnessScaleLabel& l : m.labels) {
    const std::string text = std::to_string(l.value);
    EXPECT_TRUE(ShowsText(img, 38 - WidthOf(text), row(l.value) - 8, text, Navy)) << l.value;
    EXPECT_EQ(PixelOf(img, 38, row(l.value)), Purple) << l.value;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPeriodBothModes, RandomnessBuiltIn,
                         ::testing::Combine(::testing::ValuesIn(kPeriods), ::testing::Values(6, 7)),
                         [](const auto& tested) {
                           return "Period" + std::to_string(std::get<0>(tested.param).period) + "Bonus" +
                                  std::to_string(std::get<1>(tested.param));
                         });

// A history of one draw over and over: every figure at its most extreme, and its texts
// still inside their places.
TEST(RandomnessExtremes, TheLongestHistoryOfOneRepeatedDrawFitsTheLayout) {
  const DrawStore store(std::vector<DrawRecord>(32767, testing::Rec(1, 2, 3, 4, 5, 6, 7)));
  const RandomnessCheck m = ComputeRandomnessCheck(store, TimePeriod::SinceDayOne, BonusMode::Included);
  const RandomnessFigures& f = m.figures;
  EXPECT_EQ(f.draws, 32767);
  EXPECT_EQ(f.counts[7], 32767);
  EXPECT_EQ(f.outside.size(), 49u);  // seven far above, forty-two far below
  std::vector<int> never;
  for (int n = 8; n <= 49; ++n) never.push_back(n);
  EXPECT_EQ(f.absentNumbers, never);
  EXPECT_EQ(f.absentDraws, 32767);
  EXPECT_EQ(m.outsideText, "Outside the band: 1 2 3 4 5 and 44 more");
  // 32,767 of 32,767 is far less likely than none: the seven drawn every time are the
  // ones farthest out, all seven alike.
  EXPECT_EQ(f.extremeNumbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(m.verdict, "Unusual for a fair draw in this view: the counts of 7 numbers, chance below 0.001.");
  // Too long for one line, it breaks after its clause, so "below 0.001" stays whole.
  EXPECT_EQ(m.countsLines, (std::vector<std::string>{"Farthest out: 1, 2, 3, 4, 5, 6 and 7, each drawn 32767 times;",
                                                     "chance of a count so far out: below 0.001"}));
  // E = 4681: (7 · 28086² / 4681 + 42 · 4681) · 48/42 = 1,572,816.
  EXPECT_EQ(m.spreadText, "Chi-square 1572816.00 with 48 degrees of freedom: p below 0.001");
  EXPECT_EQ(Joined(m.absenceLines),
            "Absent all 32767 draws: " + Commas(never) + "; chance of an absence so long: below 0.001");
  ASSERT_EQ(m.absenceLines.size(), 3u);

  const QImage img = Painted(m);
  EXPECT_TRUE(ShowsText(img, 420, 5, "Since Day One (32767 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(img, 46, 23, m.verdict, Red));
  EXPECT_TRUE(ShowsText(img, 46, 55, m.countsLines[0], Red));
  EXPECT_TRUE(ShowsText(img, 46, 71, m.countsLines[1], Red));
  EXPECT_TRUE(ShowsText(img, 46, 87, m.spreadText, Red));
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(ShowsText(img, 46, 103 + 16 * static_cast<int>(i), m.absenceLines[i], Red));
  EXPECT_LT(46 + WidthOf(m.bandText), 350);
  for (const std::string& s : {m.verdict, m.countsLines[0], m.countsLines[1], m.spreadText})
    EXPECT_LE(46 + WidthOf(s), 630) << s;
  for (const std::string& s : m.absenceLines) EXPECT_LE(46 + WidthOf(s), 630) << s;
  EXPECT_LE(350 + WidthOf(m.outsideText), 635);
  EXPECT_LE(420 + WidthOf(m.title), 635);
  // The five-digit labels end at their ticks (column 38) and stay clear of the border.
  for (const RandomnessScaleLabel& l : m.labels) EXPECT_GE(38 - WidthOf(std::to_string(l.value)), 3) << l.value;
  EXPECT_EQ(PixelOf(img, 2, 200), Red);
  // Every bar inside the bar area below the three absence lines: the seven drawn ones
  // reach its top, the rest are stubs with their rings.
  EXPECT_EQ(m.barAreaTop, 103 + 3 * 16 + 5);
  for (int n = 1; n <= 49; ++n) {
    EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], n <= 7 ? m.barAreaTop : 356) << n;
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 355), Red) << n;
  }
}

// A count of 0 is a ring standing on the axis, 7 pixels across, in its bar's colour: red
// where the band starts above 0 (the latest 208 draws of one repeated draw), purple where
// 0 lies inside it (the latest 12).
TEST(RandomnessExtremes, ACountOfZeroStandsOutAsARing) {
  const DrawStore store = testing::StoreEndingWith({}, testing::Rec(1, 2, 3, 4, 5, 6, 7), 208);
  for (const auto& [period, colour] : {std::pair{1, Red}, std::pair{5, Purple}}) {
    SCOPED_TRACE(period);
    const RandomnessCheck m = ComputeRandomnessCheck(store, testing::PeriodNumber(period), BonusMode::Included);
    ASSERT_EQ(m.figures.counts[20], 0);
    ASSERT_EQ(m.figures.band.low > 0, colour == Red);
    const QImage img = Painted(m);
    const int x = 12 * 20 + 39;
    for (int d = -3; d <= 3; ++d) {
      EXPECT_EQ(PixelOf(img, x + d, 349), colour) << d;
      EXPECT_EQ(PixelOf(img, x + d, 355), colour) << d;
      EXPECT_EQ(PixelOf(img, x - 3, 352 + d), colour) << d;
      EXPECT_EQ(PixelOf(img, x + 3, 352 + d), colour) << d;
    }
    // Hollow, and nothing beside it: the neighbours' bars are 12 pixels apart.
    EXPECT_EQ(PixelOf(img, x, 352), LightGrey);
    EXPECT_EQ(PixelOf(img, x - 4, 352), LightGrey);
    EXPECT_EQ(PixelOf(img, x + 4, 352), LightGrey);
    EXPECT_EQ(PixelOf(img, x, 348), LightGrey);
    // A number that was drawn has no ring.
    EXPECT_NE(PixelOf(img, 12 * 1 + 39 - 3, 352), colour);
  }
}

TEST(RandomnessExtremes, ShortestHistoryAndShortestPeriodKeepTheirBarsInTheArea) {
  const DrawStore store = testing::StoreEndingWith({}, testing::Rec(1, 2, 3, 4, 5, 6, 7), 208);
  for (int period = 1; period <= 6; ++period)
    for (int k : {6, 7}) {
      const RandomnessCheck m = ComputeRandomnessCheck(store, testing::PeriodNumber(period), testing::BonusCount(k));
      SCOPED_TRACE(::testing::Message() << period << " " << k);
      for (int n = 1; n <= 49; ++n) {
        EXPECT_GE(m.barTop[static_cast<std::size_t>(n)], m.barAreaTop);
        EXPECT_LE(m.barTop[static_cast<std::size_t>(n)], 356);
      }
      EXPECT_GE(m.barAreaTop, 71 + 16 * static_cast<int>(m.countsLines.size() + m.absenceLines.size()) + 5);
      EXPECT_GE(m.bandHighY, m.barAreaTop);
      EXPECT_TRUE(m.bandLowY == 0 || m.bandLowY <= 355);
      for (const std::string& s : m.countsLines) EXPECT_LE(46 + WidthOf(s), 630) << s;
      for (const std::string& s : m.absenceLines) EXPECT_LE(46 + WidthOf(s), 630) << s;
    }
}

// Numbers drawn alike are equally far out: the screen names them all, on as many lines as
// they need, and the lines below move down to make room.
TEST(RandomnessExtremes, TiedCountsAreAllNamedOnTheScreen) {
  // The latest 12 draws hold 1..36 twice each (draw i and i + 6 hold 6i + 1 .. 6i + 6) and
  // never 37..49. Without the bonus, p = 6/49: a count of 0 has chance (43/49)^12 = 0.209,
  // one of 2 has 66 p² (1 − p)^10 = 0.268, so the thirteen never drawn are farthest out.
  std::vector<DrawRecord> twelve;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 6; ++i)
      twelve.push_back(testing::Rec(6 * i + 1, 6 * i + 2, 6 * i + 3, 6 * i + 4, 6 * i + 5, 6 * i + 6, 49));
  const DrawStore store = testing::StoreEndingWith(twelve, testing::Rec(1, 2, 3, 4, 5, 6, 7), 208);
  const RandomnessCheck m = ComputeRandomnessCheck(store, TimePeriod::PastSixWeeks, BonusMode::Excluded);
  std::vector<int> never;
  for (int n = 37; n <= 49; ++n) never.push_back(n);
  EXPECT_EQ(m.figures.extremeNumbers, never);
  // Too long for one line: it breaks after its clause.
  const std::string numbers =
      "Farthest out: 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48 and 49, each drawn 0 times;";
  ASSERT_GT(46 + WidthOf(numbers + " chance of a count so far out: 1.00"), 630);
  EXPECT_EQ(m.countsLines,
            (std::vector<std::string>{numbers, "chance of a count so far out: " + Chance(m.figures.countsChance)}));
  const QImage img = Painted(m);
  EXPECT_TRUE(ShowsText(img, 46, 55, m.countsLines[0], Navy));
  EXPECT_TRUE(ShowsText(img, 46, 71, m.countsLines[1], Navy));
  EXPECT_TRUE(ShowsText(img, 46, 87, m.spreadText, Navy));
  EXPECT_TRUE(ShowsText(img, 46, 103, m.absenceLines.front(), Navy));
  for (const std::string& line : m.countsLines) EXPECT_LE(46 + WidthOf(line), 630) << line;
}

}  // namespace
}  // namespace tw

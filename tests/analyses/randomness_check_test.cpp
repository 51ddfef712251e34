// Randomness check: the texts and bars of the built-in history in every period and
// bonus mode, read off the painted surface against figures worked out here; extreme
// histories that must still fit the layout; the window opened from the History popup.
#include "analyses/randomness_check.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "randomness_reference.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/text_checks.h"
#include "support/shared_values.h"

namespace tw {
namespace {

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

struct PeriodCase {
  int period;
  int length;  // draws of the period; 0: every draw
  const char* title;
};

const PeriodCase kPeriods[] = {{1, 208, "Past 2 Years (208 Draws)"}, {2, 104, "Past Year (104 Draws)"},
                               {3, 52, "Past 6 Months (52 Draws)"},  {4, 26, "Past 3 Months (26 Draws)"},
                               {5, 12, "Past 6 Weeks (12 Draws)"},   {6, 0, "Since Day One (513 Draws)"}};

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

TEST_P(RandomnessBuiltIn, TextsGlyphForGlyph) {

  EXPECT_TRUE(ShowsText(img, 150, 5, "Bonus Numbers:", Navy));
  EXPECT_TRUE(ShowsText(img, 265, 5, k == 7 ? "Included" : "Excluded", Blue));
  EXPECT_TRUE(ShowsText(img, 420, 5, c.title, Maroon));

  const std::string band = "Expected count " + Format("%.2f", x.e) + ", band " + Format("%.2f", std::max(0.0, x.low)) +
                           " to " + Format("%.2f", x.high);
  EXPECT_TRUE(ShowsText(img, 46, 23, band, Blue)) << band;
  std::string list;
  for (int n : x.outside) list += (list.empty() ? "" : " ") + std::to_string(n);
  const std::string outside = "Outside the band: " + (list.empty() ? std::string("none") : list);
  EXPECT_TRUE(ShowsText(img, 350, 23, outside, x.outside.empty() ? Navy : Red)) << outside;

  const std::string spread = "Chi-square " + Format("%.4f", x.chi2) + " with 48 degrees of freedom: p = " +
                             Format("%.4f", x.p);
  EXPECT_TRUE(ShowsText(img, 46, 39, spread, x.p < 0.05 ? Red : Navy)) << spread;
  const std::string absence = "Longest absent: " + std::to_string(x.absentNumber) + ", for " +
                              std::to_string(x.absentDraws) + " draws; chance of an absence so long: " +
                              Format("%.4f", x.chance);
  EXPECT_TRUE(ShowsText(img, 46, 55, absence, x.chance < 0.05 ? Red : Navy)) << absence;

  // The built-in history holds nothing a fair draw would not give in any period.
  ASSERT_TRUE(x.outside.empty() && x.p >= 0.05 && x.chance >= 0.05);
  EXPECT_TRUE(ShowsText(img, 46, 71, "Nothing here is unusual for a fair draw.", DarkGreen));
}

TEST_P(RandomnessBuiltIn, BarsStandAtTheirCountsOverABandThatFits) {

  // The scale holds every count and the whole band (down to zero), over 255 pixels.
  const int lowest = *std::min_element(x.counts.begin() + 1, x.counts.end());
  const int highest = *std::max_element(x.counts.begin() + 1, x.counts.end());
  EXPECT_GE(m.scaleLow, 0);
  EXPECT_LE(m.scaleLow, std::max(0.0, std::min<double>(lowest, x.low)));
  EXPECT_GE(m.scaleHigh, std::max<double>(highest, x.high));
  EXPECT_LT(m.scaleHigh, std::max<double>(highest, x.high) + 1);
  ASSERT_DOUBLE_EQ(m.pixelsPerCount, 255.0 / (m.scaleHigh - m.scaleLow));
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
    for (int y = 90; y <= 355 && first == 0; ++y)
      if (PixelOf(img, col, y) == colour) first = y;
    EXPECT_EQ(first, topRow);
    // The axis below keeps its colour.
    EXPECT_EQ(PixelOf(img, col, 356), DarkGreen);
    for (int y = topRow; y <= 355; ++y) {
      EXPECT_EQ(PixelOf(img, col - 1, y), colour);
      EXPECT_EQ(PixelOf(img, col + 1, y), colour);
    }
  }
  // The expected count as a solid line between the bars, the band's upper edge dotted.
  for (int col : {45, 300, 625}) EXPECT_EQ(PixelOf(img, col, row(x.e)), Blue) << col;
  EXPECT_EQ(PixelOf(img, 44, row(x.high)), Blue);
  EXPECT_EQ(PixelOf(img, 45, row(x.high)), LightGrey);
  if (x.low >= m.scaleLow) {
    EXPECT_EQ(PixelOf(img, 44, row(x.low)), Blue);
  }
  // Every scale label stands at its own value's row, left of its tick.
  ASSERT_FALSE(m.labels.empty());
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  for (const RandomnessScaleLabel& l : m.labels) {
    const std::string text = std::to_string(l.value);
    const int x = 38 - dc.TextWidth(text.data(), static_cast<int>(text.size()));
    EXPECT_TRUE(ShowsText(img, x, row(l.value) - 8, text, Navy)) << l.value;
    EXPECT_EQ(PixelOf(img, 38, row(l.value)), Purple) << l.value;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPeriodBothModes, RandomnessBuiltIn,
                         ::testing::Combine(::testing::ValuesIn(kPeriods), ::testing::Values(6, 7)),
                         [](const auto& info) {
                           return "Period" + std::to_string(std::get<0>(info.param).period) + "Bonus" +
                                  std::to_string(std::get<1>(info.param));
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
  EXPECT_EQ(f.absentNumber, 8);
  EXPECT_EQ(f.absentDraws, 32767);
  EXPECT_EQ(m.outsideText, "Outside the band: 1 2 3 4 5 and 44 more");
  EXPECT_EQ(m.verdict, "Unusual for a fair draw (5 % level): the spread, 49 counts outside the band and the absence of 8.");
  EXPECT_EQ(m.spreadText.substr(m.spreadText.size() - 14), "p below 0.0001");
  EXPECT_EQ(m.absenceText, "Longest absent: 8, for 32767 draws; chance of an absence so long: below 0.0001");

  const QImage img = Painted(m);
  EXPECT_TRUE(ShowsText(img, 420, 5, "Since Day One (32767 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(img, 46, 71, m.verdict, Red));
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  auto width = [&](const std::string& s) { return dc.TextWidth(s.data(), static_cast<int>(s.size())); };
  EXPECT_LT(46 + width(m.bandText), 350);
  for (const std::string& s : {m.spreadText, m.absenceText, m.verdict}) EXPECT_LE(46 + width(s), 635) << s;
  EXPECT_LE(350 + width(m.outsideText), 635);
  EXPECT_LE(420 + width(m.title), 635);
  // The five-digit labels end at their ticks (column 38) and stay clear of the border.
  for (const RandomnessScaleLabel& l : m.labels) EXPECT_GE(38 - width(std::to_string(l.value)), 3) << l.value;
  EXPECT_EQ(PixelOf(img, 2, 200), Red);
  // Every bar inside the bar area: the seven drawn ones reach its top, the rest are stubs.
  for (int n = 1; n <= 49; ++n) {
    EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], n <= 7 ? 100 : 356) << n;
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 355), Red) << n;
  }
}

TEST(RandomnessExtremes, ShortestHistoryAndShortestPeriodKeepTheirBarsInTheArea) {
  const DrawStore store = testing::StoreEndingWith({}, testing::Rec(1, 2, 3, 4, 5, 6, 7), 208);
  for (int period = 1; period <= 6; ++period)
    for (int k : {6, 7}) {
      const RandomnessCheck m = ComputeRandomnessCheck(store, testing::PeriodNumber(period), testing::BonusCount(k));
      SCOPED_TRACE(::testing::Message() << period << " " << k);
      for (int n = 1; n <= 49; ++n) {
        EXPECT_GE(m.barTop[static_cast<std::size_t>(n)], 100);
        EXPECT_LE(m.barTop[static_cast<std::size_t>(n)], 356);
      }
      EXPECT_GE(m.bandHighY, 100);
      EXPECT_TRUE(m.bandLowY == 0 || m.bandLowY <= 355);
    }
}

TEST(RandomnessTexts, VerdictNamesEachUnusualFigure) {
  RandomnessFigures f;
  f.pValue = 0.5;
  f.absenceChance = 0.5;
  f.absentNumber = 17;
  EXPECT_EQ(RandomnessVerdict(f), "Nothing here is unusual for a fair draw.");
  f.pValue = 0.049;
  EXPECT_EQ(RandomnessVerdict(f), "Unusual for a fair draw (5 % level): the spread.");
  f.outside = {3};
  EXPECT_EQ(RandomnessVerdict(f), "Unusual for a fair draw (5 % level): the spread and 1 count outside the band.");
  f.pValue = 0.05;  // exactly at the level is not below it
  f.absenceChance = 0.01;
  f.outside = {3, 40};
  EXPECT_EQ(RandomnessVerdict(f), "Unusual for a fair draw (5 % level): 2 counts outside the band and the absence of 17.");
  EXPECT_EQ(OutsideList(f), "3 40");
}

// --- the window ---

std::vector<int> MainItems() {
  std::vector<int> ids = {cmd::About, cmd::OpenRandomnessCheck};
  for (int id = 109; id <= 119; ++id) ids.push_back(id);
  return ids;
}

TEST(RandomnessWindow, OpensFromTheHistoryPopupOnSinceDayOneAndGreysTheMainItems) {
  testing::AppFixture f;
  f.state.TimePeriod = TimePeriod::PastSixMonths;
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  EXPECT_EQ(f.state.ScreenState, 14);
  ASSERT_EQ(f.app->OpenWindows().size(), 2u);
  EXPECT_EQ(f.Top().Caption(), "Randomness Check");
  EXPECT_EQ(f.Top().Parent(), &f.Main());
  EXPECT_EQ(f.state.TimePeriod, TimePeriod::SinceDayOne);
  for (int id : MainItems()) EXPECT_FALSE(f.Main().IsMenuItemEnabled(id)) << id;
  // What it shows is the built-in history's check.
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 420, 5, "Since Day One (513 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 46, 71, "Nothing here is unusual for a fair draw.", DarkGreen));

  ASSERT_TRUE(f.Press(cmd::Exit));
  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.app->OpenWindows().size(), 1u);
  for (int id : MainItems()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;

  // A close from the window manager takes the Exit way too.
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  f.Top().Widget()->close();
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  for (int id : MainItems()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;
}

TEST(RandomnessWindow, GreyWhileAnotherScreenIsOpen) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Press(cmd::OpenFrequencyAnalyzer));
  EXPECT_FALSE(f.Main().IsMenuItemEnabled(cmd::OpenRandomnessCheck));
  // Even sent past the greyed item, it opens nothing over the open screen.
  f.Main().Dispatch(cmd::OpenRandomnessCheck);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 1);
  EXPECT_EQ(f.app->OpenWindows().size(), 2u);
}

TEST(RandomnessWindow, PeriodAndBonusRepaintTheChartAreaWithTheirFigures) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  AnalyzerWindow& w = f.Top();
  struct Step {
    int id;
    bool menu;
    int period, bonus;
  };
  for (const Step& s : {Step{cmd::BonusExcluded, false, 6, 6}, Step{102, true, 2, 6}, Step{105, true, 5, 6},
                        Step{cmd::BonusIncluded, false, 5, 7}, Step{106, true, 6, 7}}) {
    SCOPED_TRACE(s.id);
    testing::ExpectChartAreaRepaint(w, [&] { s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id); },
                                    [&] { f.Settle(); });
    EXPECT_EQ(f.state.TimePeriod, testing::PeriodNumber(s.period));
    EXPECT_EQ(f.state.BonusMode, testing::BonusCount(s.bonus));
    const PeriodCase& c = kPeriods[s.period - 1];
    const Expected x = Work(f.state.store.DrawHistory(), c.length, s.bonus);
    EXPECT_TRUE(ShowsText(w.Surface(), 420, 5, c.title, Maroon));
    EXPECT_TRUE(ShowsText(w.Surface(), 265, 5, s.bonus == 7 ? "Included" : "Excluded", Blue));
    EXPECT_TRUE(ShowsText(w.Surface(), 46, 39,
                          "Chi-square " + Format("%.4f", x.chi2) + " with 48 degrees of freedom: p = " +
                              Format("%.4f", x.p),
                          Navy));
  }
}

}  // namespace
}  // namespace tw

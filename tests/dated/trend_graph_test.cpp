#include "dated/trend_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/history_csv.h"
#include "dated/surface_checks.h"
#include "draw/raster_canvas.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::ShowsText;

const DrawStore& History() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

constexpr int kLimit = 513;

TEST(TrendGraph, FromDayOne) {
  const TrendGraph g = ComputeTrendGraph(History(), 0, kLimit, 1, BonusMode::Included);
  EXPECT_EQ(g.span, 513);
  EXPECT_EQ(g.spanLabel, "513  Draws");
  EXPECT_EQ(g.endIndex, 512);
  EXPECT_EQ(g.endDateText, "Wednesday  December 25, 1996");
  ASSERT_EQ(g.points.size(), 513u);
  EXPECT_EQ(g.points.front().x, 8);
  EXPECT_EQ(g.points.back().x, 520);
  // Number 1 misses six draws, one pixel down each, and the seventh, a hit, lifts it back.
  const int firstSeven[] = {221, 222, 223, 224, 225, 226, 220};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g.points[static_cast<std::size_t>(i)].y, firstSeven[i]) << i;
}

struct OneDrawCase {
  int number, bonusMode;
  int y;
};

TEST(TrendGraph, FromTheLastDrawIsOneSegment) {
  // Draw 513: 9 11 13 34 38 42, bonus 41. A hit with the bonus excluded lifts the
  // level to 212.83, which is cut to 212, not rounded to 213.
  const OneDrawCase cases[] = {{1, 7, 221}, {9, 7, 214}, {41, 7, 214}, {41, 6, 221}, {9, 6, 212}};
  for (const OneDrawCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "number " << c.number << " bonus mode " << c.bonusMode);
    const TrendGraph g = ComputeTrendGraph(History(), 512, kLimit, c.number, testing::BonusCount(c.bonusMode));
    EXPECT_EQ(g.spanLabel, "1 Draw");
    EXPECT_EQ(g.endIndex, 512);
    EXPECT_EQ(g.endDateText, "Wednesday  December 25, 1996");
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_EQ(g.points[0], (Point{8, c.y}));
  }
}

TEST(TrendGraph, LongSpanStopsAtSixHundredDraws) {
  const DrawStore history(std::vector<DrawRecord>(700, History().DrawHistory()[0]));
  const TrendGraph g = ComputeTrendGraph(history, 50, 700, 3, BonusMode::Included);
  EXPECT_EQ(g.span, 650);
  EXPECT_EQ(g.spanLabel, "600  Draws");
  EXPECT_EQ(g.endIndex, 649);
  EXPECT_EQ(g.endDateText, "Saturday  April 18, 1998");
  ASSERT_EQ(g.points.size(), 600u);
  EXPECT_EQ(g.points.back().x, 607);
}

TEST(TrendGraph, DrawsNothingAtOrBeyondTheLimit) {
  EXPECT_EQ(ComputeTrendGraph(History(), 0, 10, 1, BonusMode::Included).points.size(), 10u);
  EXPECT_EQ(ComputeTrendGraph(History(), 500, 10, 1, BonusMode::Included).points.size(), 0u);
  // A limit past the history never reads past its end.
  EXPECT_EQ(ComputeTrendGraph(History(), 500, 530, 1, BonusMode::Included).points.size(), 13u);
}

TEST(TrendGraph, SpanLabelForms) {
  EXPECT_EQ(ComputeTrendGraph(History(), 511, kLimit, 1, BonusMode::Included).spanLabel, "2  Draws");
  EXPECT_EQ(ComputeTrendGraph(History(), 13, kLimit, 1, BonusMode::Included).spanLabel, "500  Draws");
}

TEST(TrendGraph, StaysInsideTheChartForEveryStartNumberAndBonusSetting) {
  for (int bonusMode : {6, 7})
    for (int number = 1; number <= 49; ++number)
      for (int cursor = 0; cursor < kLimit; ++cursor)
        for (const Point& p :
             ComputeTrendGraph(History(), cursor, kLimit, number, testing::BonusCount(bonusMode)).points)
          ASSERT_TRUE(p.y >= 29 && p.y <= 362)
              << "start " << cursor << " number " << number << " bonus mode " << bonusMode << " y " << p.y;
}

TEST(TrendGraph, PaintsTextsGridAndLine) {
  const TrendGraph g = ComputeTrendGraph(History(), 0, kLimit, 1, BonusMode::Included);
  QImage s = NewSurface();
  RasterCanvas dc(s);
  PaintTrendGraph(dc, g, 1, BonusMode::Included, "Wednesday January 29, 1992");

  EXPECT_EQ(PixelOf(s, 637, 100), Red);  // the border
  EXPECT_TRUE(ShowsText(s, 10, 5, "513  Draws", Purple));
  // The end date's cells start on the start date's last row.
  EXPECT_TRUE(ShowsText(s, 140, 5, "Wednesday January 29, 1992", Purple, 15));
  EXPECT_TRUE(ShowsText(s, 140, 20, "Wednesday  December 25, 1996", Purple, 15));
  EXPECT_TRUE(ShowsText(s, 610, 5, " 1", Blue));
  EXPECT_TRUE(ShowsText(s, 140, 35, "Included", Blue));
  EXPECT_TRUE(ShowsText(s, 624, 212, "0", Blue));
  EXPECT_TRUE(ShowsText(s, 613, 212 - 18 * 9, "+ 9", Blue));
  EXPECT_TRUE(ShowsText(s, 616, 212 + 18, "- 1", Blue));
  EXPECT_TRUE(ShowsText(s, 500, 5, "Tested Number:", Navy));
  // The zero line beyond the trend line's end, and a dotted grid line.
  EXPECT_EQ(PixelOf(s, 600, 220), Blue);
  EXPECT_EQ(PixelOf(s, 560, 220 - 18 * 9), Yellow);
  EXPECT_EQ(PixelOf(s, 561, 220 - 18 * 9), LightGrey);
  // The red line runs from x 7 to its last point at x 520 and no further.
  const int lastY = g.points.back().y;
  EXPECT_TRUE(testing::AnyPixel(s, 517, lastY - 3, 520, lastY + 4, Red));
  EXPECT_FALSE(testing::AnyPixel(s, 525, 29, 610, 363, Red));
}

struct LineCase {
  int start, number;
  std::vector<Rect> red;  // the line's pixels, inside the border
};

// The 4-pixel pen from (7, 220): each segment covers its start up to, not including, its end,
// widened across its longer axis (rows y-2..y+1 or columns x-2..x+1), and where two segments
// meet the 4 x 4 square round the meeting point is filled.
TEST(TrendGraph, TheLineIsItsWidePenPathWithTheJoinsFilled) {
  const LineCase cases[] = {
      // Draw 513 misses 1: to (8, 221), one step along x: column 7, rows 218..221.
      {512, 1, {{7, 218, 8, 222}}},
      // Draw 513 holds 9: to (8, 214), six steps up; x moves to 8 at the fourth.
      {512, 9, {{5, 218, 9, 221}, {6, 215, 10, 218}}},
      // Draws 512 and 513 miss 1: (8, 221) then (9, 222), the square round (8, 221) between.
      {511, 1, {{7, 218, 8, 222}, {8, 219, 9, 223}, {6, 219, 10, 223}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << " number " << c.number);
    QImage s = NewSurface();
    RasterCanvas dc(s);
    PaintTrendGraph(dc, ComputeTrendGraph(History(), c.start, kLimit, c.number, BonusMode::Included), c.number,
                    BonusMode::Included, "");
    for (int y = 3; y < 437; ++y)
      for (int x = 3; x < 635; ++x) {
        const bool want = std::any_of(c.red.begin(), c.red.end(), [&](const Rect& r) { return r.Contains(x, y); });
        ASSERT_EQ(PixelOf(s, x, y) == Red, want) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace tw

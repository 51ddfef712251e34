// Pixels of DrawLine and LineTo: the missing end point, wide pens and where they join,
// dotted pens, far-off lines.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "pixel_check.h"

namespace tw {
namespace {

using testing::ExactlyIn;

struct WideCase {
  int x1, y1, x2, y2, width;
  Rect covered;  // exactly these pixels take the pen colour
};

void PrintTo(const WideCase& c, std::ostream* os) {
  *os << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ") width " << c.width;
}

class WideLine : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideLine, CoversFromTheStartUpToButNotIncludingTheEnd) {
  const WideCase& c = GetParam();
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, c.x1, c.y1, c.x2, c.y2, PenStyle::Solid, c.width, Red);
  EXPECT_TRUE(ExactlyIn(
      img, [&](int x, int y) { return c.covered.Contains(x, y); }, Red));
}

INSTANTIATE_TEST_SUITE_P(
    Draw, WideLine,
    ::testing::Values(
        // Rightwards: columns 100..109 whatever the width; even widths lean up.
        WideCase{100, 50, 110, 50, 1, {100, 50, 110, 51}}, WideCase{100, 50, 110, 50, 2, {100, 49, 110, 51}},
        WideCase{100, 50, 110, 50, 3, {100, 49, 110, 52}}, WideCase{100, 50, 110, 50, 4, {100, 48, 110, 52}},
        WideCase{100, 50, 110, 50, 5, {100, 48, 110, 53}},
        // Leftwards: the end (100) is left out, nothing right of the start (110).
        WideCase{110, 50, 100, 50, 1, {101, 50, 111, 51}}, WideCase{110, 50, 100, 50, 2, {101, 49, 111, 51}},
        WideCase{110, 50, 100, 50, 3, {101, 49, 111, 52}}, WideCase{110, 50, 100, 50, 4, {101, 48, 111, 52}},
        WideCase{110, 50, 100, 50, 5, {101, 48, 111, 53}},
        // Downwards: rows 100..119; even widths lean left.
        WideCase{200, 100, 200, 120, 1, {200, 100, 201, 120}}, WideCase{200, 100, 200, 120, 2, {199, 100, 201, 120}},
        WideCase{200, 100, 200, 120, 3, {199, 100, 202, 120}}, WideCase{200, 100, 200, 120, 4, {198, 100, 202, 120}},
        WideCase{200, 100, 200, 120, 5, {198, 100, 203, 120}},
        // Upwards, as the chart bars: DrawLine(x, 355, x, top) covers rows top+1 .. 355 and
        // leaves row 356 to the x axis.
        WideCase{300, 355, 300, 200, 1, {300, 201, 301, 356}}, WideCase{300, 355, 300, 200, 2, {299, 201, 301, 356}},
        WideCase{300, 355, 300, 200, 3, {299, 201, 302, 356}}, WideCase{300, 355, 300, 200, 4, {298, 201, 302, 356}},
        WideCase{300, 355, 300, 200, 5, {298, 201, 303, 356}},
        // A stub (top 356) is the single row 355.
        WideCase{300, 355, 300, 356, 3, {299, 355, 302, 356}},
        // The regression hit line: 270 rows, 96..365, columns x-1 and x.
        WideCase{630, 365, 630, 95, 2, {629, 96, 631, 366}},
        // The regression draw tick: 3 rows, 368..370.
        WideCase{630, 368, 630, 371, 2, {629, 368, 631, 371}},
        // Off the image on both sides: only the visible rows are touched.
        WideCase{-100, 200, 800, 200, 3, {0, 199, kClientWidth, 202}},
        WideCase{5, -2000000000, 5, 2000000000, 1, {5, 0, 6, kClientHeight}}));

TEST(DrawLine, ZeroLengthDrawsNothing) {
  for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot})
    for (int width = 1; width <= 5; ++width) {
      QImage img = NewSurface();
      RasterCanvas dc(img);
      DrawLine(dc, 40, 40, 40, 40, style, width, Red);
      EXPECT_TRUE(ExactlyIn(
          img, [](int, int) { return false; }, Red))
          << "width " << width;
    }
}

// A one-pixel line in any direction: one pixel per step of the longer axis, from the start
// up to but not including the end, each within half a pixel of the ideal line, connected.
TEST(DrawLine, ThinLinesInEveryDirectionFollowTheIdealLine) {
  const Point start{300, 200};
  const std::pair<int, int> deltas[] = {{37, 11},  {11, 37},   {-37, 11},  {-11, 37}, {37, -11},
                                        {11, -37}, {-37, -11}, {-11, -37}, {20, 20},  {-20, 20},
                                        {20, -20}, {-20, -20}, {1, 1},     {2, 1},    {-1, -2}};
  for (const auto& [dx, dy] : deltas) {
    SCOPED_TRACE(::testing::Message() << "delta " << dx << "," << dy);
    QImage img = NewSurface();
    RasterCanvas dc(img);
    DrawLine(dc, start.x, start.y, start.x + dx, start.y + dy, PenStyle::Solid, 1, Blue);

    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = xMajor ? std::abs(dx) : std::abs(dy);
    std::map<int, int> minorAt;  // step along the long axis -> minor coordinate
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (PixelOf(img, x, y) != Blue) continue;
        ++count;
        const int major = xMajor ? x - start.x : y - start.y;
        const int step = major * ((xMajor ? dx : dy) > 0 ? 1 : -1);
        ASSERT_GE(step, 0);
        ASSERT_LT(step, steps);
        ASSERT_FALSE(minorAt.count(step)) << "two pixels at step " << step;
        minorAt[step] = xMajor ? y - start.y : x - start.x;
      }
    EXPECT_EQ(count, steps);
    EXPECT_EQ(PixelOf(img, start.x, start.y), Blue);
    EXPECT_EQ(PixelOf(img, start.x + dx, start.y + dy), LightGrey);
    const double slope = xMajor ? double(dy) / std::abs(dx) : double(dx) / std::abs(dy);
    int previous = 0;
    for (const auto& [step, minor] : minorAt) {
      EXPECT_LE(std::fabs(minor - slope * step), 0.5) << "step " << step;
      EXPECT_LE(std::abs(minor - previous), 1) << "gap at step " << step;
      previous = minor;
    }
  }
}

TEST(DrawLine, WideSlantedLineWidensEachStepAcrossTheLongAxis) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, 20, 20, 26, 23, PenStyle::Solid, 3, Red);
  // Centre row of each column from the start (x 20) to x 25: 20 + 3(x - 20)/6 rounded half up.
  const std::map<int, int> centre{{20, 20}, {21, 21}, {22, 21}, {23, 22}, {24, 22}, {25, 23}};
  EXPECT_TRUE(ExactlyIn(
      img,
      [&](int x, int y) {
        const auto it = centre.find(x);
        return it != centre.end() && std::abs(y - it->second) <= 1;
      },
      Red));
}

TEST(DrawLine, FarOffDiagonalIsDrawnWhereItCrossesTheImage) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, -2000000000, -2000000000, 2000000000, 2000000000, PenStyle::Solid, 1, Navy);
  EXPECT_TRUE(ExactlyIn(
      img, [](int x, int y) { return x == y; }, Navy));
}

struct DotCase {
  const char* name;
  int x1, y1, x2, y2;
  bool setBk;  // otherwise the fresh context's White
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }

class DottedLine : public ::testing::TestWithParam<DotCase> {};

// One dot, one gap in the background colour, starting with a dot; the end point stays untouched.
TEST_P(DottedLine, AlternatesDotsAndBackgroundGaps) {
  const DotCase& c = GetParam();
  QImage img = NewSurface();
  testing::FillSurface(img, Blue);
  RasterCanvas dc(img);
  if (c.setBk) dc.SetBkColor(Yellow);
  const Color gap = c.setBk ? Yellow : White;
  DrawLine(dc, c.x1, c.y1, c.x2, c.y2, PenStyle::Dot, 1, Magenta);

  const int dx = (c.x2 > c.x1) - (c.x2 < c.x1), dy = (c.y2 > c.y1) - (c.y2 < c.y1);
  const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
  std::map<std::pair<int, int>, Color> want;
  for (int k = 0; k < steps; ++k) want[{c.x1 + k * dx, c.y1 + k * dy}] = (k % 2 == 0) ? Magenta : gap;
  EXPECT_TRUE(testing::EveryPixel(img, [&](int x, int y) {
    const auto it = want.find({x, y});
    return it == want.end() ? Blue : it->second;
  }));
}

INSTANTIATE_TEST_SUITE_P(Draw, DottedLine,
                         ::testing::Values(DotCase{"Right", 10, 20, 21, 20, false},
                                           DotCase{"Left", 60, 20, 49, 20, true},
                                           DotCase{"Down", 30, 100, 30, 110, true},
                                           DotCase{"Up", 30, 300, 30, 291, false},
                                           DotCase{"Diagonal", 100, 100, 108, 108, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(DrawLine, DottedPenWiderThanOneDrawsSolid) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, 100, 50, 110, 50, PenStyle::Dot, 3, Red);
  EXPECT_TRUE(ExactlyIn(
      img, [](int x, int y) { return x >= 100 && x < 110 && y >= 49 && y <= 51; }, Red));
}

TEST(LineTo, ContinuesFromTheLastEndPoint) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SelectPen(Pen{PenStyle::Solid, 1, Green});
  dc.MoveTo(10, 10);
  dc.LineTo(15, 10);
  dc.LineTo(15, 13);
  EXPECT_EQ(dc.CurrentPosition(), (Point{15, 13}));
  EXPECT_TRUE(ExactlyIn(
      img, [](int x, int y) { return (y == 10 && x >= 10 && x <= 15) || (x == 15 && y >= 10 && y < 13); }, Green));
}

struct JoinCase {
  int width;
  Rect across, down;  // the path (10,10) -> (20,10) -> (20,20) covers exactly these two bands
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << "width " << c.width; }

class WidePath : public ::testing::TestWithParam<JoinCase> {};

// The second line starts at the corner, so only the pen's square there fills the corner's
// outer pixels (for width 3 the pixels (20,9) and (21,9)).
TEST_P(WidePath, FillsThePenSquareWhereItsLinesMeet) {
  const JoinCase& c = GetParam();
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.MoveTo(10, 10);
  dc.SelectPen(Pen{PenStyle::Solid, c.width, Red});
  dc.LineTo(20, 10);
  dc.LineTo(20, 20);
  EXPECT_TRUE(ExactlyIn(
      img, [&](int x, int y) { return c.across.Contains(x, y) || c.down.Contains(x, y); }, Red));
}

INSTANTIATE_TEST_SUITE_P(Draw, WidePath,
                         ::testing::Values(JoinCase{2, {10, 9, 21, 11}, {19, 9, 21, 20}},
                                           JoinCase{3, {10, 9, 22, 12}, {19, 9, 22, 20}},
                                           JoinCase{4, {10, 8, 22, 12}, {18, 8, 22, 20}},
                                           JoinCase{5, {10, 8, 23, 13}, {18, 8, 23, 20}}));

// Lines of separate DrawLine calls, or of another pen, do not join: the corner stays open.
TEST(WidePath, JoinsOnlyConsecutiveLinesOfOnePen) {
  const auto across = [](int x, int y) { return x >= 10 && x <= 19 && y >= 9 && y <= 11; };
  const auto down = [](int x, int y) { return x >= 19 && x <= 21 && y >= 10 && y <= 19; };
  {
    QImage img = NewSurface();
    RasterCanvas dc(img);
    DrawLine(dc, 10, 10, 20, 10, PenStyle::Solid, 3, Red);
    DrawLine(dc, 20, 10, 20, 20, PenStyle::Solid, 3, Red);
    EXPECT_TRUE(ExactlyIn(
        img, [&](int x, int y) { return across(x, y) || down(x, y); }, Red));
  }
  {
    QImage img = NewSurface();
    RasterCanvas dc(img);
    dc.MoveTo(10, 10);
    dc.SelectPen(Pen{PenStyle::Solid, 3, Red});
    dc.LineTo(20, 10);
    dc.SelectPen(Pen{PenStyle::Solid, 3, Blue});
    dc.LineTo(20, 20);
    EXPECT_TRUE(testing::EveryPixel(img, [&](int x, int y) {
      if (down(x, y)) return Blue;
      return across(x, y) ? Red : LightGrey;
    }));
  }
}

}  // namespace
}  // namespace tw

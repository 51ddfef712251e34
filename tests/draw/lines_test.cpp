// Pixels of DrawLine: the missing end point, wide pens, dotted pens, far-off lines.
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

class WideLine : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideLine, CoversLineAndPixelsBeforeStartButNotEnd) {
  const WideCase& c = GetParam();
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, c.x1, c.y1, c.x2, c.y2, PenStyle::Solid, c.width, Red);
  EXPECT_TRUE(ExactlyIn(img, [&](int x, int y) { return c.covered.Contains(x, y); }, Red));
}

INSTANTIATE_TEST_SUITE_P(
    Draw, WideLine,
    ::testing::Values(
        // Rightwards: the extra pixels before the start lie left of it, even widths lean up.
        WideCase{100, 50, 110, 50, 1, {100, 50, 110, 51}}, WideCase{100, 50, 110, 50, 2, {99, 49, 110, 51}},
        WideCase{100, 50, 110, 50, 3, {99, 49, 110, 52}}, WideCase{100, 50, 110, 50, 4, {98, 48, 110, 52}},
        WideCase{100, 50, 110, 50, 5, {98, 48, 110, 53}},
        // Leftwards: the end (100) is left out, the extension lies right of the start.
        WideCase{110, 50, 100, 50, 1, {101, 50, 111, 51}}, WideCase{110, 50, 100, 50, 2, {101, 49, 112, 51}},
        WideCase{110, 50, 100, 50, 3, {101, 49, 112, 52}}, WideCase{110, 50, 100, 50, 4, {101, 48, 113, 52}},
        WideCase{110, 50, 100, 50, 5, {101, 48, 113, 53}},
        // Downwards: even widths lean left.
        WideCase{200, 100, 200, 120, 1, {200, 100, 201, 120}}, WideCase{200, 100, 200, 120, 2, {199, 99, 201, 120}},
        WideCase{200, 100, 200, 120, 3, {199, 99, 202, 120}}, WideCase{200, 100, 200, 120, 4, {198, 98, 202, 120}},
        WideCase{200, 100, 200, 120, 5, {198, 98, 203, 120}},
        // Upwards, as the chart bars: DrawLine(x, 355, x, top) covers rows top+1 .. 356.
        WideCase{300, 355, 300, 200, 1, {300, 201, 301, 356}}, WideCase{300, 355, 300, 200, 3, {299, 201, 302, 357}},
        WideCase{300, 355, 300, 200, 4, {298, 201, 302, 358}}, WideCase{300, 355, 300, 200, 5, {298, 201, 303, 358}},
        // Off the image on both sides: only the visible rows are touched.
        WideCase{-100, 200, 800, 200, 3, {0, 199, kClientWidth, 202}},
        WideCase{5, -2000000000, 5, 2000000000, 1, {5, 0, 6, kClientHeight}}));

TEST(DrawLine, ZeroLengthDrawsNothing) {
  for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot})
    for (int width = 1; width <= 5; ++width) {
      QImage img = NewSurface();
      RasterCanvas dc(img);
      DrawLine(dc, 40, 40, 40, 40, style, width, Red);
      EXPECT_TRUE(ExactlyIn(img, [](int, int) { return false; }, Red)) << "width " << width;
    }
}

// A one-pixel line in any direction: one pixel per step of the longer axis, from the start
// up to but not including the end, each within half a pixel of the ideal line, connected.
TEST(DrawLine, ThinLinesInEveryDirectionFollowTheIdealLine) {
  const Point start{300, 200};
  const std::pair<int, int> deltas[] = {{37, 11}, {11, 37}, {-37, 11}, {-11, 37}, {37, -11}, {11, -37},
                                        {-37, -11}, {-11, -37}, {20, 20}, {-20, 20}, {20, -20}, {-20, -20},
                                        {1, 1}, {2, 1}, {-1, -2}};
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
  // Centre row of each column, from the one pixel before the start (x 19) to x 25.
  const std::map<int, int> centre{{19, 20}, {20, 20}, {21, 21}, {22, 21}, {23, 22}, {24, 22}, {25, 23}};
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
  EXPECT_TRUE(ExactlyIn(img, [](int x, int y) { return x == y; }, Navy));
}

struct DotCase {
  const char* name;
  int x1, y1, x2, y2;
  bool setBk;  // otherwise the fresh context's White
};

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
                         ::testing::Values(DotCase{"Right", 10, 20, 21, 20, false}, DotCase{"Left", 60, 20, 49, 20, true},
                                           DotCase{"Down", 30, 100, 30, 110, true}, DotCase{"Up", 30, 300, 30, 291, false},
                                           DotCase{"Diagonal", 100, 100, 108, 108, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawLine, DottedPenWiderThanOneDrawsSolid) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawLine(dc, 100, 50, 110, 50, PenStyle::Dot, 3, Red);
  EXPECT_TRUE(ExactlyIn(img, [](int x, int y) { return x >= 99 && x < 110 && y >= 49 && y <= 51; }, Red));
}

TEST(LineTo, ContinuesFromTheLastEndPoint) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SelectPen(Pen{PenStyle::Solid, 1, Green});
  dc.MoveTo(10, 10);
  dc.LineTo(15, 10);
  dc.LineTo(15, 13);
  EXPECT_EQ(dc.CurrentPosition(), (Point{15, 13}));
  EXPECT_TRUE(ExactlyIn(img, [](int x, int y) { return (y == 10 && x >= 10 && x <= 15) || (x == 15 && y >= 10 && y < 13); },
                        Green));
}

}  // namespace
}  // namespace tw

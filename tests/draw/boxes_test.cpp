// Pixels of DrawFrame and DrawFilledBox, the context left as found, and clipping.
#include <functional>

#include <gtest/gtest.h>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "pixel_check.h"

namespace tw {
namespace {

using testing::EveryPixel;
using testing::ExactlyIn;
using testing::FillSurface;

// The outermost three pixels on each side of the surface. A width 3 line centred on column 1
// covers 0..2, and one centred on column 636 covers 635..637.
bool LayoutBorder(int x, int y) { return x <= 2 || x >= 635 || y <= 2 || y >= 437; }

// DrawFrame takes the corners its lines run through, so 636 and 438 are themselves the centres of
// the right and bottom lines.
TEST(DrawFrame, WidthThreeRoundTheLayoutHasClosedCorners) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawFrame(dc, 1, 1, 636, 438, 3, Red);
  EXPECT_TRUE(ExactlyIn(img, LayoutBorder, Red));
}

// Same border as the frame test, but right and bottom are one larger: DrawFilledBox excludes them,
// so 637 puts the centre of the right line on column 636.
TEST(DrawFilledBox, WidthThreeRoundTheLayoutBordersAndClearsTheInside) {
  QImage img = NewSurface();
  FillSurface(img, Blue);  // whatever was there before
  RasterCanvas dc(img);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);
  EXPECT_TRUE(ExactlyIn(img, LayoutBorder, Red, LightGrey));
}

// Rects are half-open: {10, 10, 20, 15} holds columns 10..19 and rows 10..14. An empty Rect stands
// for no pixels of that kind.
struct BoxCase {
  int left, top, right, bottom, width;
  Rect outer;  // pen colour inside `outer` but outside `inner`,
  Rect inner;  // the LightGrey fill inside `inner`, the old background elsewhere
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of BoxCase;
// it makes a failing case readable.
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << "(" << c.left << ", " << c.top << ", " << c.right << ", " << c.bottom << ") width " << c.width;
}

class FilledBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(FilledBox, OutlineOnTheInclusiveEdgesFilledInside) {
  const BoxCase& c = GetParam();
  QImage img = NewSurface();
  FillSurface(img, Blue);
  RasterCanvas dc(img);
  DrawFilledBox(dc, c.left, c.top, c.right, c.bottom, c.width, Magenta);
  EXPECT_TRUE(EveryPixel(img, [&](int x, int y) {
    // `inner` is tested first because it lies within `outer`; the other way round the fill would
    // be expected in the pen colour.
    if (c.inner.Contains(x, y)) return LightGrey;
    return c.outer.Contains(x, y) ? Magenta : Blue;
  }));
}

// Width 4 on the box 10..20: the left line covers 8..11 and the right one, centred on 19, covers
// 17..20, hence outer {8, 8, 21, 21} and inner {12, 12, 17, 17}. The last case runs off three
// sides, so its rectangles are cut to the surface.
INSTANTIATE_TEST_SUITE_P(
    Draw, FilledBox,
    ::testing::Values(BoxCase{100, 100, 101, 106, 1, {100, 100, 101, 106}, {}},  // one column of six pixels
                      BoxCase{10, 10, 20, 15, 1, {10, 10, 20, 15}, {11, 11, 19, 14}},
                      BoxCase{20, 15, 10, 10, 1, {10, 10, 20, 15}, {11, 11, 19, 14}},  // corners given the other way
                      BoxCase{10, 10, 20, 20, 2, {9, 9, 20, 20}, {11, 11, 18, 18}},
                      BoxCase{10, 10, 20, 20, 3, {9, 9, 21, 21}, {12, 12, 18, 18}},
                      BoxCase{10, 10, 20, 20, 4, {8, 8, 21, 21}, {12, 12, 17, 17}},
                      BoxCase{10, 10, 20, 20, 5, {8, 8, 22, 22}, {13, 13, 17, 17}},
                      BoxCase{10, 10, 10, 20, 1, {}, {}},  // no width: nothing
                      BoxCase{-50, -50, 5, 700, 3, {0, 0, 6, kClientHeight}, {0, 0, 3, kClientHeight}}));

struct FrameCase {
  int width;
  Rect outer, inner;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "width " << c.width; }

class Frame : public ::testing::TestWithParam<FrameCase> {};

// Frame corners are inclusive (the lines run to right and bottom) and closed at every width:
// the path (10,10)-(30,20) widened to w pixels, the extra one of an even w left/top.
TEST_P(Frame, IsAClosedRingWithoutFill) {
  // The surface starts Blue and must still be Blue inside the ring, which a fill of any other
  // colour would break.
  const FrameCase& c = GetParam();
  QImage img = NewSurface();
  FillSurface(img, Blue);
  RasterCanvas dc(img);
  DrawFrame(dc, 10, 10, 30, 20, c.width, Yellow);
  EXPECT_TRUE(ExactlyIn(
      img, [&](int x, int y) { return c.outer.Contains(x, y) && !c.inner.Contains(x, y); }, Yellow, Blue));
}

// Width 5 traced: the left line covers columns 8..12 and the right one, centred on 30, covers
// 28..32, so outer ends at 33 and inner spans 13..27.
INSTANTIATE_TEST_SUITE_P(Draw, Frame,
                         ::testing::Values(FrameCase{1, {10, 10, 31, 21}, {11, 11, 30, 20}},
                                           FrameCase{2, {9, 9, 31, 21}, {11, 11, 29, 19}},
                                           FrameCase{3, {9, 9, 32, 22}, {12, 12, 29, 19}},
                                           FrameCase{4, {8, 8, 32, 22}, {12, 12, 28, 18}},
                                           FrameCase{5, {8, 8, 33, 23}, {13, 13, 28, 18}}));

struct PrimitiveCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  Point probe;  // a pixel the primitive colours Red
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class LeavesContext : public ::testing::TestWithParam<PrimitiveCase> {};

// The pen and brush selected beforehand differ from what the primitives use. The Red probe shows
// that something was drawn with the primitive's own pen; without it, a primitive that did nothing
// would pass.
TEST_P(LeavesContext, SelectsItsOwnPenAndRestoresPenAndBrush) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  const Pen pen{PenStyle::Dot, 1, Navy};
  const Brush brush{Yellow};
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  GetParam().draw(dc);
  EXPECT_EQ(dc.SelectedPen(), pen);
  EXPECT_EQ(dc.SelectedBrush(), brush);
  EXPECT_EQ(PixelOf(img, GetParam().probe.x, GetParam().probe.y), Red);
}

// The Line probe sits on row 11, the lowest of rows 9..11, so it also checks the width. The names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Draw, LeavesContext,
    ::testing::Values(
        PrimitiveCase{"Line", [](Canvas& dc) { DrawLine(dc, 10, 10, 50, 10, PenStyle::Solid, 3, Red); }, {30, 11}},
        PrimitiveCase{"FilledBox", [](Canvas& dc) { DrawFilledBox(dc, 10, 10, 50, 50, 2, Red); }, {10, 30}},
        PrimitiveCase{"Frame", [](Canvas& dc) { DrawFrame(dc, 10, 10, 50, 50, 3, Red); }, {50, 30}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Blue would show a missing fill and Yellow a fill with the selected brush, so both mistakes are
// told apart from LightGrey.
TEST(DrawFilledBox, FillsWithLightGreyWhateverBrushIsSelected) {
  QImage img = NewSurface();
  FillSurface(img, Blue);
  RasterCanvas dc(img);
  dc.SelectBrush(Brush{Yellow});
  DrawFilledBox(dc, 10, 10, 20, 20, 1, Red);
  EXPECT_EQ(PixelOf(img, 15, 15), LightGrey);
}

// Right and bottom are excluded: the outline spans columns 10..13 and rows 10..12, which leaves
// just two pixels, (11, 11) and (12, 11), for the brush.
TEST(Rectangle, UsesTheSelectedPenAndBrush) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SelectPen(Pen{PenStyle::Solid, 1, Maroon});
  dc.SelectBrush(Brush{Cyan});
  dc.Rectangle(10, 10, 14, 13);
  EXPECT_TRUE(EveryPixel(img, [](int x, int y) {
    if (x >= 11 && x <= 12 && y == 11) return Cyan;
    return x >= 10 && x <= 13 && y >= 10 && y <= 12 ? Maroon : LightGrey;
  }));
}

// The chart area as a paint after InvalidateChartArea sees it.
const Rect kChartArea{3, 3, 637, 394};

TEST(Clip, WholeSurfaceBoxThroughTheChartAreaLeavesMarginsAndButtonRowsAlone) {
  QImage img = NewSurface();
  FillSurface(img, Blue);  // stands for buttons and texts drawn earlier
  RasterCanvas dc(img);
  dc.SetClip({kChartArea});
  DrawFilledBox(dc, 0, 0, 638, 440, 3, Red);
  // Of the box's outline only its right side (columns 636..638) reaches into the area.
  EXPECT_TRUE(EveryPixel(img, [](int x, int y) {
    // Outside the clip neither outline nor fill may touch the Blue, although the box covers the
    // whole surface.
    if (!kChartArea.Contains(x, y)) return Blue;
    return x == 636 ? Red : LightGrey;
  }));
}

TEST(Clip, IsTheUnionOfItsRectanglesUntilCleared) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  // `a` and `b` overlap, and `c` is the single pixel (300, 300), where the vertical and the
  // diagonal line cross.
  const Rect a{10, 10, 30, 30}, b{20, 20, 50, 25}, c{300, 300, 301, 301};
  dc.SetClip({a, b, c});
  DrawLine(dc, 0, 22, 400, 22, PenStyle::Solid, 5, Red);
  DrawLine(dc, 300, 0, 300, 400, PenStyle::Solid, 1, Red);
  DrawLine(dc, 0, 0, 400, 400, PenStyle::Solid, 1, Red);
  EXPECT_TRUE(ExactlyIn(
      img,
      [&](int x, int y) {
        // The ends of the lines need no test here, since the rectangles lie well within them.
        const bool line = (y >= 20 && y <= 24) || x == 300 || x == y;
        return line && (a.Contains(x, y) || b.Contains(x, y) || c.Contains(x, y));
      },
      Red));

  // Row 100 misses all three rectangles, so Blue there, out to the last column, proves the clip is
  // gone.
  dc.ClearClip();
  DrawLine(dc, 0, 100, 638, 100, PenStyle::Solid, 1, Blue);
  for (const int x : {0, 200, 637}) EXPECT_EQ(PixelOf(img, x, 100), Blue);
}

// An empty list is a clip that lets nothing through, unlike ClearClip, which lifts the limit. Text
// must obey it as well as boxes.
TEST(Clip, NoRectanglesMeansNothingIsDrawn) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SetClip({});
  DrawFilledBox(dc, 0, 0, 638, 440, 3, Red);
  dc.SetBkColor(LightGrey);
  Text(dc, 10, 10, "Bonus Numbers:");
  EXPECT_TRUE(ExactlyIn(
      img, [](int, int) { return false; }, Red));
}

}  // namespace
}  // namespace tw

// A surface of device scale 2 or 3 (a high-density screen): every primitive covers
// exactly the k x k blocks of the pixels it covers at 1 x; text keeps its 1 x cells but
// its glyphs come from the font drawn at k times the size, in the text colour only.
#include <QImage>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "pixel_check.h"

namespace tw {
namespace {

// Passes when each pixel (x, y) of `small` is the uniform k x k block at (kx, ky) of `big`.
::testing::AssertionResult BlocksOf(const QImage& small, const QImage& big, int k) {
  if (big.width() != small.width() * k || big.height() != small.height() * k)
    return ::testing::AssertionFailure() << "sizes " << big.width() << "x" << big.height();
  int wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const Color want = PixelOf(small, x, y);
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          const Color got = PixelOf(big, x * k + dx, y * k + dy);
          if (got == want) continue;
          if (wrong++ < 4)
            first << " (" << x << "," << y << ")+(" << dx << "," << dy << ") is " << got << " not " << want;
        }
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " device pixels differ:" << first.str();
}

struct Scene {
  const char* name;
  std::function<void(Canvas&)> draw;
};

// What the screens draw: lines of every width and direction, dotted guides, frames,
// filled boxes, a dotted rectangle, joined paths, lines cut by a clip and off the surface.
const Scene kScenes[] = {
    {"ThinLinesEveryWay",
     [](Canvas& dc) {
       for (int i = 0; i < 12; ++i) {
         DrawLine(dc, 100, 100, 100 + 37 * (i - 6), 100 + 23 * ((i * 5) % 12 - 6), PenStyle::Solid, 1, Red);
         DrawLine(dc, 400, 300, 400 + 29 * (i % 5), 300 - 17 * (i % 7), PenStyle::Solid, 1, Blue);
       }
     }},
    {"WideLinesAndStubs",
     [](Canvas& dc) {
       for (int w = 2; w <= 5; ++w) {
         DrawLine(dc, 40 * w, 355, 40 * w, 120 + 10 * w, PenStyle::Solid, w, Purple);
         DrawLine(dc, 40 * w + 10, 355, 40 * w + 10, 356, PenStyle::Solid, w, Green);
         DrawLine(dc, 300, 50 * w, 600, 30 + 60 * w, PenStyle::Solid, w, Maroon);
         DrawLine(dc, 620, 20 * w, 320, 10 * w, PenStyle::Solid, w, Navy);
       }
     }},
    {"DottedGuides",
     [](Canvas& dc) {
       dc.SetBkColor(LightGrey);
       for (int y = 20; y < 400; y += 37) DrawLine(dc, 10, y, 630, y, PenStyle::Dot, 1, Magenta);
       DrawLine(dc, 50, 10, 50, 420, PenStyle::Dot, 1, Yellow);
       DrawLine(dc, 60, 10, 300, 420, PenStyle::Dot, 1, Cyan);
       DrawLine(dc, 70, 400, 71, 20, PenStyle::Dot, 3, Orange);  // a wide dotted pen draws solid
     }},
    {"FramesAndBoxes",
     [](Canvas& dc) {
       DrawFrame(dc, 1, 1, 636, 438, 3, Red);
       DrawFrame(dc, 25, 91, 54, 116, 3, Red);
       DrawFrame(dc, 100, 100, 200, 150, 2, Blue);
       DrawFilledBox(dc, 300, 200, 420, 260, 3, Magenta);
       DrawFilledBox(dc, 430, 200, 431, 206, 1, DarkGreen);
       DrawFilledBox(dc, 500, 300, 560, 330, 4, Violet);
     }},
    {"DottedRectangleAndPaths",
     [](Canvas& dc) {
       dc.SetBkColor(LightGrey);
       const Pen before = dc.SelectPen({PenStyle::Dot, 1, Blue});
       dc.Rectangle(20, 300, 220, 420);
       dc.SelectPen({PenStyle::Solid, 3, Red});
       dc.MoveTo(300, 300);
       for (const auto& [x, y] : {std::pair{400, 320}, {420, 400}, {330, 410}, {300, 300}}) dc.LineTo(x, y);
       dc.SelectPen(before);
     }},
    {"ClippedAndOffTheSurface",
     [](Canvas& dc) {
       dc.SetClip({{100, 100, 300, 200}, {250, 150, 400, 350}});
       DrawLine(dc, 0, 0, 637, 439, PenStyle::Solid, 3, Red);
       DrawFilledBox(dc, 50, 50, 600, 400, 2, Blue);
       dc.ClearClip();
       DrawLine(dc, -500, 200, 2000, 210, PenStyle::Solid, 2, Green);
       DrawLine(dc, 630, -40, 700, 500, PenStyle::Solid, 1, Black);
     }},
};

struct ScaleCase {
  int scene;
  int k;
};

class ScaledGeometry : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledGeometry, IsTheOneTimesPictureInBlocks) {
  const Scene& s = kScenes[GetParam().scene];
  const int k = GetParam().k;
  QImage small = NewSurface(), big = NewSurface(k);
  ASSERT_EQ(SurfaceScale(big), k);
  ASSERT_EQ(big.size(), QSize(kClientWidth * k, kClientHeight * k));
  RasterCanvas a(small), b(big);
  s.draw(a);
  s.draw(b);
  ASSERT_NE(small, NewSurface()) << s.name << " draws nothing";
  EXPECT_TRUE(BlocksOf(small, big, k)) << s.name << " at " << k;
  // The canvas reads its own pixels in the layouts' coordinates.
  EXPECT_EQ(b.PixelAt(5, 5), a.PixelAt(5, 5));
  EXPECT_EQ(b.PixelAt(kClientWidth, 0), Black);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledGeometry, ::testing::ValuesIn([] {
                           std::vector<ScaleCase> all;
                           for (int k : {2, 3})
                             for (int s = 0; s < int(std::size(kScenes)); ++s) all.push_back({s, k});
                           return all;
                         }()),
                         [](const auto& tested) {
                           return std::string(kScenes[tested.param.scene].name) + "_x" + std::to_string(tested.param.k);
                         });

// Text at k x: the same cells (the text's width and the cell height, in blocks), the
// background colour everywhere in them but the glyphs, the glyphs in the text colour only
// and inside the cells, and drawn at the larger size rather than blown up.
TEST(ScaledText, KeepsItsCellsAndDrawsFinerGlyphs) {
  const std::string text = "Tidewell 'Lotto 6/49' 0689 BD gjq";
  for (int k : {2, 3}) {
    QImage small = NewSurface(), big = NewSurface(k);
    testing::FillSurface(small, Blue);
    big.fill(qRgb(Blue.r, Blue.g, Blue.b));
    RasterCanvas a(small), b(big);
    for (RasterCanvas* dc : {&a, &b}) {
      dc->SetBkColor(LightGrey);
      dc->SetTextColor(Navy);
      Text(*dc, 120, 200, text);
    }
    EXPECT_EQ(b.TextWidth(text.data(), int(text.size())), a.TextWidth(text.data(), int(text.size())));
    EXPECT_EQ(b.TextHeight(), a.TextHeight());
    const Rect cells{120, 200, 120 + a.TextWidth(text.data(), int(text.size())), 200 + a.TextHeight()};
    const Rect device{cells.left * k, cells.top * k, cells.right * k, cells.bottom * k};

    int ink = 0, mixedBlocks = 0;
    for (int y = 0; y < big.height(); ++y)
      for (int x = 0; x < big.width(); ++x) {
        const Color c = PixelOf(big, x, y);
        if (!device.Contains(x, y)) {
          ASSERT_EQ(c, Blue) << "outside the cells at " << x << "," << y << " (" << k << " x)";
          continue;
        }
        ASSERT_TRUE(c == Navy || c == LightGrey) << c << " at " << x << "," << y << " (" << k << " x)";
        ink += c == Navy;
      }
    for (int y = cells.top; y < cells.bottom; ++y)
      for (int x = cells.left; x < cells.right; ++x) {
        const Color first = PixelOf(big, x * k, y * k);
        bool mixed = false;
        for (int dy = 0; dy < k; ++dy)
          for (int dx = 0; dx < k; ++dx) mixed = mixed || PixelOf(big, x * k + dx, y * k + dy) != first;
        mixedBlocks += mixed;
      }
    const int smallInk = testing::CountColour(small, Navy, cells);
    // About k^2 times the ink of 1 x: the same strokes at the larger size.
    EXPECT_GT(ink, smallInk * k * k / 2) << k;
    EXPECT_LT(ink, smallInk * k * k * 2) << k;
    // A blown-up 1 x text would be all whole blocks; glyphs drawn at k x cut through them.
    EXPECT_GT(mixedBlocks, smallInk / 4) << k;
  }
}

TEST(ScaledText, BlanksStillWipeWhatTheyReplace) {
  for (int k : {2, 3}) {
    QImage img = NewSurface(k);
    RasterCanvas dc(img);
    dc.SetBkColor(LightGrey);
    Text(dc, 100, 100, " 18 ");
    ASSERT_NE(img, NewSurface(k));
    Text(dc, 100, 100, "     ");
    EXPECT_EQ(img, NewSurface(k)) << k;
  }
}

}  // namespace
}  // namespace tw

// The surface and the context state a paint starts from.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "pixel_check.h"

namespace tw {
namespace {

TEST(NewSurface, IsTheLayoutAreaInLightGrey) {
  const QImage img = NewSurface();
  EXPECT_EQ(img.width(), 638);
  EXPECT_EQ(img.height(), 440);
  EXPECT_EQ(img.format(), QImage::Format_RGB32);
  EXPECT_TRUE(testing::EveryPixel(img, [](int, int) { return LightGrey; }));
}

TEST(RasterCanvas, FreshContextState) {
  QImage img = NewSurface();
  const RasterCanvas dc(img);
  EXPECT_EQ(dc.TextColor(), Black);
  EXPECT_EQ(dc.BkColor(), White);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(dc.SelectedPen(), (Pen{PenStyle::Solid, 1, Black}));
  EXPECT_EQ(dc.SelectedBrush(), Brush{White});
  EXPECT_EQ(dc.CurrentPosition(), (Point{0, 0}));
}

TEST(RasterCanvas, SelectingReturnsWhatWasSelected) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  const Pen red{PenStyle::Dot, 1, Red};
  EXPECT_EQ(dc.SelectPen(red), (Pen{PenStyle::Solid, 1, Black}));
  // Getting `red` back shows that the call before really selected it.
  EXPECT_EQ(dc.SelectPen(Pen{}), red);
  EXPECT_EQ(dc.SelectBrush(Brush{Navy}), Brush{White});
  EXPECT_EQ(dc.SelectBrush(Brush{}), Brush{Navy});
}

TEST(RasterCanvas, DrawsOnTheSurfaceItWasGiven) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  // The end point is left out, so this line is the single pixel (5, 7).
  DrawLine(dc, 5, 7, 6, 7, PenStyle::Solid, 1, Purple);
  EXPECT_EQ(dc.PixelAt(5, 7), Purple);
  EXPECT_EQ(PixelOf(img, 5, 7), Purple);
}

TEST(PixelOf, OutsideTheImageIsBlack) {
  const QImage img = NewSurface();
  // 638 and 440 are the first column and row past the edges. Black cannot be mistaken for a
  // surface pixel, as those are LightGrey.
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {638, 0}, {0, 440}})
    EXPECT_EQ(PixelOf(img, x, y), Black) << x << "," << y;
}

TEST(SavePng, WritesTheSurfaceLosslessly) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  DrawFilledBox(dc, 10, 10, 100, 50, 3, Violet);
  Text(dc, 20, 20, "6/49");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = QDir(dir.path()).filePath("surface.png");
  ASSERT_TRUE(SavePng(img, path));
  // A PNG may load in another pixel format, and QImage treats images of different formats as
  // unequal, so the loaded one is converted first.
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), img);
  // The folder "missing" does not exist, so the save must report failure by returning false.
  EXPECT_FALSE(SavePng(img, QDir(dir.path()).filePath("missing/surface.png")));
}

}  // namespace
}  // namespace tw

// The real windows on a screen of device pixel ratio 2 (this suite runs with
// QT_SCALE_FACTOR=2): each surface has a device pixel for every screen pixel, every
// screen's geometry is its 1 x picture in 2 x 2 blocks, the emblem likewise, and the
// window shows its surface pixel for pixel. Other ratios through the session runner:
// 3, and 1.25 and 1.5, which draw at the next whole ratio, 2.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/raster_canvas.h"
#include "platform/window.h"
#include "resources/command_ids.h"
#include "resources/images.h"
#include "support/app_fixture.h"
#include "support/dialog_parts.h"
#include "support/screen_cases.h"
#include "testing/pixels.h"

namespace tw {
namespace {

constexpr int kRatio = 2;

// Draws through a canvas and notes where each text went, in the layouts' coordinates.
class TextRecorder final : public Canvas {
 public:
  explicit TextRecorder(Canvas& dc) : dc_(dc) {}
  std::vector<Rect> texts;

  Pen SelectPen(const Pen& p) override { return dc_.SelectPen(p); }
  Brush SelectBrush(const Brush& b) override { return dc_.SelectBrush(b); }
  Pen SelectedPen() const override { return dc_.SelectedPen(); }
  Brush SelectedBrush() const override { return dc_.SelectedBrush(); }
  void SetTextColor(Color c) override { dc_.SetTextColor(c); }
  Color TextColor() const override { return dc_.TextColor(); }
  void SetBkColor(Color c) override { dc_.SetBkColor(c); }
  Color BkColor() const override { return dc_.BkColor(); }
  void MoveTo(int x, int y) override { dc_.MoveTo(x, y); }
  void LineTo(int x, int y) override { dc_.LineTo(x, y); }
  Point CurrentPosition() const override { return dc_.CurrentPosition(); }
  void Rectangle(int l, int t, int r, int b) override { dc_.Rectangle(l, t, r, b); }
  void TextOut(int x, int y, const char* text, int count) override {
    if (text && count > 0) texts.push_back({x, y, x + dc_.TextWidth(text, count), y + dc_.TextHeight()});
    dc_.TextOut(x, y, text, count);
  }
  int TextWidth(const char* text, int count) const override { return dc_.TextWidth(text, count); }
  int TextHeight() const override { return dc_.TextHeight(); }
  void SetClip(const std::vector<Rect>& rects) override { dc_.SetClip(rects); }
  void ClearClip() override { dc_.ClearClip(); }

 private:
  Canvas& dc_;
};

struct Compared {
  int pixels = 0;  // 1 x pixels compared
  int wrong = 0;
  std::string first;
};

// Each 1 x pixel of `small` outside `skip` against its block in `big`.
Compared CompareBlocks(const QImage& small, const QImage& big, const std::vector<Rect>& skip) {
  Compared c;
  std::ostringstream first;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      bool skipped = false;
      for (const Rect& r : skip) skipped = skipped || r.Contains(x, y);
      if (skipped) continue;
      ++c.pixels;
      const Color want = PixelOf(small, x, y);
      bool ok = true;
      for (int dy = 0; dy < kRatio; ++dy)
        for (int dx = 0; dx < kRatio; ++dx) ok = ok && PixelOf(big, x * kRatio + dx, y * kRatio + dy) == want;
      if (!ok && c.wrong++ < 3) first << " (" << x << "," << y << ")";
    }
  c.first = first.str();
  return c;
}

using testing::ScreenCase;

class ScreenAtRatioTwo : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenAtRatioTwo, IsItsOneTimesGeometryInBlocksShownPixelForPixel) {
  testing::AppFixture f;
  ASSERT_DOUBLE_EQ(f.Main().Widget()->devicePixelRatioF(), kRatio) << "run with QT_SCALE_FACTOR=2";
  for (int id : GetParam().presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
  AnalyzerWindow& w = f.Top();
  const QImage& big = w.Surface();
  ASSERT_EQ(SurfaceScale(big), kRatio);
  ASSERT_EQ(big.size(), QSize(kClientWidth * kRatio, kClientHeight * kRatio));

  // The same paint at 1 x, with its texts noted.
  QImage small = NewSurface();
  RasterCanvas one(small);
  TextRecorder recorder(one);
  w.Paint(recorder);
  const Compared c = CompareBlocks(small, big, recorder.texts);
  EXPECT_EQ(c.wrong, 0) << c.wrong << " of " << c.pixels
                        << " pixels are not their 1 x colour in 2 x 2 blocks:" << c.first;
  EXPECT_GT(c.pixels, kClientWidth * kClientHeight / 2) << "too little of the screen compared";

  // The client area shows the surface as it is, wherever no button covers it.
  const QImage shown = w.ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), big.size());
  std::vector<Rect> buttons;
  for (int id : w.ButtonIds()) buttons.push_back(*w.ButtonRect(id));
  int differ = 0, seen = 0;
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) {
      bool covered = false;
      for (const Rect& r : buttons) covered = covered || r.Contains(x / kRatio, y / kRatio);
      if (covered) continue;
      ++seen;
      differ += shown.pixel(x, y) != big.pixel(x, y);
    }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenAtRatioTwo, ::testing::ValuesIn(testing::EveryScreen()),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(MainWindowAtRatioTwo, TheEmblemIsItsBitmapInBlocks) {
  testing::AppFixture f;
  const QImage& big = f.Main().Surface();
  ASSERT_EQ(SurfaceScale(big), kRatio);
  const QImage emblem = LoadEmblem().convertToFormat(QImage::Format_RGB32);
  // Where the emblem stands: the block pattern of its top-left pixel is found once.
  int found = 0;
  QPoint at;
  for (int y = 0; y + emblem.height() <= kClientHeight; ++y)
    for (int x = 0; x + emblem.width() <= kClientWidth; ++x) {
      bool match = true;
      for (int i = 0; i < 12 && match; ++i) {
        const int ex = (i * 37) % emblem.width(), ey = (i * 53) % emblem.height();
        match = big.pixel((x + ex) * kRatio, (y + ey) * kRatio) == emblem.pixel(ex, ey);
      }
      if (match) {
        ++found;
        at = {x, y};
      }
    }
  ASSERT_EQ(found, 1);
  const QImage small = emblem;
  const QImage region = big.copy(at.x() * kRatio, at.y() * kRatio, emblem.width() * kRatio, emblem.height() * kRatio);
  const Compared c = CompareBlocks(small, region, {});
  EXPECT_EQ(c.wrong, 0) << c.first;
}

TEST(AboutBoxAtRatioTwo, ShowsTheIconDrawnForTwiceItsSize) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::About));
  QDialog* dlg = testing::OpenDialog();
  ASSERT_NE(dlg, nullptr);
  const QLabel* icon = testing::IconLabel(*dlg);
  ASSERT_NE(icon, nullptr);
  const QPixmap pm = icon->pixmap();
  EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(32, 32));
  EXPECT_EQ(pm.size(), QSize(64, 64));
  const QImage drawn(QStringLiteral(":/icons/tidewell-64.png"), "PNG");
  EXPECT_EQ(pm.toImage().convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
  dlg->close();
}

// Whole ratios draw at their own scale (also when they arrive a hair off); a fractional one at
// the next whole ratio above it.
TEST(DeviceScale, IsTheNextWholeRatioWithinTheSurfaceLimits) {
  const std::pair<double, int> cases[] = {{1.0, 1}, {1.0000001, 1}, {1.25, 2},      {1.49, 2}, {1.5, 2}, {1.75, 2},
                                          {2.0, 2}, {1.9999999, 2}, {2.0000001, 2}, {2.25, 3}, {2.5, 3}, {3.0, 3},
                                          {0.5, 1}, {0.0, 1},       {4.0, 4},       {6.0, 4}};
  for (const auto& [ratio, scale] : cases) EXPECT_EQ(platform::DeviceScale(ratio), scale) << ratio;
}

// The session runner (the program's own start-up) on screens of other ratios.
TEST(OtherRatios, TheSurfaceHasTheNextWholeRatioOfDevicePixels) {
  const struct {
    const char* factor;
    int scale;
  } cases[] = {{"1", 1}, {"1.25", 2}, {"1.5", 2}, {"3", 3}};
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", c.factor);
    env.remove("TIDEWELL_DATA_DIR");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TW_BINARY_DIR "/tidewell_session"), {"--clock", "12:00:00:00", "-"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(("press 1000\nsave-surface " + dir.filePath("s.png") + "\n").toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    const QImage s(dir.filePath("s.png"));
    EXPECT_EQ(s.size(), QSize(kClientWidth * c.scale, kClientHeight * c.scale)) << c.factor;
  }
}

}  // namespace
}  // namespace tw

// The real windows at a fractional device pixel ratio (this suite runs with QT_SCALE_FACTOR=1.5;
// 1.25 and 1.75 through the session runner): the surface is drawn at the next whole ratio, 2,
// and shown reduced without smoothing, so the client area holds only colours the surface has
// (the palette's) and every screen pixel is the colour of a surface pixel at its place.
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/raster_canvas.h"
#include "platform/picture_sharing.h"
#include "platform/window.h"
#include "support/app_fixture.h"
#include "support/screen_cases.h"

namespace tw {
namespace {

constexpr double kRatio = 1.5;

struct Outcome {
  int colours = 0;         // distinct colours shown outside the buttons
  int surfaceColours = 0;  // distinct colours of the surface there
  int foreign = 0;         // screen pixels of a colour the surface does not have
  int misplaced = 0;       // screen pixels of no surface pixel's colour at their place
  std::string first;
};

// `shown` (device pixels of a client area at `ratio`) against `surface` (scale k), outside `skip`
// (rectangles in the layouts' coordinates).
Outcome Check(const QImage& shown, const QImage& surface, double ratio, const std::vector<Rect>& skip) {
  const int k = SurfaceScale(surface);
  auto covered = [&](double lx, double ly) {
    for (const Rect& r : skip)
      if (r.Contains(static_cast<int>(lx), static_cast<int>(ly))) return true;
    return false;
  };
  QSet<QRgb> palette;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (!covered(static_cast<double>(x) / k, static_cast<double>(y) / k)) palette.insert(surface.pixel(x, y));
  Outcome o;
  o.surfaceColours = static_cast<int>(palette.size());
  QSet<QRgb> seen;
  std::ostringstream first;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      // Leaves a pixel's width of the buttons' edges out too: their frames are the style's.
      const double lx = (x + 0.5) / ratio, ly = (y + 0.5) / ratio;
      bool nearButton = false;
      for (double dx : {-1.0, 0.0, 1.0})
        for (double dy : {-1.0, 0.0, 1.0}) nearButton = nearButton || covered(lx + dx, ly + dy);
      if (nearButton) continue;
      const QRgb c = shown.pixel(x, y);
      seen.insert(c);
      if (!palette.contains(c)) {
        if (o.foreign++ == 0 && first.str().empty())
          first << " foreign colour " << std::hex << c << std::dec << " at (" << x << ", " << y << ")";
        continue;
      }
      // The surface pixel under the screen pixel's centre, or one beside it.
      const int sx = static_cast<int>(lx * k), sy = static_cast<int>(ly * k);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int px = sx + dx, py = sy + dy;
          near = px >= 0 && py >= 0 && px < surface.width() && py < surface.height() && surface.pixel(px, py) == c;
        }
      if (!near && o.misplaced++ == 0 && first.str().empty()) first << " misplaced at (" << x << ", " << y << ")";
    }
  o.colours = static_cast<int>(seen.size());
  o.first = first.str();
  return o;
}

std::vector<Rect> Buttons(const platform::Window& w) {
  std::vector<Rect> rects;
  for (int id : w.ButtonIds()) rects.push_back(*w.ButtonRect(id));
  return rects;
}

QImage Rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

// The main window and every screen.
std::vector<testing::ScreenCase> MainAndEveryScreen() {
  std::vector<testing::ScreenCase> cases{{"MainWindow", 0, {}}};
  for (testing::ScreenCase& c : testing::EveryScreen()) cases.push_back(std::move(c));
  return cases;
}

class ScreenAtFractionalRatio : public ::testing::TestWithParam<testing::ScreenCase> {};

TEST_P(ScreenAtFractionalRatio, ShowsOnlyTheSurfacesColoursAtTheirPlaces) {
  testing::AppFixture f;
  ASSERT_DOUBLE_EQ(f.Main().Widget()->devicePixelRatioF(), kRatio) << "run with QT_SCALE_FACTOR=1.5";
  for (int id : GetParam().presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
  AnalyzerWindow& w = f.Top();
  const QImage& surface = w.Surface();
  ASSERT_EQ(SurfaceScale(surface), 2);

  const QImage shown = Rgb(w.ClientWidget()->grab().toImage());
  ASSERT_EQ(shown.size(), QSize(static_cast<int>(std::lround(kClientWidth * kRatio)),
                                static_cast<int>(std::lround(kClientHeight * kRatio))));
  const Outcome o = Check(shown, Rgb(surface), kRatio, Buttons(w));
  // A smoothed reduction blends neighbours into hundreds of colours; a sharp one has none new.
  EXPECT_EQ(o.foreign, 0) << o.colours << " colours shown, the surface has " << o.surfaceColours << ";" << o.first;
  EXPECT_EQ(o.misplaced, 0) << o.first;
  EXPECT_LE(o.colours, o.surfaceColours);
  EXPECT_GE(o.colours, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenAtFractionalRatio, ::testing::ValuesIn(MainAndEveryScreen()),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The program's own start-up at the other fractional ratios, through the session runner.
// The picture Ctrl+C and Ctrl+S share at a ratio of 1.5 is the surface as it is drawn, at 2:
// 638 x 440 layout pixels are 1276 x 880 device pixels, carried at a ratio of 1, so that a
// viewer shows them one for one; the saved file holds them pixel for pixel.
TEST(PictureAtFractionalRatio, IsTheSurfacesOwnPixelsAtARatioOfOne) {
  testing::AppFixture f;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage picture = platform::Picture(f.Main());
  EXPECT_EQ(picture.size(), QSize(1276, 880));
  EXPECT_EQ(picture.devicePixelRatio(), 1.0);
  const std::string path = dir.filePath("main.png").toStdString();
  ASSERT_EQ(platform::SaveAsPng(picture, path), "");
  const QImage saved(QString::fromStdString(path));
  ASSERT_EQ(saved.size(), QSize(1276, 880));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), f.Main().Surface().convertToFormat(QImage::Format_RGB32));
}

TEST(OtherFractionalRatios, ShowTheSurfaceAtTwoReducedWithoutSmoothing) {
  testing::AppFixture f;  // the main window's button places, the same at every ratio
  const std::vector<Rect> buttons = Buttons(f.Main());
  for (const double ratio : {1.25, 1.75}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", QString::number(ratio));
    env.remove("TIDEWELL_DATA_DIR");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(TW_BINARY_DIR "/tidewell_session"), {"--clock", "12:00:00:00", "-"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(("save " + dir.filePath("shown.png") + "\nsave-surface " + dir.filePath("surface.png") + "\n").toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    QImage surface = Rgb(QImage(dir.filePath("surface.png")));
    surface.setDevicePixelRatio(2);
    ASSERT_EQ(surface.size(), QSize(kClientWidth * 2, kClientHeight * 2)) << ratio;
    const QImage shown = Rgb(QImage(dir.filePath("shown.png")));
    ASSERT_EQ(shown.width(), static_cast<int>(std::lround(kClientWidth * ratio))) << ratio;
    const Outcome o = Check(shown, surface, ratio, buttons);
    EXPECT_EQ(o.foreign, 0) << ratio << ": " << o.colours << " colours shown, the surface has " << o.surfaceColours
                            << ";" << o.first;
    EXPECT_EQ(o.misplaced, 0) << ratio << ":" << o.first;
    EXPECT_LE(o.colours, o.surfaceColours) << ratio;
  }
}

}  // namespace
}  // namespace tw

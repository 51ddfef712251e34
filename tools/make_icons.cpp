// Draws the desktop icons of 48, 64, 128 and 256 pixels: the program icon's picture (a
// numbered ball afloat on waves, tools/make_images.py draws it at 32 pixels) drawn
// anew, smooth-edged, at each size rather than enlarged from the small one.
//   QT_QPA_PLATFORM=offscreen build/make_icons [output-dir]   (default: resources/icons)
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The program icon's colours (the classic VGA ones).
const QColor kNavy(0, 0, 128), kYellow(255, 255, 0), kOlive(128, 128, 0), kAqua(0, 255, 255), kBlue(0, 0, 255),
    kBlack(0, 0, 0), kWhite(255, 255, 255);

// A band whose upper edge is a sine, down to the bottom of the picture.
QPainterPath Wave(double size, double top, double period, double amplitude, double phase) {
  QPainterPath path;
  path.moveTo(0, size);
  const int steps = 4 * static_cast<int>(size);
  for (int i = 0; i <= steps; ++i) {
    const double x = size * i / steps;
    path.lineTo(x, top + amplitude * std::sin(2 * std::numbers::pi * x / period + phase));
  }
  path.lineTo(size, size);
  path.closeSubpath();
  return path;
}

// The layout of the 32-pixel icon in units of its pixels, so every size has the same picture.
QImage DrawIcon(int size, const QString& family) {
  const double u = size / 32.0;
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // Rounded navy tile with a dark rim.
  const QRectF tile(0.5 * u, 0.5 * u, 31 * u, 31 * u);
  QPainterPath tilePath;
  tilePath.addRoundedRect(tile, 3 * u, 3 * u);
  p.fillPath(tilePath, kNavy);
  p.setClipPath(tilePath);

  // The ball, shaded on its lower right, with a highlight on its upper left.
  const QPointF c(15.5 * u, 13.5 * u);
  const double r = 11 * u;
  QPainterPath ball;
  ball.addEllipse(c, r, r);
  p.fillPath(ball, kYellow);
  QPainterPath lit;
  lit.addEllipse(c - QPointF(0.35 * r, 0.35 * r), 1.15 * r, 1.15 * r);
  p.fillPath(ball.subtracted(lit), kOlive);
  p.setPen(QPen(kBlack, 1.0 * u));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(c - QPointF(0.6 * r, 0.6 * r), 0.16 * r, 0.16 * r);

  // The number on a white disc.
  p.drawEllipse(c, 7.5 * u, 5.6 * u);
  QFont font(family);
  font.setPixelSize(static_cast<int>(std::lround(9.5 * u)));
  font.setWeight(QFont::Bold);
  font.setStretch(QFont::Condensed);
  p.setFont(font);
  p.setPen(kBlack);
  p.drawText(QRectF(c.x() - 8 * u, c.y() - 6 * u, 16 * u, 12 * u), Qt::AlignCenter, QStringLiteral("49"));

  // The waves over the ball's lower edge.
  p.fillPath(Wave(size, 23.5 * u, 16 * u, 1.5 * u, 0.0), kAqua);
  p.fillPath(Wave(size, 26.5 * u, 16 * u, 1.5 * u, 1.3), kBlue);
  p.fillPath(Wave(size, 29.5 * u, 16 * u, 1.5 * u, 2.6), kNavy);

  p.setClipping(false);
  p.setPen(QPen(kBlack, 1.0 * u));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tilePath);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/icons");
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/TidewellSansCondensed-Bold.ttf"));
  if (id < 0) {
    std::fprintf(stderr, "make_icons: the bundled font is missing\n");
    return 1;
  }
  const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
  QDir().mkpath(out);
  for (int size : {48, 64, 128, 256}) {
    const QString path = QStringLiteral("%1/tidewell-%2.png").arg(out).arg(size);
    if (!DrawIcon(size, family).save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}

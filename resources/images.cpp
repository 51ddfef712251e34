#include "resources/images.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace tw {

namespace {

// A PNG of the program's own, read by the toolkit's built-in PNG reader alone: with the format
// detection of QImage's loading, every image plugin (GIF, ICO, JPEG …) is loaded to be asked.
QImage ProgramPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QImage LoadEmblem() { return ProgramPng(QStringLiteral(":/images/bitmap_1.png")); }

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ProgramPng(QStringLiteral(":/images/tidewell.png"))));
  // On a high-density screen, the pictures drawn for the larger sizes too. Only there:
  // reading them costs every start a few milliseconds.
  if (qApp && qApp->devicePixelRatio() > 1.0)
    for (int size : {64, 128, 256})
      icon.addPixmap(QPixmap::fromImage(ProgramPng(QStringLiteral(":/icons/tidewell-%1.png").arg(size))));
  return icon;
}

}  // namespace tw

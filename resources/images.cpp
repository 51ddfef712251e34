#include "resources/images.h"

#include <QGuiApplication>
#include <QPixmap>

namespace tw {

// The format is named so Qt does not load every image plugin to find it out.
QImage LoadEmblem() { return QImage(QStringLiteral(":/images/bitmap_1.png"), "PNG"); }

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/tidewell.png"), "PNG")));
  // On a high-density screen, the pictures drawn for the larger sizes too. Only there:
  // reading them costs every start a few milliseconds.
  if (qApp && qApp->devicePixelRatio() > 1.0)
    for (int size : {64, 128, 256})
      icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/icons/tidewell-%1.png").arg(size), "PNG")));
  return icon;
}

}  // namespace tw

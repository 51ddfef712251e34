#include "resources/images.h"

#include <QPixmap>

namespace tw {

// The format is named so Qt does not load every image plugin to find it out.
QImage LoadEmblem() { return QImage(QStringLiteral(":/images/bitmap_1.png"), "PNG"); }

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/tidewell.png"), "PNG")));
  // Drawn for their sizes, for high-density screens and large task bars; read when asked for.
  for (int size : {64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/tidewell-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace tw

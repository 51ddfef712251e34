#include "resources/images.h"

#include <QPixmap>

namespace tw {

// The format is named so Qt does not load every image plugin to find it out.
QImage LoadEmblem() { return QImage(QStringLiteral(":/images/bitmap_1.png"), "PNG"); }

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/tidewell.png"), "PNG")));
  return icon;
}

}  // namespace tw

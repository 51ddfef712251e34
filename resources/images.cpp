#include "resources/images.h"

#include <QPixmap>

namespace tw {

QImage LoadEmblem() { return QImage(QStringLiteral(":/images/bitmap_1.png")); }

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/tidewell.png"))));
  return icon;
}

}  // namespace tw

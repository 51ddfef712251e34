#include "platform/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>

namespace tw::platform {

namespace {

class ProgramStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    // Every menu bar asks for this icon when it is made. The style would add its pictures by
    // file name, and finding out a file's format loads every image plugin to ask it.
    if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
    QIcon arrow;
    for (int size : {8, 16, 32}) {
      QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(size),
                          "png");
      reader.setAutoDetectImageFormat(false);
      const QImage image = reader.read();
      if (!image.isNull()) arrow.addPixmap(QPixmap::fromImage(image));
    }
    return arrow.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrow;
  }
};

}  // namespace

void UseProgramStyle() {
  if (!qApp || dynamic_cast<ProgramStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ProgramStyle);  // the application owns it
}

}  // namespace tw::platform

#include "platform/picture_sharing.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/message.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

PictureDestinations& Destinations() {
  static PictureDestinations d;
  return d;
}

std::optional<std::string> ChoosePngFile(Window& owner) {
  if (Destinations().pngFile) return Destinations().pngFile(owner);
  const QString suggested = QDir::home().filePath(QString::fromStdString(owner.Caption()) + ".png");
  QString path = QFileDialog::getSaveFileName(owner.Widget(), QStringLiteral("Save Picture"), suggested,
                                              QStringLiteral("PNG pictures (*.png);;All files (*)"));
  if (path.isEmpty()) return std::nullopt;
  // A name typed without a suffix still gets a file that picture viewers recognise.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  return path.toStdString();
}

bool SetUpPrinter(Window& owner, QPrinter& printer) {
  if (Destinations().printer) return Destinations().printer(owner, printer);
  QPrintDialog dialog(&printer, owner.Widget());
  dialog.setWindowTitle(QStringLiteral("Print Picture"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

QImage Picture(const Window& w) {
  QImage picture = w.Surface().copy();
  // The file and the clipboard hold device pixels; a viewer shows them one for one.
  picture.setDevicePixelRatio(1);
  return picture;
}

void CopyToClipboard(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

bool SaveAsPng(const QImage& picture, const std::string& path) {
  return picture.save(QString::fromStdString(path), "PNG");
}

void PrintOnOnePage(const QImage& picture, QPrinter& printer) {
  QPainter p;
  if (!p.begin(&printer)) return;
  const QRect page = p.viewport();
  const double scale = std::min(static_cast<double>(page.width()) / picture.width(),
                                static_cast<double>(page.height()) / picture.height());
  const QSizeF size(picture.width() * scale, picture.height() * scale);
  const QRectF target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                      size.width(), size.height());
  // No smoothing: the page shows the screen's pixels as blocks, text and lines as sharp as on
  // the screen. Lossless: a PDF keeps the exact colours instead of a JPEG's blur.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  p.drawImage(target, picture);
  p.end();
}

void SetPictureDestinations(PictureDestinations destinations) { Destinations() = std::move(destinations); }

namespace {

// The topmost window with what is due to be painted on it drawn, as the user is about to see it.
Window& PaintedTopmost(Window& w) {
  Window& top = *w.Topmost();
  top.PaintNow();
  return top;
}

}  // namespace

void CopyTopmostPicture(Window& w) { CopyToClipboard(Picture(PaintedTopmost(w))); }

void SaveTopmostPicture(Window& w) {
  Window& top = PaintedTopmost(w);
  const QImage picture = Picture(top);
  const std::optional<std::string> path = ChoosePngFile(top);
  if (!path) return;
  if (!SaveAsPng(picture, *path))
    ShowWarning(top, "Save Picture", "The picture could not be written to " + *path + ".");
}

void PrintTopmostPicture(Window& w) {
  Window& top = PaintedTopmost(w);
  const QImage picture = Picture(top);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(top.Caption()));
  if (!SetUpPrinter(top, printer)) return;
  PrintOnOnePage(picture, printer);
}

}  // namespace tw::platform

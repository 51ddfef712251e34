#include "platform/picture_sharing.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/message.h"
#include "platform/printing.h"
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
  std::function<bool(QPrinter&)> setUp;
  if (Destinations().printer) setUp = [&top](QPrinter& printer) { return Destinations().printer(top, printer); };
  if (const std::optional<std::string> problem = PrintPicture(top, picture, setUp))
    ShowWarning(top, "Print Picture", *problem);
}

}  // namespace tw::platform

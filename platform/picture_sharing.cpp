#include "platform/picture_sharing.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <cctype>

#include "data/replacement_file.h"
#include "platform/file_chooser.h"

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
  return ChooseFileToSave(owner, SaveChooser{"Save Picture",
                                             PictureFileName(owner.Caption(), "png"),
                                             {"PNG pictures (*.png)", "All files (*)"},
                                             "png",
                                             kPictureFolders});
}

}  // namespace

QImage Picture(const Window& w) {
  QImage picture = w.Surface().copy();
  // The file and the clipboard hold device pixels; a viewer shows them one for one.
  picture.setDevicePixelRatio(1);
  return picture;
}

void CopyToClipboard(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

std::string PictureFileName(const std::string& screenName, const std::string& suffix) {
  // Letters and digits of the name, each run of anything else one hyphen, in lower case:
  // no slash, quote or space for a shell or a file system to trip over.
  std::string name;
  for (const char c : screenName) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 0x80) name += static_cast<char>(std::tolower(u));
    else if (!name.empty() && name.back() != '-') name += '-';
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  if (name.empty()) name = "picture";
  return name + "." + suffix;
}

std::string SaveAsPng(const QImage& picture, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return "the picture could not be made";
  return WriteFileWhole(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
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
  if (const std::string failed = SaveAsPng(picture, *path); !failed.empty())
    ShowWarning(top, "Save Picture", "The picture could not be written to " + *path + ": " + failed + ".");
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

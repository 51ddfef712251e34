#pragma once
// A window's picture to share: copied to the clipboard, saved as a PNG file, or printed.
// Ctrl+C, Ctrl+S and Ctrl+P on any window do this with the topmost window's picture.
#include <QImage>
#include <functional>
#include <optional>
#include <string>

class QPrinter;

namespace tw::platform {

class Window;

// What a window's client area shows: its surface at its own resolution (k x k device pixels
// for each pixel of the layouts on a screen of ratio k), buttons left out.
QImage Picture(const Window& w);

// Offers `picture` on the clipboard (as PNG, among the toolkit's image formats).
void CopyToClipboard(const QImage& picture);
// Writes `picture` to `path` as PNG, through the one writer of files (a regular file or a
// new name only, written beside and renamed into place). Empty, or why it was not written.
std::string SaveAsPng(const QImage& picture, const std::string& path);

// The file name offered for a picture of the screen `screenName`: its letters and digits
// in lower case, hyphens between ("'OVERDUE' Chart" gives "overdue-chart.png").
std::string PictureFileName(const std::string& screenName, const std::string& suffix);

// Where Ctrl+S and Ctrl+P ask the user: the desktop's file chooser and print dialog, unless a
// test or a scripted session answers in their place. `pngFile` returns the chosen path
// (nullopt: cancelled); `printer` sets up the printer and returns false when cancelled.
struct PictureDestinations {
  std::function<std::optional<std::string>(Window& owner)> pngFile;
  std::function<bool(Window& owner, QPrinter& printer)> printer;
};
// Replaces the answerers (empty functions: the desktop's own again).
void SetPictureDestinations(PictureDestinations destinations);

// The key handlers: each works on `w`'s topmost window.
void CopyTopmostPicture(Window& w);
void SaveTopmostPicture(Window& w);
void PrintTopmostPicture(Window& w);

}  // namespace tw::platform

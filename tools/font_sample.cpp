// Draws a line of text with the program's font as a chart draws it (black on light
// grey, 1 x), enlarged by whole pixels so each pixel can be seen:
//   QT_QPA_PLATFORM=offscreen build/font_sample OUT.png ZOOM TEXT...
// Each TEXT argument is one line.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "testing/pixels.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const int zoom = argc > 2 ? std::atoi(argv[2]) : 0;
  if (argc < 4 || zoom < 1 || zoom > 32) {
    std::fprintf(stderr, "usage: font_sample OUT.png ZOOM TEXT...\n");
    return 2;
  }
  std::vector<std::string> lines(argv + 3, argv + argc);
  QImage surface = tw::NewSurface();
  tw::RasterCanvas dc(surface);
  dc.SetBkColor(tw::LightGrey);
  constexpr int kMargin = 4;
  int width = 0;
  for (const std::string& l : lines) width = std::max(width, dc.TextWidth(l.data(), static_cast<int>(l.size())));
  const int height = static_cast<int>(lines.size()) * dc.TextHeight();
  for (std::size_t i = 0; i < lines.size(); ++i)
    tw::Text(dc, kMargin, kMargin + static_cast<int>(i) * dc.TextHeight(), lines[i]);
  const QImage crop = surface.copy(0, 0, std::min(width + 2 * kMargin, tw::kClientWidth),
                                   std::min(height + 2 * kMargin, tw::kClientHeight));
  const QImage big = crop.scaled(crop.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!tw::SavePng(big, QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "font_sample: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

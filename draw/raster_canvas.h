#pragma once
// The pixel implementation of Canvas on an RGB image (the window's persistent surface).
#include <QImage>

#include "draw/canvas.h"
#include "draw/system_font.h"

namespace tw {

// The largest device scale of a surface.
inline constexpr int kMaxSurfaceScale = kMaxGlyphScale;

// Every window's client area, below its menu bar: layouts use x 0-637, y 0-439.
inline constexpr int kClientWidth = 638;
inline constexpr int kClientHeight = 440;

// A fresh client-sized surface filled LightGrey, as every window's starts: at a `scale`
// of k it has k x k device pixels for each pixel of the layouts (device pixel ratio k).
QImage NewSurface(int scale = 1);

// The device scale a surface is made for: its device pixel ratio, 1 to kMaxSurfaceScale.
int SurfaceScale(const QImage& surface);

// Draws in the layouts' coordinates whatever the surface's scale: geometry exactly as at
// 1 x, every pixel a k x k block; text from the font drawn at k times its size.
class RasterCanvas final : public Canvas {
 public:
  explicit RasterCanvas(QImage& surface);  // fresh context state, no clip

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  Pen SelectedPen() const override { return pen_; }
  Brush SelectedBrush() const override { return brush_; }
  void SetTextColor(Color c) override { text_ = c; }
  Color TextColor() const override { return text_; }
  void SetBkColor(Color c) override { bk_ = c; }
  Color BkColor() const override { return bk_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  Point CurrentPosition() const override { return pos_; }
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const char* text, int count) override;
  int TextWidth(const char* text, int count) const override;
  int TextHeight() const override;
  void SetClip(const std::vector<Rect>& rects) override;
  void ClearClip() override;

  // Colour of one pixel in the layouts' coordinates; Black outside the surface.
  Color PixelAt(int x, int y) const;

 private:
  bool InClip(int x, int y) const;
  // Fills the inclusive box x0..x1, y0..y1, limited to the surface and the clip.
  void FillBox(long long x0, long long y0, long long x1, long long y1, Color c);
  // The same in device pixels.
  void FillDevice(long long x0, long long y0, long long x1, long long y1, Color c);
  // The pixels of a line from `from` (drawn) to `to` (not drawn) with `pen`.
  void Stroke(Point from, Point to, const Pen& pen);
  // The pen's w x w square centred on `centre` (the extra pixel of an even w left/top).
  void FillPenSquare(Point centre, const Pen& pen);

  QImage& img_;
  int scale_ = 1;
  int width_ = 0, height_ = 0;  // in the layouts' coordinates
  Pen pen_;
  Brush brush_;
  Color text_ = Black;
  Color bk_ = White;
  Point pos_;
  // The path since the last MoveTo: its start, and how many lines of `pathPen_` it has.
  Point pathStart_;
  Pen pathPen_;
  int pathLines_ = 0;
  bool clipped_ = false;
  std::vector<Rect> clip_;
};

}  // namespace tw

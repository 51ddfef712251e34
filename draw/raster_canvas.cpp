#include "draw/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "draw/system_font.h"

namespace tw {
namespace {

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

// Far-off start points make the first step's product exceed 64 bits.
__extension__ typedef __int128 Wide;

// Floor division for a positive divisor.
Wide FloorDiv(Wide a, Wide b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

QImage NewSurface(int scale) {
  scale = std::clamp(scale, 1, kMaxSurfaceScale);
  QImage img(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
  img.setDevicePixelRatio(scale);
  img.fill(qRgb(LightGrey.r, LightGrey.g, LightGrey.b));
  return img;
}

int SurfaceScale(const QImage& surface) {
  return std::clamp(static_cast<int>(std::lround(surface.devicePixelRatio())), 1, kMaxSurfaceScale);
}

RasterCanvas::RasterCanvas(QImage& surface) : img_(surface) {
  // Every write goes straight to 32-bit scan lines.
  const QImage::Format f = img_.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    img_ = img_.convertToFormat(QImage::Format_RGB32);
  scale_ = SurfaceScale(img_);
  width_ = img_.width() / scale_;
  height_ = img_.height() / scale_;
}

Pen RasterCanvas::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush RasterCanvas::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

Color RasterCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Black;
  const QRgb p = img_.pixel(x * scale_, y * scale_);
  return Color{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p))};
}

bool RasterCanvas::InClip(int x, int y) const {
  if (!clipped_) return true;
  return std::any_of(clip_.begin(), clip_.end(), [&](const Rect& r) { return r.Contains(x, y); });
}

void RasterCanvas::FillBox(long long x0, long long y0, long long x1, long long y1, Color c) {
  // Every pixel of the 1 x rules is a scale x scale block of device pixels.
  const long long k = scale_;
  FillDevice(x0 * k, y0 * k, x1 * k + k - 1, y1 * k + k - 1, c);
}

void RasterCanvas::FillDevice(long long x0, long long y0, long long x1, long long y1, Color c) {
  if (x0 > x1 || y0 > y1) return;
  const QRgb v = ToRgb(c);
  const long long width = img_.width(), height = img_.height(), k = scale_;
  uchar* const bits = img_.bits();
  const qsizetype stride = img_.bytesPerLine();
  const auto fill = [&](long long l, long long t, long long r, long long b) {
    l = std::max(l, 0LL);
    t = std::max(t, 0LL);
    r = std::min(r, width - 1);
    b = std::min(b, height - 1);
    if (l > r || t > b) return;
    const std::size_t n = static_cast<std::size_t>(r - l + 1);
    QRgb* const first = reinterpret_cast<QRgb*>(bits + t * stride) + l;
    std::fill(first, first + n, v);
    // Copying the first row is several times faster than storing pixel by pixel.
    for (long long y = t + 1; y <= b; ++y) {
      QRgb* const row = reinterpret_cast<QRgb*>(bits + y * stride) + l;
      if (n >= 8) std::memcpy(row, first, n * sizeof(QRgb));
      else std::fill(row, row + n, v);
    }
  };
  if (!clipped_) {
    fill(x0, y0, x1, y1);
    return;
  }
  // Overlapping clip rectangles only write the same colour twice.
  for (const Rect& r : clip_)
    fill(std::max<long long>(x0, r.left * k), std::max<long long>(y0, r.top * k),
         std::min<long long>(x1, r.right * k - 1LL), std::min<long long>(y1, r.bottom * k - 1LL));
}

void RasterCanvas::Stroke(Point from, Point to, const Pen& pen) {
  if (from == to) return;
  const long long w = std::max(1, pen.width);
  // Dotted styles exist only for one-pixel pens; a wider dotted pen draws solid.
  const bool dotted = pen.style == PenStyle::Dot && w == 1;
  const long long dx = static_cast<long long>(to.x) - from.x;
  const long long dy = static_cast<long long>(to.y) - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long m = xMajor ? std::llabs(dy) : std::llabs(dx);
  const long long sMajor = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const long long sMinor = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  const long long major0 = xMajor ? from.x : from.y;
  const long long minor0 = xMajor ? from.y : from.x;
  const long long half = w / 2;

  // Steps k run from the start (k = 0) up to the one before the end; only those whose major
  // coordinate can reach the image are walked.
  long long kFirst = 0;
  long long kLast = n - 1;
  const long long extent = xMajor ? width_ : height_;
  if (sMajor > 0) {
    kFirst = std::max(kFirst, -1 - major0);
    kLast = std::min(kLast, extent - major0);
  } else {
    kFirst = std::max(kFirst, major0 - extent);
    kLast = std::min(kLast, major0 + 1);
  }
  if (kFirst > kLast) return;

  if (m == 0 && !dotted) {
    const long long a = major0 + kFirst * sMajor, b = major0 + kLast * sMajor;
    const long long lo = std::min(a, b), hi = std::max(a, b);
    if (xMajor) FillBox(lo, minor0 - half, hi, minor0 - half + w - 1, pen.color);
    else FillBox(minor0 - half, lo, minor0 - half + w - 1, hi, pen.color);
    return;
  }

  // Minor offset at step k is k*m/n rounded half up: q = floor((2km + n) / 2n), kept
  // incrementally with the remainder r (0 <= r < 2n).
  const long long den = 2 * n;
  const Wide num0 = Wide(kFirst) * 2 * m + n;
  long long q = static_cast<long long>(FloorDiv(num0, den));
  long long r = static_cast<long long>(num0 - Wide(q) * den);
  const auto advance = [&] {
    r += 2 * m;
    if (r >= den) {
      r -= den;
      ++q;
    }
  };
  if (w == 1 && scale_ > 1) {
    for (long long k = kFirst; k <= kLast; ++k, advance()) {
      const long long major = major0 + k * sMajor;
      const long long minor = minor0 + q * sMinor;
      const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
      FillBox(x, y, x, y, (dotted && (k & 1)) ? bk_ : pen.color);
    }
    return;
  }
  if (w == 1) {
    // Thin and dotted lines are mostly long guides: write their pixels directly.
    const long long width = img_.width(), height = img_.height();
    uchar* const bits = img_.bits();
    const qsizetype stride = img_.bytesPerLine();
    const QRgb ink = ToRgb(pen.color), gap = ToRgb(bk_);
    for (long long k = kFirst; k <= kLast; ++k, advance()) {
      const long long major = major0 + k * sMajor;
      const long long minor = minor0 + q * sMinor;
      const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
      if (x < 0 || y < 0 || x >= width || y >= height || !InClip(int(x), int(y))) continue;
      reinterpret_cast<QRgb*>(bits + y * stride)[x] = (dotted && (k & 1)) ? gap : ink;
    }
    return;
  }
  for (long long k = kFirst; k <= kLast; ++k, advance()) {
    const long long major = major0 + k * sMajor;
    const long long minor = minor0 + q * sMinor;
    if (xMajor) FillBox(major, minor - half, major, minor - half + w - 1, pen.color);
    else FillBox(minor - half, major, minor - half + w - 1, major, pen.color);
  }
}

void RasterCanvas::MoveTo(int x, int y) {
  pos_ = {x, y};
  pathStart_ = pos_;
  pathLines_ = 0;
}

void RasterCanvas::FillPenSquare(Point centre, const Pen& pen) {
  const long long w = std::max(1, pen.width), h = w / 2;
  const long long x = centre.x, y = centre.y;
  FillBox(x - h, y - h, x - h + w - 1, y - h + w - 1, pen.color);
}

void RasterCanvas::LineTo(int x, int y) {
  const Point from = pos_;
  pos_ = {x, y};
  if (from == pos_) return;
  // A new pen starts a new run of lines here: only lines of one pen are joined.
  if (pathLines_ > 0 && pathPen_ != pen_) {
    pathStart_ = from;
    pathLines_ = 0;
  }
  Stroke(from, pos_, pen_);
  // A wide line covers nothing before its start, so the squares where lines of one pen
  // meet, and where the path comes back to its start, close the corners.
  if (pen_.width > 1 && pathLines_ > 0) {
    FillPenSquare(from, pen_);
    if (pos_ == pathStart_) FillPenSquare(pos_, pen_);
  }
  pathPen_ = pen_;
  ++pathLines_;
}

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  const long long l = left, t = top, r = right, b = bottom;
  FillBox(l + 1, t + 1, r - 2, b - 2, brush_.color);

  const long long w = std::max(1, pen_.width);
  if (pen_.style == PenStyle::Dot && w == 1 && r - l > 1 && b - t > 1) {
    const Point corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    for (int i = 0; i < 4; ++i) Stroke(corners[i], corners[(i + 1) % 4], pen_);
    return;
  }
  // The outline path runs on columns l and r-1 and rows t and b-1; each side is a band
  // of the pen's width centred on it, which closes the corners.
  const long long h = w / 2;
  const long long L = l - h, T = t - h, R = r - 1 - h + w - 1, B = b - 1 - h + w - 1;
  FillBox(L, T, R, T + w - 1, pen_.color);
  FillBox(L, B - w + 1, R, B, pen_.color);
  FillBox(L, T, L + w - 1, B, pen_.color);
  FillBox(R - w + 1, T, R, B, pen_.color);
}

void RasterCanvas::TextOut(int x, int y, const char* text, int count) {
  if (text == nullptr || count <= 0) return;
  const long long width = TextWidth(text, count);
  const long long height = SystemFontCellHeight();
  const long long right = static_cast<long long>(x) + width - 1;
  FillBox(x, y, right, static_cast<long long>(y) + height - 1, bk_);
  // Glyph pixels stay inside the text's cells, so printing blanks over a text wipes it.
  // The cells are laid out at 1 x; at a larger scale each glyph is drawn from the font at
  // that size into its scaled cell, in device pixels.
  const long long k = scale_;
  const long long cellsLeft = static_cast<long long>(x) * k, cellsRight = (right + 1) * k - 1;
  long long penX = x;
  for (int i = 0; i < count; ++i) {
    const Glyph& g = SystemGlyph(static_cast<unsigned char>(text[i]), scale_);
    for (const GlyphSpan& s : g.spans) {
      const long long a = std::max<long long>(penX * k + s.x, cellsLeft);
      const long long b = std::min<long long>(penX * k + s.x + s.length - 1, cellsRight);
      const long long row = static_cast<long long>(y) * k + s.row;
      if (a <= b) FillDevice(a, row, b, row, text_);
    }
    penX += g.advance;
  }
}

int RasterCanvas::TextWidth(const char* text, int count) const {
  int width = 0;
  for (int i = 0; text != nullptr && i < count; ++i) width += SystemGlyph(static_cast<unsigned char>(text[i])).advance;
  return width;
}

int RasterCanvas::TextHeight() const { return SystemFontCellHeight(); }

void RasterCanvas::SetClip(const std::vector<Rect>& rects) {
  clip_.clear();
  for (const Rect& r : rects)
    if (r.left < r.right && r.top < r.bottom) clip_.push_back(r);
  clipped_ = true;
}

void RasterCanvas::ClearClip() {
  clip_.clear();
  clipped_ = false;
}

}  // namespace tw

// A window's painting: the invalid region, the deferred paint that draws it, immediate
// redraws, and the surface made anew for another pixel density.
#include <QRegion>
#include <QTimer>
#include <algorithm>

#include "draw/raster_canvas.h"
#include "platform/surface_widget.h"
#include "platform/top_level_widget.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

// What the display is asked to show again: the rectangles drawn, not the whole client area
// with its buttons.
QRegion RegionOf(const std::vector<Rect>& rects) {
  QRegion region;
  for (const Rect& r : rects) region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return region;
}

}  // namespace

void Window::Paint(Canvas&) const {}

void Window::Invalidate(const Rect& r) {
  invalid_.push_back(r);
  SchedulePaint();
}

void Window::SchedulePaint() {
  if (paintScheduled_ || !created_) return;
  paintScheduled_ = true;
  QTimer::singleShot(0, top_.get(), [this, alive = std::weak_ptr<bool>(alive_)] {
    if (auto a = alive.lock(); a && *a) {
      paintScheduled_ = false;
      PaintNow();
    }
  });
}

void Window::PaintNow() {
  if (!created_ || invalid_.empty()) return;
  std::vector<Rect> region;
  region.swap(invalid_);
  RasterCanvas dc(surface_);
  dc.SetClip(region);
  paintClip_ = region;
  painting_ = true;
  Paint(dc);
  painting_ = false;
  if (client_) client_->update(RegionOf(region));
}

void Window::Rescale(int scale) {
  surface_ = NewSurface(scale);
  Invalidate(Rect{0, 0, kClientWidth, kClientHeight});
  PaintNow();
}

void Window::DrawImmediately(const std::function<void(Canvas&)>& draw) {
  RasterCanvas dc(surface_);
  draw(dc);
  if (client_) client_->update();
}

void Window::DrawBitmap(int x, int y, const QImage& bitmap) const {
  // Each pixel of the bitmap covers a k x k block of a surface of scale k.
  const QImage src = bitmap.convertToFormat(QImage::Format_RGB32);
  const int k = SurfaceScale(surface_);
  for (int row = 0; row < src.height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= kClientHeight) continue;
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(row));
    for (int col = 0; col < src.width(); ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= kClientWidth) continue;
      if (painting_) {
        bool inside = false;
        for (const Rect& r : paintClip_) inside = inside || r.Contains(tx, ty);
        if (!inside) continue;
      }
      for (int dy = 0; dy < k; ++dy) {
        auto* out = reinterpret_cast<QRgb*>(surface_.scanLine(ty * k + dy));
        std::fill(out + tx * k, out + tx * k + k, in[col]);
      }
    }
  }
  // Inside a paint, the paint's region goes to the display once the paint is done.
  if (client_ && !painting_) client_->update(x, y, bitmap.width(), bitmap.height());
}

}  // namespace tw::platform

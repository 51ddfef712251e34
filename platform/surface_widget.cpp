#include "platform/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "draw/raster_canvas.h"
#include "platform/window.h"

namespace tw::platform {

SurfaceWidget::SurfaceWidget(Window& w, QWidget* parent) : QWidget(parent), window_(w) {
  setFixedSize(kClientWidth, kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
  // Moved to a screen of another pixel density: the surface is drawn anew for it.
  if (const int k = DeviceScale(devicePixelRatioF()); k != SurfaceScale(window_.surface_)) window_.Rescale(k);
  // A whole ratio shows the surface pixel for pixel. A fractional one reduces it without
  // smoothing: each screen pixel takes one surface pixel's colour, so only the palette's
  // colours appear and text and edges stay sharp instead of blurred into blends.
  QPainter p(this);
  p.drawImage(0, 0, window_.surface_);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (e->button() == Qt::LeftButton) window_.LeftButtonDown(pos.x(), pos.y());
  else if (e->button() == Qt::RightButton) window_.RightButtonDown(pos.x(), pos.y());
}

void SurfaceWidget::keyPressEvent(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  std::optional<Key> key;
  switch (e->key()) {
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Down: key = Key::Down; break;
    case Qt::Key_Space: key = Key::Space; break;
    default: break;
  }
  if (!key || !window_.KeyDown(*key, shift)) QWidget::keyPressEvent(e);
}

}  // namespace tw::platform

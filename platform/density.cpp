#include "platform/density.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "draw/color.h"
#include "draw/raster_canvas.h"

namespace tw {

QImage NewSurface(int scale) {
  scale = std::clamp(scale, 1, kMaxSurfaceScale);
  QImage img(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
  img.setDevicePixelRatio(scale);
  img.fill(qRgb(LightGrey.r, LightGrey.g, LightGrey.b));
  return img;
}

}  // namespace tw

namespace tw::platform {

int DeviceScale(double devicePixelRatio) {
  // The slack keeps a whole ratio that arrives as 2.0000001 from drawing at 3.
  return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.01)), 1, kMaxSurfaceScale);
}

void UseWholeDevicePixelRatios() {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR_ROUNDING_POLICY"))
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace tw::platform

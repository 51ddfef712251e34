#include "platform/density.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace tw::platform {

int DeviceScale(double devicePixelRatio) {
  return std::clamp(static_cast<int>(std::lround(devicePixelRatio)), 1, kMaxSurfaceScale);
}

void UseWholeDevicePixelRatios() {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR_ROUNDING_POLICY"))
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

}  // namespace tw::platform

#include "platform/density.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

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

#pragma once
// Every window's client size, the surface it paints on, and the scale that surface is drawn
// at for the screen's pixel density.
#include <QImage>

namespace tw {

// Every window's client area, below its menu bar: layouts use x 0-637, y 0-439.
inline constexpr int kClientWidth = 638;
inline constexpr int kClientHeight = 440;

// A fresh client-sized surface filled LightGrey, as every window's starts: at a `scale`
// of k it has k x k device pixels for each pixel of the layouts (device pixel ratio k).
QImage NewSurface(int scale = 1);

}  // namespace tw

namespace tw::platform {

// The scale a window's surface is drawn at on a screen of `devicePixelRatio`: the nearest
// whole ratio (1.5 draws at 2), at least 1, at most kMaxSurfaceScale.
int DeviceScale(double devicePixelRatio);
// Before the application object exists: the toolkit rounds each screen's ratio to a whole
// one too, so widgets and surfaces agree (set QT_SCALE_FACTOR_ROUNDING_POLICY to override).
void UseWholeDevicePixelRatios();

}  // namespace tw::platform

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

// The scale a window's surface is drawn at on a screen of `devicePixelRatio`: the next whole
// ratio at or above it (1.25, 1.5 and 1.75 draw at 2), at least 1, at most kMaxSurfaceScale.
// A fractional ratio then shows the surface reduced, never enlarged, so no pixel of the layouts
// is lost and the text is drawn from glyphs of at least the screen's own size.
int DeviceScale(double devicePixelRatio);
// Before the application object exists: the toolkit rounds each screen's ratio to the nearest
// whole one, so on a screen of its own a window shows its surface pixel for pixel; only
// QT_SCALE_FACTOR or QT_SCALE_FACTOR_ROUNDING_POLICY give a window a fractional ratio.
void UseWholeDevicePixelRatios();

}  // namespace tw::platform

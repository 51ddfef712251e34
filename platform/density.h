#pragma once
// The scale a window's surface is drawn at for the screen's pixel density. The client size
// and the surface itself (NewSurface) are draw/'s, where the canvas that paints on it is.
#include "draw/raster_canvas.h"

namespace tw::platform {

// The scale a window's surface is drawn at on a screen of `devicePixelRatio`: the nearest
// whole ratio (1.5 draws at 2), at least 1, at most kMaxSurfaceScale.
int DeviceScale(double devicePixelRatio);
// Before the application object exists: the toolkit rounds each screen's ratio to a whole
// one too, so widgets and surfaces agree (set QT_SCALE_FACTOR_ROUNDING_POLICY to override).
void UseWholeDevicePixelRatios();

}  // namespace tw::platform

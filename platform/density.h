#pragma once
// The scale a window's surface is drawn at for the screen's pixel density. The client size
// and the surface itself (NewSurface) are draw/'s, where the canvas that paints on it is.
#include "draw/raster_canvas.h"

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

#pragma once
// Ending the program at its first paint, for measuring how long a start takes.

namespace tw::platform {

// With TIDEWELL_END_AFTER_FIRST_PAINT=1 in the environment, the program ends (status 0) as soon
// as the first paint of a window has reached the window system, so a start can be timed from
// outside to the moment the user sees it. Needs the application object. Nothing otherwise.
void EndAfterFirstPaintWhenAsked();

}  // namespace tw::platform

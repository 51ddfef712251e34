#pragma once
// The widget style of the program's windows.

namespace tw::platform {

// Makes the application's style the toolkit's own with one difference, once: the few standard
// icons a start shows (the menu bar's overflow arrow) are read as the PNGs they are, so that a
// start loads no image plugin. Needs the application object.
void UseProgramStyle();

}  // namespace tw::platform

#pragma once
// The font configuration the toolkit starts with.

namespace tw::platform {

// Before the application object exists: every window, menu and dialog draws the bundled font,
// so the toolkit need not read the system's whole font configuration (dozens of XML files, a
// third of a start's work). It gets a short one that still lists the system's font folders and
// their caches, so a text the bundled font has no glyph for (a file name in another script, in
// a file chooser) still finds one. FONTCONFIG_FILE or FONTCONFIG_PATH set by the user win.
void UseShortFontConfiguration();

}  // namespace tw::platform

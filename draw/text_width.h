#pragma once
// How wide the bundled font writes a text, in pixels at 1 x: the layouts' measure, known
// without loading the font, so that a model that lays out text needs no window system.
#include <string_view>

namespace tw {

// The advance of one byte, read as Latin-1. Control codes and the blanks are 5 px wide:
// the font's own blank (3 px) is too narrow for texts that wipe others with blanks (five
// blanks over " 12 ", trailing blanks of captions), and one as wide as a digit (7 px) makes
// " 12 " overrun the 25-px day frame it is drawn in. Digits share one width.
int GlyphAdvance(unsigned char c);

// The sum of the advances of `text`'s bytes.
int TextWidthOf(std::string_view text);

}  // namespace tw

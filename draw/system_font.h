#pragma once
// The one font of the program, bundled with it (never the machine's fonts):
// DejaVu Sans Condensed Bold at 13 px (as "Tidewell Sans", without its own hinting
// programs: tools/make_font.py), drawn without antialiasing.
#include <QFont>
#include <vector>

namespace tw {

const QFont& SystemFont();
int SystemFontCellHeight();    // height of a text cell in pixels (about 16)
int SystemFontAverageWidth();  // average character width, for dialog units

// One run of set pixels in a character, relative to the top-left corner of its cell.
struct GlyphSpan {
  int row = 0;
  int x = 0;  // may be negative or reach past the advance
  int length = 0;
};

struct Glyph {
  int advance = 0;
  std::vector<GlyphSpan> spans;
};

// Text bytes are read as Latin-1; control codes draw as blanks. Digits share one width;
// the blank (5 px) is wider than the font's own, so blanks wipe out the text they replace.
const Glyph& SystemGlyph(unsigned char c);

}  // namespace tw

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

// The largest device scale glyphs are drawn at (a larger one draws at this size).
inline constexpr int kMaxGlyphScale = 4;

// One run of set pixels in a character, relative to the top-left corner of its cell,
// in device pixels of the glyph's scale.
struct GlyphSpan {
  int row = 0;
  int x = 0;  // may be negative or reach past the advance
  int length = 0;
};

struct Glyph {
  int advance = 0;  // in pixels at 1 x, whatever the scale
  std::vector<GlyphSpan> spans;
};

// Text bytes are read as Latin-1; control codes draw as blanks. Digits share one width;
// the blank (5 px) is wider than the font's own, so blanks wipe out the text they replace.
// At a `scale` of k the glyph is drawn from the font at k times its size, for a cell k
// times as wide and high: the text's layout stays that of 1 x.
const Glyph& SystemGlyph(unsigned char c, int scale = 1);

}  // namespace tw

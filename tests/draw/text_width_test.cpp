// The widths the layouts measure text by, known without the font, are the bundled font's own:
// each byte's advance as the font gives it at 13 px, and the blanks and control codes 5 px.
#include <QChar>
#include <QFontMetrics>
#include <string>

#include <gtest/gtest.h>

#include "draw/raster_canvas.h"
#include "draw/system_font.h"
#include "draw/text_width.h"

namespace tw {
namespace {

bool IsBlankOrControl(int c) { return c <= ' ' || c == 127 || (c >= 128 && c <= 160); }

TEST(TextWidth, EveryGlyphsAdvanceIsTheBundledFontsOwn) {
  const QFontMetrics font(SystemFont());
  for (int c = 0; c < 256; ++c) {
    const int expected = IsBlankOrControl(c) ? 5 : font.horizontalAdvance(QChar(c));
    EXPECT_EQ(GlyphAdvance(static_cast<unsigned char>(c)), expected) << c;
    EXPECT_EQ(SystemGlyph(static_cast<unsigned char>(c)).advance, expected) << c;
  }
}

TEST(TextWidth, ATextIsAsWideAsTheCanvasWritesIt) {
  QImage surface = NewSurface();
  RasterCanvas dc(surface);
  for (const std::string text : {"", "Since Day One (32767 Draws)", "  7, 14, 16 ", "\xc4\xe9\xff\t"})
    EXPECT_EQ(TextWidthOf(text), dc.TextWidth(text.data(), static_cast<int>(text.size()))) << text;
}

}  // namespace
}  // namespace tw

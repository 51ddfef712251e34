// Text output with the bundled font, and the number-to-text helpers.
#include <QFontInfo>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "data/text_format.h"
#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "draw/system_font.h"
#include "pixel_check.h"

namespace tw {
namespace {

using testing::CountColour;
using testing::EveryPixel;
using testing::FillSurface;

// The field n is a minimum width in characters, not a limit, and a minus sign counts towards it.
struct AlignCase {
  long v;
  int n;
  std::string want;
};

// The number is padded with blanks up to n characters and kept whole when it is longer: -5 in 3
// gives " -5", while 123 in 2 stays "123". LONG_MIN is included because its magnitude does not fit
// in a long, so negating the value to get at its digits would overflow. Its expected text comes
// from std::to_string, so the row holds whatever the size of long.
TEST(RightAligned, PadsOnTheLeftAndNeverCuts) {
  const AlignCase cases[] = {{5, 2, " 5"},   {12, 2, "12"},     {123, 2, "123"},
                             {-5, 3, " -5"}, {-123, 2, "-123"}, {0, 1, "0"},
                             {0, 0, "0"},    {7, 4, "   7"},    {LONG_MIN, 1, std::to_string(LONG_MIN)}};
  for (const AlignCase& c : cases) EXPECT_EQ(RightAligned(c.v, c.n), c.want) << c.v << " in " << c.n;
}

struct FixedCase {
  double v;
  int decimals;
  const char* want;
};

// Halves round away from zero. The rows 0.5 and 2.5 tell this from rounding halves to even, which
// would give 0 and 2 instead of 1 and 3. 0.125 is stored exactly, so it is a true half and becomes
// 0.13. 1e20 is beyond a 64-bit integer, so the digits cannot come from a conversion to one.
TEST(FixedPoint, RoundsToTheDecimalsWithASignForEveryNegativeValue) {
  const FixedCase cases[] = {{3.14159, 2, "3.14"},
                             {3.14159, 4, "3.1416"},
                             {2.5, 0, "3"},
                             {-2.5, 0, "-3"},
                             {0.125, 2, "0.13"},
                             {-0.125, 2, "-0.13"},
                             {0.5, 0, "1"},
                             {1.5, 0, "2"},
                             {1.005, 2, "1.00"},  // stored just below the half
                             {9.9999, 2, "10.00"},
                             {-999.96, 1, "-1000.0"},
                             {123456.789, 1, "123456.8"},
                             // A negative value that rounds to zero keeps its minus sign; a negative zero is no
                             // negative value.
                             {0.0, 3, "0.000"},
                             {-0.0, 2, "0.00"},
                             {-0.004, 2, "-0.00"},
                             {-1e-9, 4, "-0.0000"},
                             {-0.4, 0, "-0"},
                             {-0.00133, 2, "-0.00"},
                             {0.004, 2, "0.00"},
                             {-0.006, 2, "-0.01"},
                             {42.0, 0, "42"},
                             {7.0, 1, "7.0"},
                             {1e20, 1, "100000000000000000000.0"}};
  for (const FixedCase& c : cases) EXPECT_EQ(FixedPoint(c.v, c.decimals), c.want) << c.v << " to " << c.decimals;
}

TEST(FixedRight, RightAlignsTheFixedPointText) {
  EXPECT_EQ(FixedRight(3.14159, 7, 2), "   3.14");
  EXPECT_EQ(FixedRight(-0.001, 5, 2), "-0.00");
  EXPECT_EQ(FixedRight(-0.00133, 7, 2), "  -0.00");
  EXPECT_EQ(FixedRight(-12.345, 7, 1), "  -12.3");
  EXPECT_EQ(FixedRight(1234.5, 3, 1), "1234.5");
}

// QFontInfo describes the font Qt actually matched, not the one requested, so a silent fallback to
// another family shows up here.
TEST(SystemFont, IsTheBundledCondensedBoldAtThirteenPixels) {
  const QFontInfo info(SystemFont());
  EXPECT_EQ(info.family(), "Tidewell Sans");
  EXPECT_TRUE(info.bold());
  EXPECT_EQ(info.pixelSize(), 13);
  EXPECT_TRUE(info.styleName().contains("Condensed")) << info.styleName().toStdString();
}

TEST(SystemFont, CellIsAboutSixteenPixelsHigh) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  EXPECT_GE(dc.TextHeight(), 14);
  EXPECT_LE(dc.TextHeight(), 17);
  EXPECT_EQ(dc.TextHeight(), SystemFontCellHeight());
  EXPECT_GT(SystemFontAverageWidth(), 3);
  EXPECT_LT(SystemFontAverageWidth(), 12);
}

// A text starting at column x has to leave column endBefore and the one before it free.
struct FitCase {
  int x;
  const char* text;
  int endBefore;
};

// Fixed texts must end before the next thing the layouts put beside them.
TEST(SystemFont, FixedTextsFitTheirPlaces) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  const FitCase cases[] = {{373, "Use  Left Mouse Button  to  Select  or", 625},
                           {360, "Tidewell 'Lotto 6/49' Numbers Drawn on:", 630},
                           {150, "Bonus Numbers:", 265},
                           {230, "Frequency and Regression Chart", 569},
                           {130, "Reg.Factor=", 205}};
  for (const FitCase& c : cases) {
    const int w = dc.TextWidth(c.text, static_cast<int>(std::string(c.text).size()));
    // The sum x + w is the first column after the text, so the strict comparison keeps at least
    // one free column. "Reg.Factor=" at 130 may be at most 74 pixels wide, since 130 + 74 = 204 is
    // below 205.
    EXPECT_LT(c.x + w, c.endBefore) << c.text << " is " << w << " px wide";
  }
}

// Equal digit widths also mean that a new number covers exactly the cells of an old one with as
// many digits.
TEST(SystemFont, DigitsShareOneWidthSoEqualLengthNumbersLineUp) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  const int digit = dc.TextWidth("0", 1);
  for (const char* d : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) EXPECT_EQ(dc.TextWidth(d, 1), digit) << d;
}

// Drawing `later` over `earlier` at the same place leaves only `later`.
::testing::AssertionResult Wipes(const std::string& later, const std::string& earlier) {
  QImage both = NewSurface(), alone = NewSurface();
  RasterCanvas a(both), b(alone);
  // The background must match the surface's own LightGrey. Where the earlier text is wider, its
  // leftover background is then invisible, and only leftover glyph pixels can make the two images
  // differ.
  for (Canvas* dc : {static_cast<Canvas*>(&a), static_cast<Canvas*>(&b)}) dc->SetBkColor(LightGrey);
  Text(a, 240, 7, earlier);
  Text(a, 240, 7, later);
  Text(b, 240, 7, later);
  if (both == alone) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "'" << later << "' leaves pixels of '" << earlier << "'";
}

TEST(TextOut, BlankPaddedTextsWipeWhatTheyReplace) {
  const std::string captions[] = {"  Past 2 Years - 208 draws        ", "     Past Year - 104 draws          ",
                                  "  Past 6 Months - 52 draws        ", "  Past 3 Months - 26 draws        ",
                                  "  Past 6 Weeks - 12 draws         ", "  Draws since January 29, 1992"};
  // Wiping is not symmetric, as the texts differ in width, so each ordered pair is tried.
  for (const std::string& later : captions)
    for (const std::string& earlier : captions) EXPECT_TRUE(Wipes(later, earlier));
  EXPECT_TRUE(Wipes("Included ", "Excluded"));
  EXPECT_TRUE(Wipes("Excluded", "Included "));
  EXPECT_TRUE(Wipes("          ", "513"));
  // Five blanks replace four characters because a blank may be narrower than a digit: over " 12 "
  // three blanks have to cover two digits.
  for (const char* day : {" 12 ", " 28 ", " 31 ", "  8 "}) EXPECT_TRUE(Wipes("     ", day));
}

// A day of the month with a blank each side stays inside the width-3 frame round its cell.
TEST(TextOut, DayTextFitsInsideItsFrame) {
  for (int day = 1; day <= 31; ++day) {
    QImage img = NewSurface();
    RasterCanvas dc(img);
    DrawFrame(dc, 25, 91, 54, 116, 3, Red);
    // A deep copy is needed, since the canvas goes on drawing into img and the frame as first
    // drawn is the reference.
    const QImage framed = img.copy();
    dc.SetBkColor(LightGrey);
    // RightAligned makes each day two characters, so the text has four: day 8 gives "  8 ".
    Text(dc, 28, 96, " " + RightAligned(day, 2) + " ");
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (PixelOf(framed, x, y) == Red) {
          ASSERT_EQ(PixelOf(img, x, y), Red) << "day " << day << " at " << x << "," << y;
        }
  }
}

// When setColours is false, text and bk hold the colours a fresh context is expected to use.
struct TextCase {
  const char* name;
  bool setColours;
  Color text, bk;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class OpaqueText : public ::testing::TestWithParam<TextCase> {};

// The whole cell row takes the background colour, the glyphs only the text colour (no
// antialiasing shades), and nothing outside the cells changes.
TEST_P(OpaqueText, FillsItsCellsWithBackgroundAndGlyphsWithTextColour) {
  const TextCase& c = GetParam();
  QImage img = NewSurface();
  // Blue is neither text nor background colour in any case, so both an unpainted cell pixel and
  // paint outside the cells are noticed.
  FillSurface(img, Blue);
  RasterCanvas dc(img);
  if (c.setColours) {
    dc.SetTextColor(c.text);
    dc.SetBkColor(c.bk);
  }
  const std::string s = "Jackpot 'Lotto 6/49' gjq@W%";  // 'J' reaches left of its cell
  Text(dc, 50, 60, s);
  const Rect cells{50, 60, 50 + dc.TextWidth(s.data(), int(s.size())), 60 + dc.TextHeight()};
  EXPECT_TRUE(EveryPixel(img, [&](int x, int y) {
    if (!cells.Contains(x, y)) return Blue;
    const Color got = PixelOf(img, x, y);
    // A pixel of any third colour is compared with bk and fails, which is how antialiasing shades
    // are caught.
    return got == c.text ? c.text : c.bk;
  }));
  const int ink = CountColour(img, c.text, cells);
  // The check above would also accept cells with no glyphs at all, or cells filled solidly with
  // the text colour; these two counts rule that out.
  EXPECT_GT(ink, 200);
  EXPECT_GT(CountColour(img, c.bk, cells), ink);
}

INSTANTIATE_TEST_SUITE_P(Draw, OpaqueText,
                         ::testing::Values(TextCase{"FreshContext", false, Black, White},
                                           TextCase{"BlackOnLightGrey", true, Black, LightGrey},
                                           TextCase{"RedOnLightGrey", true, Red, LightGrey}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextOut, DrawsOnlyTheCountedCharacters) {
  QImage counted = NewSurface(), whole = NewSurface();
  RasterCanvas a(counted), b(whole);
  a.TextOut(20, 20, "Hello world", 5);
  Text(b, 20, 20, "Hello");
  EXPECT_EQ(counted, whole);
  // Without this, two empty images would pass as equal.
  EXPECT_NE(counted, NewSurface());
}

// A font lacking these glyphs could show the same placeholder for both characters.
TEST(TextOut, DifferentTextsGiveDifferentPixels) {
  QImage one = NewSurface(), seven = NewSurface();
  RasterCanvas a(one), b(seven);
  Text(a, 20, 20, "1");
  Text(b, 20, 20, "7");
  EXPECT_NE(one, seven);
}

TEST(TextOut, BlanksWipeOutTheNumberTheyReplace) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SetBkColor(LightGrey);
  Text(dc, 100, 100, " 12 ");
  // Proves that the digits were drawn, so that the final comparison with a new surface means
  // something.
  ASSERT_GT(CountColour(img, Black, {0, 0, kClientWidth, kClientHeight}), 0);
  Text(dc, 100, 100, "     ");
  EXPECT_EQ(img, NewSurface());
}

TEST(TextOut, RespectsTheClip) {
  QImage img = NewSurface();
  FillSurface(img, Blue);
  RasterCanvas dc(img);
  dc.SetBkColor(LightGrey);
  const Rect clip{0, 0, 80, 440};
  dc.SetClip({clip});
  Text(dc, 50, 60, "Frequency and Regression Chart");
  EXPECT_GT(CountColour(img, Black, {50, 60, 80, 80}), 0);
  // The clip's right edge is exclusive: column 79 may be painted, while column 80 and everything
  // beyond must still be Blue.
  EXPECT_EQ(CountColour(img, Blue, {80, 0, kClientWidth, kClientHeight}), (kClientWidth - 80) * kClientHeight);
}

TEST(TextOut, PartlyOrWhollyOffTheImageIsSafe) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  const std::string s = "Reg.Factor=";
  Text(dc, 630, 432, s);
  Text(dc, -40, -8, s);
  // Adding the text's width or height to these coordinates in int would overflow.
  Text(dc, INT_MAX - 5, INT_MAX - 5, s);
  Text(dc, INT_MIN, INT_MIN, s);
  dc.TextOut(10, 10, s.data(), 0);
  // The count says 4 but the pointer is null, so the characters must not be read.
  dc.TextOut(10, 10, nullptr, 4);
  for (const auto& [x, y] : {std::pair{637, 439}, {0, 0}}) {  // inside the cells of the first two
    const Color c = PixelOf(img, x, y);
    EXPECT_TRUE(c == White || c == Black) << c;
  }
  // A point far from all the texts, which would change if an extreme coordinate led to painting
  // across the image.
  EXPECT_EQ(PixelOf(img, 300, 200), LightGrey);
}

}  // namespace
}  // namespace tw

#pragma once
// Numbers and texts laid out in fixed character cells, as the screens write them.
#include <string>
#include <string_view>

namespace tw {

// `s` padded on the left with blanks to `n` characters; never cut.
std::string PadLeft(std::string s, int n);
// `v` in decimal, padded on the left with blanks to `n` characters; never cut.
std::string RightAligned(long v, int n);
// `v` rounded to `decimals` digits after the point, leading '-' when negative, also when
// it rounds to zero.
std::string FixedPoint(double v, int decimals);
// FixedPoint right-aligned in `n` characters; never cut.
std::string FixedRight(double v, int n, int decimals);

// "1 draw", "40 draws": `n` and the word that fits it.
std::string Plural(int n, const char* one, const char* many);

// Text taken from a file, fit to quote in a message: control characters and bytes that
// are no UTF-8 character escaped (\0, \t, \r, \n, \xNN), so that a NUL or a tab never
// reaches the user raw; cut after about 40 bytes.
std::string ShownText(std::string_view text);

}  // namespace tw

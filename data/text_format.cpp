#include "data/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tw {

std::string PadLeft(std::string s, int n) {
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<std::size_t>(n) - s.size(), ' ');
  return s;
}

std::string RightAligned(long v, int n) { return PadLeft(std::to_string(v), n); }

std::string FixedPoint(double v, int decimals) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  decimals = std::clamp(decimals, 0, 30);
  // The exact decimal expansion (well past the digit that decides the rounding), rounded
  // half away from zero by hand: printf would round ties to even.
  const int extra = 40;
  const double mag = std::fabs(v);
  char buf[512];  // 309 integer digits at most, plus the point and 70 decimals
  // to_chars, unlike printf, writes '.' whatever the locale the program runs under.
  const std::to_chars_result written =
      std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, decimals + extra);
  std::string digits(buf, written.ptr);

  const std::size_t point = digits.find('.');
  const bool roundUp = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  digits.resize(decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point);
  if (roundUp) {
    std::size_t i = digits.size();
    bool carry = true;
    while (carry && i > 0) {
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        carry = false;
      }
    }
    if (carry) digits.insert(0, 1, '1');
  }
  // Every negative value keeps its sign, even one that rounds to zero ("-0.00"); a
  // negative zero is not negative.
  if (v < 0) digits.insert(0, 1, '-');
  return digits;
}

std::string FixedRight(double v, int n, int decimals) { return PadLeft(FixedPoint(v, decimals), n); }

namespace {
// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t Utf8Length(std::string_view s) {
  const unsigned char c = static_cast<unsigned char>(s[0]);
  const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string ShownText(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  std::size_t i = 0;
  while (i < text.size() && i < kLongest) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Letters of other languages pass; a byte of no character is shown as its value.
      if (const std::size_t n = Utf8Length(text.substr(i))) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    }
    ++i;
    if (c == '\0') out += "\\0";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace tw

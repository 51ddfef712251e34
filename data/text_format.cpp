#include "data/text_format.h"

#include <algorithm>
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
  const int len = std::snprintf(buf, sizeof buf, "%.*f", decimals + extra, mag);
  std::string digits(buf, static_cast<std::size_t>(len));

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

}  // namespace tw

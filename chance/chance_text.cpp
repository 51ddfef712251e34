#include "chance/chance_text.h"

#include <cmath>

#include "data/text_format.h"

namespace tw {

namespace {

// Decimals that show p ≥ 0.001 to three significant digits: one more for each decade
// below 1, one fewer where the rounding reaches the next decade (0.09996 reads 0.100).
int SignificantDecimals(double p) {
  int decimals = 2 - static_cast<int>(std::floor(std::log10(p)));
  if (std::round(p * std::pow(10.0, decimals)) >= 1000) --decimals;
  return decimals;
}

}  // namespace

std::string ChanceText(double p) {
  if (!(p >= 0.001)) return "below 0.001";
  return FixedPoint(p, SignificantDecimals(p));
}

std::string SignificantText(double p) {
  if (!(p > 0)) return "0";
  int exponent = static_cast<int>(std::floor(std::log10(p)));
  // The mantissa from the logarithm: 10^exponent itself may lie beyond a double's range.
  double mantissa = std::pow(10.0, std::log10(p) - exponent);
  if (std::round(mantissa * 100) >= 1000) mantissa /= 10, ++exponent;
  if (exponent >= -4) return FixedPoint(p, 2 - exponent);
  return FixedPoint(mantissa, 2) + "e-" + (exponent > -10 ? "0" : "") + std::to_string(-exponent);
}

std::string NumberList(const std::vector<int>& numbers) {
  std::string s;
  for (int n : numbers) s += (s.empty() ? "" : ", ") + std::to_string(n);
  return s;
}

}  // namespace tw

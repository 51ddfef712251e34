#pragma once
// Chances in words, as every screen and command that weighs a figure against a fair draw
// writes them.
#include <string>
#include <vector>

namespace tw {

// A chance to three significant digits, "below 0.001" under that.
std::string ChanceText(double p);
// A chance to three significant digits for scripts: plain down to 0.0001, then with an
// exponent ("1.23e-05"), as printf's %#.3g writes it; "0" for no chance at all.
std::string SignificantText(double p);
// "7, 14, 16".
std::string NumberList(const std::vector<int>& numbers);

}  // namespace tw

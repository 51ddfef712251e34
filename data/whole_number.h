#pragma once
// Whole numbers as people type them, read the same way wherever the program takes one:
// decimal digits only, leading zeros allowed, no sign, no blank, no other base.
#include <string_view>

namespace tw {

struct WholeNumber {
  bool whole = false;    // digits only, at least one
  bool inRange = false;  // whole and from the lowest to the highest value asked for
  long value = 0;        // when in range
};

// `text` read as a whole number from `low` to `high` (0 <= low <= high); any count of digits is
// told apart from a value too large, without overflowing.
WholeNumber ReadWholeNumber(std::string_view text, long low, long high);

}  // namespace tw

#include "data/whole_number.h"

namespace tw {

WholeNumber ReadWholeNumber(std::string_view text, long low, long high) {
  WholeNumber r;
  if (text.empty()) return r;
  long value = 0;
  bool tooLarge = false;
  for (const char c : text) {
    if (c < '0' || c > '9') return r;
    const int digit = c - '0';
    // Once above `high` the value only grows, so it stops counting rather than overflow.
    if (!tooLarge && value > (high - digit) / 10) tooLarge = true;
    if (!tooLarge) value = value * 10 + digit;
  }
  r.whole = true;
  r.inRange = !tooLarge && value >= low && value <= high;
  if (r.inRange) r.value = value;
  return r;
}

}  // namespace tw

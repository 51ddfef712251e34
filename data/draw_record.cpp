#include "data/draw_record.h"

namespace tw {

bool IsValidRecord(const DrawRecord& r) {
  // Strictly rising from at least 1 keeps the six regular numbers distinct.
  std::uint8_t below = 0;
  std::uint64_t regular = 0;
  for (int j = 1; j <= 6; ++j) {
    if (r[j] <= below || r[j] > 49) return false;
    below = r[j];
    regular |= std::uint64_t{1} << r[j];
  }
  return r[7] >= 1 && r[7] <= 49 && !(regular >> r[7] & 1);
}

}  // namespace tw

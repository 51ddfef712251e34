#include "data/draw_record.h"

namespace tw {

bool IsValidRecord(const DrawRecord& r) {
  for (int j = 1; j <= 7; ++j)
    if (r[j] < 1 || r[j] > 49) return false;
  for (int j = 2; j <= 6; ++j)
    if (r[j] <= r[j - 1]) return false;
  return !r.Contains(r[7], 6);
}

}  // namespace tw

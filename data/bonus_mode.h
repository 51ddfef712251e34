#pragma once
// BonusMode: how many numbers of each draw a screen counts, the six regular ones and,
// when included, the bonus number. The value is that count, kept in 16 bits.
#include <cstdint>
#include <string>

namespace tw {

enum class BonusMode : std::int16_t {
  Excluded = 6,
  Included = 7,
};

inline constexpr BonusMode kBonusModes[] = {BonusMode::Excluded, BonusMode::Included};

// The numbers of a draw that `mode` counts, 0..7 whatever the value.
constexpr int CountedNumbers(BonusMode mode) {
  const int n = static_cast<int>(mode);
  return n < 0 ? 0 : (n > 7 ? 7 : n);
}

// "Included " or "Excluded": the blank wipes the last cell of the longer "Excluded"
// where a redraw writes one over the other.
inline std::string BonusModeText(BonusMode mode) { return mode == BonusMode::Included ? "Included " : "Excluded"; }

}  // namespace tw

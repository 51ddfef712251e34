#pragma once
// BonusMode: how many numbers of each draw a screen counts, the six regular ones and,
// when included, the bonus number.
#include <string>

namespace tw {

inline constexpr int kBonusIncluded = 7;
inline constexpr int kBonusExcluded = 6;

// The numbers of a draw that `bonusMode` counts, 0..7 whatever the value.
constexpr int CountedNumbers(int bonusMode) { return bonusMode < 0 ? 0 : (bonusMode > 7 ? 7 : bonusMode); }

// "Included " or "Excluded": the blank wipes the last cell of the longer "Excluded"
// where a redraw writes one over the other.
inline std::string BonusModeText(int bonusMode) {
  return bonusMode == kBonusIncluded ? "Included " : "Excluded";
}

}  // namespace tw

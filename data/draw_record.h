#pragma once
// One draw: six regular numbers (bytes 1..6, ascending) and the bonus (byte 7).
#include <array>
#include <cstdint>

#include "data/bonus_mode.h"

namespace tw {

struct DrawRecord {
  std::array<std::uint8_t, 7> bytes{};

  // Byte j, 1-based so that j is the number's place in the draw (1..6 regular, 7 bonus).
  std::uint8_t operator[](int j) const { return bytes[static_cast<std::size_t>(j - 1)]; }
  std::uint8_t& operator[](int j) { return bytes[static_cast<std::size_t>(j - 1)]; }

  // True when `number` is among bytes 1..bonusMode (the six regular ones, or with the bonus).
  bool Contains(int number, BonusMode bonusMode) const {
    for (int j = 1; j <= CountedNumbers(bonusMode); ++j)
      if ((*this)[j] == number) return true;
    return false;
  }

  bool operator==(const DrawRecord&) const = default;
};

// Six distinct ascending regular numbers 1..49 and a bonus 1..49 not among them.
bool IsValidRecord(const DrawRecord& r);

}  // namespace tw

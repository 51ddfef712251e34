#pragma once
// Reading, validating and writing draw histories in the CSV form
//   draw,n1,n2,n3,n4,n5,n6,bonus
// one line per draw, draws numbered 1, 2, 3 ... A bad input is refused whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_record.h"
#include "data/draw_store.h"

namespace tw {

inline constexpr int kMinimumDraws = 208;
// Far above the longest valid history (32767 draws, about 1 MB): a bigger input is refused unread.
inline constexpr std::size_t kMaximumHistoryBytes = std::size_t{4} << 20;

struct HistoryError {
  std::string file;  // the name given to the reader
  int line = 0;      // 1-based line of the input; 0 when the whole file is at fault
  std::string rule;  // what was broken, e.g. "number outside 1 to 49"
  // "<file>, line <n>: <rule>" (or "<file>: <rule>" for whole-file faults)
  std::string Message() const;
};

struct HistoryParse {
  std::vector<DrawRecord> draws;      // empty when refused
  std::optional<HistoryError> error;  // set when refused
  bool ok() const { return !error.has_value(); }
};

HistoryParse ParseHistoryCsv(std::string_view text, std::string_view fileName);
std::string WriteHistoryCsv(const std::vector<DrawRecord>& draws);

// The history compiled into the program (data/draws.csv).
std::string_view EmbeddedDrawsCsv();
DrawStore EmbeddedStore();

}  // namespace tw

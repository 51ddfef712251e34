#pragma once
// Reading, validating and writing draw histories in the program's own CSV form
//   draw,date,n1,n2,n3,n4,n5,n6,bonus
// one line per draw, draws numbered 1, 2, 3 ..., ISO dates (YYYY-MM-DD) rising
// strictly. The earlier form without the date column still reads, dated by the
// calendar rule. A bad input is refused whole.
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
  std::vector<DayNumber> days;        // each draw's day; the calendar rule's for a file without dates
  bool dated = false;                 // the file has the date column
  std::optional<HistoryError> error;  // set when refused
  bool ok() const { return !error.has_value(); }
};

// Reads a text one line at a time, without its line end (LF or CRLF).
class HistoryLineReader {
 public:
  explicit HistoryLineReader(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (done_) return false;
    const std::size_t nl = text_.find('\n', pos_);
    line = text_.substr(pos_, nl == std::string_view::npos ? std::string_view::npos : nl - pos_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (nl == std::string_view::npos) done_ = true;
    else pos_ = nl + 1;
    return true;
  }
  // Whether every line still to come is blank: blank lines at the very end are only line ends.
  bool OnlyBlankLinesLeft() const {
    HistoryLineReader rest = *this;
    for (std::string_view line; rest.Next(line);)
      if (!line.empty()) return false;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool done_ = false;
};

// The rule a draw on `day` breaks when the draw before it fell on `previous`;
// empty when `day` is later.
std::string DateOrderFault(DayNumber previous, DayNumber day);

HistoryParse ParseHistoryCsv(std::string_view text, std::string_view fileName);
// Always with the date column.
std::string WriteHistoryCsv(const std::vector<DrawRecord>& draws, const std::vector<DayNumber>& days);
std::string WriteHistoryCsv(const DrawStore& store);
// Dated by the calendar rule.
std::string WriteHistoryCsv(const std::vector<DrawRecord>& draws);

// The history compiled into the program (data/draws.csv).
std::string_view EmbeddedDrawsCsv();
DrawStore EmbeddedStore();
// True when `store` holds exactly the built-in draws on their days.
bool IsBuiltInHistory(const DrawStore& store);
// What the history in use is, in one line: "Built-in sample draws, not an official
// record"; the built-in draws with draws entered or corrected on top of them ("513
// built-in sample draws and 1 of your own"); or the span of the user's own ("3828 draws,
// June 12, 1982 to September 26, 2020").
std::string HistoryInUseText(const DrawStore& store);

}  // namespace tw

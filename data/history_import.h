#pragma once
// Reading a draw history someone else wrote: the program's own form (with or without
// the date column) and the other layouts people have, recognised from the header
// line. Every rule of a saved history holds for what is read; the first fault
// refuses the whole input, naming the file, the line and the rule.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/calendar.h"
#include "data/draw_record.h"
#include "data/history_csv.h"

namespace tw {

struct HistoryImport {
  std::vector<DrawRecord> draws;  // in date order; empty when refused
  std::vector<DayNumber> days;
  std::string layout;      // the layout found, named for the user
  int skipped = 0;         // rows read but not draws of the history
  std::string skippedWhy;  // what those rows were; empty when none
  std::optional<HistoryError> error;
  bool ok() const { return !error.has_value(); }
};

HistoryImport ReadAnyHistory(std::string_view text, std::string_view fileName);

// A date in one of the forms a history may write it (YYYY-MM-DD, DD.MM.YYYY, D Mon YYYY,
// D-Mon-YYYY, Month D, YYYY); nullopt, with why in `why`, for anything else.
std::optional<DayNumber> ReadHistoryDate(std::string_view text, std::string& why);

// The summary printed by the command line: "N draws, FIRST to LAST" with ISO dates,
// then the layout and, when rows were skipped, how many and why.
std::vector<std::string> ImportSummaryLines(const HistoryImport& h);

}  // namespace tw

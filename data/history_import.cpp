#include "data/history_import.h"

namespace tw {

HistoryImport ReadAnyHistory(std::string_view text, std::string_view fileName) {
  HistoryImport out;
  HistoryParse own = ParseHistoryCsv(text, fileName);
  if (!own.ok()) {
    out.error = own.error;
    return out;
  }
  out.layout = own.dated ? "Tidewell's own, with dates" : "Tidewell's own, without dates (dated by the calendar rule)";
  out.draws = std::move(own.draws);
  out.days = std::move(own.days);
  return out;
}

std::vector<std::string> ImportSummaryLines(const HistoryImport& h) {
  std::vector<std::string> lines;
  if (!h.ok() || h.draws.empty()) return lines;
  lines.push_back(std::to_string(h.draws.size()) + " draws, " + IsoDateText(h.days.front()) + " to " +
                  IsoDateText(h.days.back()));
  lines.push_back("layout: " + h.layout);
  if (h.skipped > 0) lines.push_back("skipped: " + std::to_string(h.skipped) + " " + h.skippedWhy);
  return lines;
}

}  // namespace tw

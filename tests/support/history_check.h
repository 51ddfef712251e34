#pragma once
// A second, separately written judge of history files, for the fuzz target and the
// corpus replay: given a text the reader accepted and the draws it returned, says
// whether the text really is a valid history and whether the draws are what it holds.
// It walks the text character by character instead of splitting it, so that it does
// not share the reader's mistakes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_record.h"

namespace tw::testing {

// Empty when `text` is a valid history whose draws are exactly `draws`; otherwise
// what is wrong, with the line number.
inline std::string CheckAcceptedHistory(std::string_view text, const std::vector<DrawRecord>& draws) {
  // The reader's documented tolerances: a leading byte-order mark, CR LF line ends
  // and blank lines after the last draw.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  const std::string_view undated = "draw,n1,n2,n3,n4,n5,n6,bonus";
  const std::string_view dated = "draw,date,n1,n2,n3,n4,n5,n6,bonus";
  std::size_t pos = 0;
  // A line ends with LF, CR LF, or the end of the text (a lone CR there too).
  auto atLineEnd = [&](std::size_t p) {
    return p == text.size() || text[p] == '\n' || (text[p] == '\r' && (p + 1 == text.size() || text[p + 1] == '\n'));
  };
  auto skipLineEnd = [&] {
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  };

  const bool withDates = text.substr(0, dated.size()) == dated && atLineEnd(dated.size());
  const std::string_view header = withDates ? dated : undated;
  if (text.substr(0, header.size()) != header || !atLineEnd(header.size())) return "line 1: not the header";
  pos = header.size();
  skipLineEnd();
  long previousDay = -1;

  std::size_t count = 0;
  while (pos < text.size()) {
    if (atLineEnd(pos)) {
      // A blank line: only more blank lines may follow it.
      while (pos < text.size()) {
        if (!atLineEnd(pos)) return "line " + std::to_string(count + 2) + ": blank line before a draw";
        skipLineEnd();
      }
      break;
    }
    const std::string line = "line " + std::to_string(count + 2) + ": ";
    long fields[8] = {};
    for (int f = 0; f < 8; ++f) {
      if (f > 0) {
        if (pos >= text.size() || text[pos] != ',') return line + "fewer than 8 fields";
        ++pos;
      }
      if (f == 1 && withDates) {
        // YYYY-MM-DD of a real day from 1900 on, later than the draw before.
        if (text.size() - pos < 11) return line + "no room for a date";
        const std::string_view d = text.substr(pos, 10);
        for (std::size_t k : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
          if (d[k] < '0' || d[k] > '9') return line + "date with a non-digit";
        if (d[4] != '-' || d[7] != '-') return line + "date without its dashes";
        const int y = std::stoi(std::string(d.substr(0, 4))), m = std::stoi(std::string(d.substr(5, 2))),
                  day = std::stoi(std::string(d.substr(8, 2)));
        const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (y < 1900 || m < 1 || m > 12 || day < 1 || day > lengths[m - 1]) return line + "no such date";
        // Days since 1900-01-01, counted plainly.
        auto leapsBefore = [](long year) { return (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400; };
        long n = day - 1 + 365L * (y - 1900) + leapsBefore(y) - leapsBefore(1900);
        for (int mm = 1; mm < m; ++mm) n += lengths[mm - 1];
        if (n <= previousDay) return line + "date not after the previous one";
        previousDay = n;
        pos += 10;
        if (text[pos] != ',') return line + "no comma after the date";
        ++pos;
      }
      long v = 0;
      int digits = 0;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (++digits > 12) return line + "field too long";
        v = v * 10 + (text[pos] - '0');
        ++pos;
      }
      if (digits == 0) return line + "field without digits";
      fields[f] = v;
    }
    if (!atLineEnd(pos)) return line + "more than 8 fields or stray characters";
    skipLineEnd();

    if (fields[0] != static_cast<long>(count + 1)) return line + "draw number out of sequence";
    for (int j = 1; j <= 7; ++j)
      if (fields[j] < 1 || fields[j] > 49) return line + "number outside 1 to 49";
    for (int j = 2; j <= 6; ++j)
      if (fields[j] <= fields[j - 1]) return line + "regular numbers not distinct and ascending";
    for (int j = 1; j <= 6; ++j)
      if (fields[j] == fields[7]) return line + "bonus among the regular numbers";

    if (count >= draws.size()) return line + "draw missing from the reader's result";
    for (int j = 1; j <= 7; ++j)
      if (draws[count][j] != fields[j]) return line + "reader's record differs from the text";
    ++count;
  }
  if (count < 208) return "only " + std::to_string(count) + " draws";
  if (count > 32767) return "more draws than a 16-bit count holds";
  if (count != draws.size()) return "reader returned more draws than the text holds";
  return {};
}

}  // namespace tw::testing

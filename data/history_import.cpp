#include "data/history_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "data/text_format.h"
#include "data/whole_number.h"

namespace tw {

namespace {

constexpr int kMostDraws = std::numeric_limits<std::int16_t>::max();
// Nine digits: the official numbering, and the draws counted on from it, stay well inside an int.
constexpr long kMostDrawNumber = 999'999'999;
constexpr const char* kDateForms = "YYYY-MM-DD, DD.MM.YYYY, D Mon YYYY, D-Mon-YYYY or Month D, YYYY";

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The fields of one line split at `delimiter`, each with its surrounding blanks and
// quotes taken off ("" inside quotes is one quote); nullopt for a quote left open.
std::optional<std::vector<std::string>> Fields(std::string_view line, char delimiter) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != delimiter) return std::nullopt;
    } else {
      const std::size_t end = line.find(delimiter, i);
      field = std::string(Trimmed(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i)));
      i = end == std::string_view::npos ? line.size() : end;
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) break;
    ++i;  // the delimiter
  }
  return fields;
}

// A column name as people write it: lower case, blanks, underscores and dashes as one blank.
std::string ColumnName(std::string_view s) {
  std::string out;
  for (char c : Trimmed(s)) {
    const bool gap = c == ' ' || c == '_' || c == '-' || c == '\t';
    if (gap) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::optional<int> SmallNumber(std::string_view f) {
  f = Trimmed(f);
  if (f.empty() || f.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : f) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<int> MonthByName(std::string_view name) {
  std::string lower;
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower.ends_with('.')) lower.pop_back();
  for (int m = 1; m <= 12; ++m) {
    std::string full = MonthNames[static_cast<std::size_t>(m)];
    for (char& c : full) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == full || lower == full.substr(0, 3) || (m == 9 && lower == "sept")) return m;
  }
  return std::nullopt;
}

std::optional<DayNumber> Day(std::optional<int> year, std::optional<int> month, std::optional<int> day) {
  if (!year || !month || !day || !IsRealDate(*year, *month, *day)) return std::nullopt;
  return DayNumberOf(*year, *month, *day);
}

// A date in one of the forms people write; `rule` says why not when it is none.
std::optional<DayNumber> ReadDate(std::string_view text, std::string& rule) {
  const std::string_view t = Trimmed(text);
  const std::string shown = ShownText(t);
  if (t.find('/') != std::string_view::npos) {
    rule = "date " + shown + " has slashes, which read two ways (day first or month first); write it as " + kDateForms;
    return std::nullopt;
  }
  std::optional<DayNumber> d;
  if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
    d = ParseIsoDate(t);
  } else if (const std::size_t dot = t.find('.'); dot != std::string_view::npos && dot <= 2) {
    const std::size_t dot2 = t.find('.', dot + 1);
    if (dot2 != std::string_view::npos && t.size() - dot2 - 1 == 4)
      d = Day(SmallNumber(t.substr(dot2 + 1)), SmallNumber(t.substr(dot + 1, dot2 - dot - 1)),
              SmallNumber(t.substr(0, dot)));
  } else if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0]))) {
    // "D Mon YYYY" or "D-Mon-YYYY"
    const char sep = t.find('-') != std::string_view::npos ? '-' : ' ';
    const std::size_t a = t.find(sep), b = a == std::string_view::npos ? a : t.find(sep, a + 1);
    if (b != std::string_view::npos && t.find(sep, b + 1) == std::string_view::npos && t.size() - b - 1 == 4)
      if (const std::optional<int> m = MonthByName(t.substr(a + 1, b - a - 1)))
        d = Day(SmallNumber(t.substr(b + 1)), m, SmallNumber(t.substr(0, a)));
  } else {
    // "Month D, YYYY"
    const std::size_t space = t.find(' '), comma = t.find(',');
    if (space != std::string_view::npos && comma != std::string_view::npos && comma > space &&
        Trimmed(t.substr(comma + 1)).size() == 4)
      if (const std::optional<int> m = MonthByName(t.substr(0, space)))
        d = Day(SmallNumber(t.substr(comma + 1)), m, SmallNumber(t.substr(space + 1, comma - space - 1)));
  }
  if (!d) rule = "date " + shown + " is not a date of the years 1900 to 9999 written " + kDateForms;
  return d;
}

// The six numbers in drawn order and the bonus: checked, the six sorted.
std::string ReadNumbers(const std::array<std::string, 7>& fields, DrawRecord& out) {
  for (int j = 1; j <= 7; ++j) {
    const std::optional<int> v = SmallNumber(fields[static_cast<std::size_t>(j - 1)]);
    if (!v) return "number " + ShownText(fields[static_cast<std::size_t>(j - 1)]) + " is not a whole number";
    if (*v < 1 || *v > 49) return "number " + std::to_string(*v) + " is outside 1 to 49";
    out[j] = static_cast<std::uint8_t>(*v);
  }
  std::sort(out.bytes.begin(), out.bytes.begin() + 6);
  for (int j = 2; j <= 6; ++j)
    if (out[j] == out[j - 1]) return "number " + std::to_string(out[j]) + " appears twice";
  if (out.Contains(out[7], BonusMode::Excluded))
    return "bonus number " + std::to_string(out[7]) + " is among the regular numbers";
  return {};
}

// Where a layout keeps what a draw needs, by column.
struct Columns {
  int date = -1;
  std::array<int, 6> numbers{-1, -1, -1, -1, -1, -1};
  int bonus = -1;
  int product = -1;        // the official export only
  int drawNumber = -1;     // the official export only
  int sequence = -1;       // the official export only
  std::size_t needed = 0;  // fields a row must have
};

std::optional<Columns> OfficialColumns(const std::vector<std::string>& header) {
  static const std::array<const char*, 11> names = {
      "PRODUCT",        "DRAW NUMBER",    "SEQUENCE NUMBER", "DRAW DATE",      "NUMBER DRAWN 1", "NUMBER DRAWN 2",
      "NUMBER DRAWN 3", "NUMBER DRAWN 4", "NUMBER DRAWN 5",  "NUMBER DRAWN 6", "BONUS NUMBER"};
  if (header.size() < names.size()) return std::nullopt;
  for (std::size_t k = 0; k < names.size(); ++k)
    if (std::string(Trimmed(header[k])) != names[k]) return std::nullopt;
  Columns c;
  c.product = 0;
  c.drawNumber = 1;
  c.sequence = 2;
  c.date = 3;
  for (int k = 0; k < 6; ++k) c.numbers[static_cast<std::size_t>(k)] = 4 + k;
  c.bonus = 10;
  c.needed = names.size();
  return c;
}

std::optional<Columns> GeneralColumns(const std::vector<std::string>& header) {
  Columns c;
  for (std::size_t k = 0; k < header.size(); ++k) {
    const std::string n = ColumnName(header[k]);
    const int col = static_cast<int>(k);
    if (n == "date" || n == "draw date") {
      if (c.date < 0) c.date = col;
      continue;
    }
    if (n == "bonus" || n == "bonus ball" || n == "bonus number") {
      if (c.bonus < 0) c.bonus = col;
      continue;
    }
    for (const char* prefix : {"n", "num", "ball", "number", "number drawn", "ball ", "number ", "number drawn "}) {
      const std::string p = prefix;
      if (n.size() == p.size() + 1 && n.starts_with(p) && n.back() >= '1' && n.back() <= '6') {
        int& slot = c.numbers[static_cast<std::size_t>(n.back() - '1')];
        if (slot < 0) slot = col;
      }
    }
  }
  if (c.date < 0 || c.bonus < 0) return std::nullopt;
  for (int col : c.numbers)
    if (col < 0) return std::nullopt;
  int last = std::max(c.date, c.bonus);
  for (int col : c.numbers) last = std::max(last, col);
  c.needed = static_cast<std::size_t>(last) + 1;
  return c;
}

// The delimiter the header uses most, outside quotes: comma, semicolon or tab.
char DelimiterOf(std::string_view header) {
  int counts[3] = {0, 0, 0};
  bool quoted = false;
  for (char ch : header) {
    if (ch == '"') quoted = !quoted;
    if (quoted) continue;
    if (ch == ',') ++counts[0];
    if (ch == ';') ++counts[1];
    if (ch == '\t') ++counts[2];
  }
  if (counts[1] > counts[0] && counts[1] >= counts[2]) return ';';
  if (counts[2] > counts[0] && counts[2] > counts[1]) return '\t';
  return ',';
}

const char* DelimiterName(char d) { return d == ';' ? "semicolons" : d == '\t' ? "tabs" : "commas"; }

// One row of the official export as read: an extra draw (SEQUENCE NUMBER not 0) is
// only counted; a draw of the game carries its DRAW NUMBER, date and numbers.
struct OfficialRow {
  bool extra = false;
  long drawNumber = 0;
  DayNumber day = 0;
  DrawRecord record;
};

// A plain sound row of the official export read in one pass over its bytes, with no
// field split out and nothing allocated: true, with `row` filled, only for a row the
// full reading below takes with the same values. Anything else (every fault, blanks,
// doubled quotes, other date forms, leading zeros) returns false and goes the full way,
// which names the rule.
bool ReadSoundOfficialRow(std::string_view line, char delimiter, OfficialRow& row) {
  const char* p = line.data();
  const char* const end = p + line.size();
  // A byte below '0' wraps round to a large value, so one comparison tells a digit.
  const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - 48u; };
  bool quoted = false;
  const auto open = [&] {
    quoted = p < end && *p == '"';
    p += quoted;
  };
  // The end of a field: its closing quote, then the delimiter, or the line's end after the last.
  const auto close = [&](bool last) {
    if (quoted && (p == end || *p++ != '"')) return false;
    if (last) return p == end;
    return p < end && *p++ == delimiter;
  };
  // A field of 1 to `most` digits, the first not a zero unless it is the only one.
  const auto number = [&](std::size_t most, unsigned& value, bool last) {
    open();
    const char* const begin = p;
    value = 0;
    for (unsigned d; p < end && (d = digit(*p)) <= 9; ++p) value = value * 10 + d;
    const auto n = static_cast<std::size_t>(p - begin);
    return n >= 1 && n <= most && (n == 1 || *begin != '0') && close(last);
  };
  // A field of an extra draw, which is only counted: digits and dashes, as in a sound one.
  const auto skip = [&](bool last) {
    open();
    while (p < end && (digit(*p) <= 9 || *p == '-')) ++p;
    return close(last);
  };
  unsigned value = 0;
  if (!number(3, value, false) || value != 649) return false;
  if (!number(9, value, false)) return false;
  row.drawNumber = value;
  if (!number(4, value, false)) return false;
  row.extra = value != 0;
  if (row.extra) {
    for (int k = 0; k < 8; ++k)
      if (!skip(k == 7)) return false;
    return true;
  }
  open();
  if (end - p < 10) return false;
  const std::optional<DayNumber> day = ParseIsoDate(std::string_view(p, 10));
  p += 10;
  if (!day || !close(false)) return false;
  row.day = *day;
  // The six in drawn order, kept as a set, which also tells a repeat; the bonus not among them.
  std::uint64_t regular = 0;
  for (int j = 1; j <= 7; ++j) {
    if (!number(2, value, j == 7) || value < 1 || value > 49 || (regular >> value & 1)) return false;
    if (j < 7) regular |= std::uint64_t{1} << value;
    else row.record[7] = static_cast<std::uint8_t>(value);
  }
  for (int j = 1; j <= 6; ++j) {
    row.record[j] = static_cast<std::uint8_t>(__builtin_ctzll(regular));
    regular &= regular - 1;
  }
  return true;
}

// The rule a kept row of the official export breaks when its DRAW NUMBER `number`
// follows `previous` and is not the next: in date order the numbers run on by one, in a
// newest-first file they run back by one.
std::string DrawNumberFault(long previous, long number, bool newestFirst) {
  const long expected = newestFirst ? previous - 1 : previous + 1;
  std::string rule = "draw " + std::to_string(number) + " follows draw " + std::to_string(previous) + "; ";
  if (number == previous) return rule + "draw " + std::to_string(number) + " appears twice";
  const bool skips = newestFirst ? number < expected : number > expected;
  if (!skips)
    return rule + (newestFirst ? "in a file that is newest first the draw numbers fall by one"
                               : "the draw numbers must rise by one");
  const long nearest = expected, farthest = newestFirst ? number + 1 : number - 1;
  if (nearest == farthest) return rule + "draw " + std::to_string(nearest) + " is missing";
  return rule + "draws " + std::to_string(std::min(nearest, farthest)) + " to " +
         std::to_string(std::max(nearest, farthest)) + " are missing";
}

// The rule a draw on `day` breaks after the draw above it fell on `previous`, when it
// is not later (in a newest-first file, not earlier).
std::string RowDateFault(DayNumber previous, DayNumber day, bool newestFirst) {
  if (!newestFirst) return DateOrderFault(previous, day);
  if (day == previous) return "date " + IsoDateText(day) + " repeats the previous row's date";
  return "date " + IsoDateText(day) + " is after the previous row's date " + IsoDateText(previous) +
         " in a newest-first file";
}

// The rows after the header, read one line at a time from `lines`. Every fault is
// found as its row is read, so the first one in the file is the one named.
HistoryImport ReadColumns(HistoryLineReader lines, char delimiter, const Columns& c, bool official,
                          std::string_view fileName, std::size_t textSize) {
  HistoryImport out;
  auto refuse = [&](int line, std::string rule) {
    HistoryImport refused;
    refused.error = HistoryError{std::string(fileName), line, std::move(rule)};
    return refused;
  };
  // Room for every draw the text can hold, a row being at least 16 bytes with its line end.
  const std::size_t room = std::min<std::size_t>(textSize / 16 + 1, static_cast<std::size_t>(kMostDraws));
  out.draws.reserve(room);
  out.days.reserve(room);
  long lastDrawNumber = 0;  // the official export's DRAW NUMBER of the draw kept last
  bool newestFirst = false;
  int lineNo = 1;
  for (std::string_view line; lines.Next(line);) {
    ++lineNo;
    OfficialRow row;
    if (!official || !ReadSoundOfficialRow(line, delimiter, row)) {
      if (Trimmed(line).empty()) {
        if (lines.OnlyBlankLinesLeft()) break;
        return refuse(lineNo, "empty line");
      }
      const std::optional<std::vector<std::string>> f = Fields(line, delimiter);
      if (!f) return refuse(lineNo, "a quoted field is not closed");
      if (f->size() < c.needed)
        return refuse(lineNo,
                      "expected at least " + std::to_string(c.needed) + " fields, found " + std::to_string(f->size()));
      if (official) {
        const std::string& product = (*f)[static_cast<std::size_t>(c.product)];
        if (product != "649") return refuse(lineNo, "PRODUCT is " + ShownText(product) + ", not 649 (Lotto 6/49)");
        const std::optional<int> sequence = SmallNumber((*f)[static_cast<std::size_t>(c.sequence)]);
        if (!sequence)
          return refuse(lineNo, "SEQUENCE NUMBER " + ShownText((*f)[static_cast<std::size_t>(c.sequence)]) +
                                    " is not a whole number");
        // An extra draw of the same date, not a draw of the game's history.
        row.extra = *sequence != 0;
        if (!row.extra) {
          const WholeNumber number =
              ReadWholeNumber(Trimmed((*f)[static_cast<std::size_t>(c.drawNumber)]), 0, kMostDrawNumber);
          if (!number.inRange)
            return refuse(lineNo, "DRAW NUMBER " + ShownText((*f)[static_cast<std::size_t>(c.drawNumber)]) +
                                      (number.whole ? " is out of range" : " is not a whole number"));
          row.drawNumber = number.value;
        }
      }
      if (!row.extra) {
        std::string rule;
        const std::optional<DayNumber> day = ReadDate((*f)[static_cast<std::size_t>(c.date)], rule);
        if (!day) return refuse(lineNo, rule);
        row.day = *day;
        std::array<std::string, 7> numbers;
        for (int k = 0; k < 6; ++k)
          numbers[static_cast<std::size_t>(k)] = (*f)[static_cast<std::size_t>(c.numbers[static_cast<std::size_t>(k)])];
        numbers[6] = (*f)[static_cast<std::size_t>(c.bonus)];
        if (std::string fault = ReadNumbers(numbers, row.record); !fault.empty()) return refuse(lineNo, fault);
      }
    }
    if (row.extra) {
      ++out.skipped;
      continue;
    }
    if (out.draws.size() >= static_cast<std::size_t>(kMostDraws))
      return refuse(lineNo, "more than " + std::to_string(kMostDraws) + " draws");
    // Newest first when the second draw is older than the first: then every draw is
    // older than the one above it, and the history is turned round into date order.
    if (out.days.size() == 1) newestFirst = row.day < out.days[0];
    if (!out.days.empty()) {
      if (official && row.drawNumber != lastDrawNumber + (newestFirst ? -1 : 1))
        return refuse(lineNo, DrawNumberFault(lastDrawNumber, row.drawNumber, newestFirst));
      if (newestFirst ? row.day >= out.days.back() : row.day <= out.days.back())
        return refuse(lineNo, RowDateFault(out.days.back(), row.day, newestFirst));
    }
    out.draws.push_back(row.record);
    out.days.push_back(row.day);
    lastDrawNumber = row.drawNumber;
  }

  if (newestFirst) {
    std::reverse(out.draws.begin(), out.draws.end());
    std::reverse(out.days.begin(), out.days.end());
  }
  if (out.draws.size() < static_cast<std::size_t>(kMinimumDraws))
    return refuse(0,
                  std::to_string(out.draws.size()) + " draws, at least " + std::to_string(kMinimumDraws) + " needed");
  if (official) {
    out.layout = std::string("official lottery export (PRODUCT 649)") + (newestFirst ? ", newest first" : "");
    if (out.skipped > 0)
      out.skippedWhy = out.skipped == 1 ? "extra draw (SEQUENCE NUMBER not 0)" : "extra draws (SEQUENCE NUMBER not 0)";
  } else {
    out.layout = std::string("date, six numbers and bonus by column name, separated by ") + DelimiterName(delimiter) +
                 (newestFirst ? ", newest first" : "");
  }
  return out;
}

}  // namespace

HistoryImport ReadAnyHistory(std::string_view text, std::string_view fileName) {
  HistoryImport out;
  const auto refuse = [&](int line, std::string rule) {
    out.error = HistoryError{std::string(fileName), line, std::move(rule)};
    return out;
  };
  if (text.size() > kMaximumHistoryBytes) return refuse(0, "file too large for a draw history");
  std::string_view body = text;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  HistoryLineReader lines(body);
  std::string_view first;
  lines.Next(first);
  if (Trimmed(first).empty() && lines.OnlyBlankLinesLeft()) return refuse(0, "file is empty");

  const std::string_view header = Trimmed(first);
  if (header.starts_with("draw,")) {
    HistoryParse own = ParseHistoryCsv(text, fileName);
    if (!own.ok()) return refuse(own.error->line, own.error->rule);
    out.layout =
        own.dated ? "Tidewell's own, with dates" : "Tidewell's own, without dates (dated by the calendar rule)";
    out.draws = std::move(own.draws);
    out.days = std::move(own.days);
    return out;
  }
  const char delimiter = DelimiterOf(header);
  const std::optional<std::vector<std::string>> names = Fields(header, delimiter);
  if (names) {
    if (const std::optional<Columns> c = OfficialColumns(*names))
      return ReadColumns(lines, delimiter, *c, true, fileName, body.size());
    if (const std::optional<Columns> c = GeneralColumns(*names))
      return ReadColumns(lines, delimiter, *c, false, fileName, body.size());
  }
  return refuse(1,
                "the header names no layout Tidewell reads: it needs Tidewell's own header (draw,date,n1,...), the "
                "official lottery export's, or a date column, six number columns and a bonus column");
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

std::optional<DayNumber> ReadHistoryDate(std::string_view text, std::string& why) { return ReadDate(text, why); }

}  // namespace tw

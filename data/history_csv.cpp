#include "data/history_csv.h"

#include "data/text_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tw {
namespace {

constexpr std::string_view kHeader = "draw,date,n1,n2,n3,n4,n5,n6,bonus";
constexpr std::string_view kUndatedHeader = "draw,n1,n2,n3,n4,n5,n6,bonus";
// TotalDraws is a 16-bit signed count.
constexpr int kMaximumDraws = std::numeric_limits<std::int16_t>::max();

// A field's value; nullopt unless it is 1 to 9 decimal digits.
std::optional<long> WholeNumber(std::string_view f) {
  if (f.empty() || f.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : f) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool AllDigits(std::string_view f) {
  for (char c : f)
    if (c < '0' || c > '9') return false;
  return true;
}

// The fields of one line: the first kMaxFields kept, all of them counted, so that a
// line of a million commas costs no more than a line of nine.
struct Fields {
  static constexpr std::size_t kMaxFields = 10;
  std::string_view at[kMaxFields];
  std::size_t count = 0;
  std::size_t kept() const { return std::min(count, kMaxFields); }
};

Fields SplitFields(std::string_view line) {
  Fields f;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (f.count < Fields::kMaxFields)
      f.at[f.count] = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    ++f.count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return f;
}

// Checks one draw line; on success fills `out` and, in a dated file, `day`.
// Returns the broken rule, or empty.
std::string CheckDrawLine(std::string_view line, long expectedDraw, bool dated, DrawRecord& out, DayNumber& day) {
  if (line.empty()) return "empty line";
  Fields f = SplitFields(line);
  if (dated && f.count != 9)
    return "expected 9 fields (draw, date, six numbers, bonus), found " + std::to_string(f.count);
  if (!dated && f.count != 8) return "expected 8 fields (draw, six numbers, bonus), found " + std::to_string(f.count);
  std::vector<std::string_view> fields(f.at, f.at + f.kept());
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].empty()) return "field " + std::to_string(i + 1) + " is empty";
  if (dated) {
    const std::optional<DayNumber> d = ParseIsoDate(fields[1]);
    if (!d) return "date " + ShownText(fields[1]) + " is not a date of the years 1900 to 9999 written YYYY-MM-DD";
    day = *d;
    fields.erase(fields.begin() + 1);
  }
  for (std::string_view field : fields)
    if (!AllDigits(field)) return "field \"" + ShownText(field) + "\" is not a whole number";
  // Leading zeros are allowed, but not past nine digits: say so rather than call it out of range.
  for (std::string_view field : fields)
    if (field.size() > 9) return "field " + ShownText(field) + " is longer than 9 digits";

  const std::optional<long> draw = WholeNumber(fields[0]);
  if (!draw || *draw != expectedDraw)
    return "draw number " + (draw ? std::to_string(*draw) + " " : std::string()) + "out of sequence, expected " +
           std::to_string(expectedDraw);

  for (int j = 1; j <= 7; ++j) {
    const std::optional<long> v = WholeNumber(fields[static_cast<std::size_t>(j)]);
    if (!v || *v < 1 || *v > 49)
      return "number " + std::string(fields[static_cast<std::size_t>(j)]) + " is outside 1 to 49";
    out[j] = static_cast<std::uint8_t>(*v);
  }
  for (int j = 1; j <= 6; ++j)
    for (int k = 1; k < j; ++k)
      if (out[j] == out[k]) return "number " + std::to_string(out[j]) + " appears twice";
  for (int j = 2; j <= 6; ++j)
    if (out[j] < out[j - 1])
      return "regular numbers not in ascending order: " + std::to_string(out[j - 1]) + " before " +
             std::to_string(out[j]);
  if (out.Contains(out[7], BonusMode::Excluded))
    return "bonus number " + std::to_string(out[7]) + " is among the regular numbers";
  return {};
}

// A sound draw line read in one pass over its bytes, with no allocation: true, with
// `out` and `day` filled, only for a line CheckDrawLine accepts with the same values.
// Anything else (every fault, and oddities such as a field of ten digits) returns
// false and is left to CheckDrawLine, which names the rule.
bool ReadSoundDrawLine(std::string_view line, long expectedDraw, bool dated, DrawRecord& out, DayNumber& day) {
  const char* p = line.data();
  const char* const end = p + line.size();
  // A byte below '0' wraps round to a large value, so one comparison tells a digit.
  const auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - 48u; };
  unsigned draw = 0;
  for (unsigned d; p < end && p - line.data() < 9 && (d = digit(*p)) <= 9; ++p) draw = draw * 10 + d;
  if (p == line.data() || p == end || *p++ != ',' || draw != static_cast<unsigned long>(expectedDraw)) return false;
  if (dated) {
    if (end - p < 11 || p[10] != ',') return false;
    const std::optional<DayNumber> d = ParseIsoDate(std::string_view(p, 10));
    if (!d) return false;
    day = *d;
    p += 11;
  }
  // Each number one or two digits (leading zeros go the long way), the six rising,
  // which keeps them distinct, and the bonus not among them.
  std::uint64_t regular = 0;
  unsigned below = 0;
  for (int j = 1; j <= 7; ++j) {
    if (p == end) return false;
    unsigned value = digit(*p++);
    if (value > 9) return false;
    if (p < end && digit(*p) <= 9) value = value * 10 + digit(*p++);
    if (j < 7 ? p == end || *p++ != ',' : p != end) return false;
    if (value < 1 || value > 49) return false;
    if (j < 7) {
      if (value <= below) return false;
      below = value;
      regular |= std::uint64_t{1} << value;
    } else if (regular >> value & 1) {
      return false;
    }
    out[j] = static_cast<std::uint8_t>(value);
  }
  return true;
}

}  // namespace

std::string DateOrderFault(DayNumber previous, DayNumber day) {
  if (day == previous) return "date " + IsoDateText(day) + " repeats the previous draw's date";
  if (day < previous)
    return "date " + IsoDateText(day) + " is before the previous draw's date " + IsoDateText(previous);
  return {};
}

std::string HistoryError::Message() const {
  if (line == 0) return file + ": " + rule;
  return file + ", line " + std::to_string(line) + ": " + rule;
}

HistoryParse ParseHistoryCsv(std::string_view text, std::string_view fileName) {
  HistoryParse result;
  auto refuse = [&](int line, std::string rule) {
    result.draws.clear();
    result.days.clear();
    result.error = HistoryError{std::string(fileName), line, std::move(rule)};
    return result;
  };

  if (text.size() > kMaximumHistoryBytes) return refuse(0, "file too large for a draw history");
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors on some systems add a BOM
  if (text.empty()) return refuse(0, "file is empty");

  // Line by line: the memory used stays that of the draws, whatever the text holds.
  HistoryLineReader lines(text);
  std::string_view header;
  lines.Next(header);
  if (header.empty() && lines.OnlyBlankLinesLeft()) return refuse(0, "file is empty");
  const bool dated = header == kHeader;
  if (!dated && header != kUndatedHeader)
    return refuse(1, "first line must be the header " + std::string(kHeader) + ", not \"" + ShownText(header) + "\"");
  result.dated = dated;

  // Room for every draw the text can hold, a draw line being at least 16 bytes with its
  // line end: found without counting the lines, which costs as much as reading them.
  const std::size_t room = std::min<std::size_t>(text.size() / 16 + 1, kMaximumDraws);
  result.draws.reserve(room);
  result.days.reserve(room);
  int drawLines = 0;
  for (std::string_view line; lines.Next(line);) {
    if (line.empty() && lines.OnlyBlankLinesLeft()) break;
    const int i = ++drawLines;
    // Only a file whose first 32767 draws are sound is refused for holding more.
    if (i > kMaximumDraws) return refuse(i + 1, "more than " + std::to_string(kMaximumDraws) + " draws");
    DrawRecord r;
    DayNumber day = CalendarRuleDay(i - 1);
    if (!ReadSoundDrawLine(line, i, dated, r, day) || (!result.days.empty() && day <= result.days.back())) {
      std::string rule = CheckDrawLine(line, i, dated, r, day);
      if (rule.empty() && !result.days.empty()) rule = DateOrderFault(result.days.back(), day);
      if (!rule.empty()) return refuse(i + 1, std::move(rule));
    }
    result.draws.push_back(r);
    result.days.push_back(day);
  }
  if (drawLines < kMinimumDraws)
    return refuse(0, std::to_string(drawLines) + " draws, at least " + std::to_string(kMinimumDraws) + " needed");
  return result;
}

std::string WriteHistoryCsv(const DrawStore& store) { return WriteHistoryCsv(store.DrawHistory(), store.DrawDays()); }

std::string WriteHistoryCsv(const std::vector<DrawRecord>& draws) { return WriteHistoryCsv(draws, {}); }

std::string WriteHistoryCsv(const std::vector<DrawRecord>& draws, const std::vector<DayNumber>& days) {
  std::string out;
  out.reserve(48 * (draws.size() + 1));
  out.append(kHeader).push_back('\n');
  char digits[24];
  const auto append = [&](std::size_t v) { out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr); };
  for (std::size_t i = 0; i < draws.size(); ++i) {
    append(i + 1);
    out.push_back(',');
    out += IsoDateText(i < days.size() ? days[i] : CalendarRuleDay(static_cast<int>(i)));
    for (int j = 1; j <= 7; ++j) {
      out.push_back(',');
      append(draws[i][j]);
    }
    out.push_back('\n');
  }
  return out;
}

DrawStore EmbeddedStore() {
  static const DrawStore store = [] {
    HistoryParse p = ParseHistoryCsv(EmbeddedDrawsCsv(), "data/draws.csv");
    if (!p.ok()) {
      // Built-in data are checked by the tests; reaching this is a broken build.
      std::fprintf(stderr, "Tidewell: the embedded draw history is invalid: %s\n", p.error->Message().c_str());
      std::abort();
    }
    return DrawStore(std::move(p.draws), std::move(p.days));
  }();
  return store;
}

bool IsBuiltInHistory(const DrawStore& store) {
  static const DrawStore builtIn = EmbeddedStore();
  return store.DrawHistory() == builtIn.DrawHistory() && store.DrawDays() == builtIn.DrawDays();
}

std::string HistoryInUseText(const DrawStore& store) {
  if (IsBuiltInHistory(store)) return "Built-in sample draws, not an official record";
  const int total = store.TotalDraws();
  // Draws entered or corrected on top of the built-in ones: a span would hide that most
  // of it is samples, so the line counts both.
  static const DrawStore builtIn = EmbeddedStore();
  const std::vector<DayNumber>& days = store.DrawDays();
  const std::vector<DayNumber>& builtInDays = builtIn.DrawDays();
  if (days.size() >= builtInDays.size() && std::equal(builtInDays.begin(), builtInDays.end(), days.begin())) {
    int samples = 0;
    for (std::size_t i = 0; i < builtInDays.size(); ++i) samples += store.DrawHistory()[i] == builtIn.DrawHistory()[i];
    if (samples > 0)
      return std::to_string(samples) + " built-in sample draws and " + std::to_string(total - samples) + " of your own";
  }
  return std::to_string(total) + " draws, " + MonthDayYearText(store.DateOfDraw(0)) + " to " +
         MonthDayYearText(store.DateOfDraw(total - 1));
}

}  // namespace tw

/*
 * Converts between draw indexes, day numbers, calendar fields and text. DayNumberOf and
 * CivilFromDays are inverse arithmetic on days from 1970-01-01, and the ISO and weekday functions
 * rest on them. DrawDateOf walks through four-year cycles instead and turns to that arithmetic
 * outside their range. The month grid is laid out from the weekday of the month's first day.
 * Functions that look a month up in the tables do so unchecked, so their callers must pass 1 to
 * 12.
 */
#include "data/calendar.h"
#include "data/text_format.h"

#include <cstdint>
#include <cstdio>

namespace tw {

const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<const char*, 13> MonthNames = {"",        "January",  "February", "March",  "April",
                                                "May",     "June",     "July",     "August", "September",
                                                "October", "November", "December"};
const std::array<int, 13> MonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

// Last draw index whose date the four-year cycle gives right: Saturday February 27, 2100.
constexpr int kLastCycleIndex = 11279;

int MonthLength(int month, int year) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return MonthLengths[static_cast<std::size_t>(month)];
}

// Gregorian date of a day count from 1970-01-01 (Howard Hinnant's civil_from_days).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  // Moves the zero point to March 1 of year 0. With years starting in March the leap day comes
  // last and shifts no other month.
  z += 719468;
  // Division truncates toward zero, so negative counts are lowered first to land in the 400-year
  // era before: -1 gives era -1, not 0.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March as 0. Day 8063 gives era 4, year 391 of it and day 334 of that
  // year, so mp is 10: January 29, 1992.
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Day One, January 29, 1992, counted from 1970-01-01.
constexpr std::int64_t kDayOneDays = 8063;

std::string FourDigitYear(int year) {
  std::string s = std::to_string(year);
  if (s.size() < 4 && year >= 0) s.insert(0, 4 - s.size(), '0');
  return s;
}

}  // namespace

DayNumber CalendarRuleDay(int drawIndex) {
  const std::int64_t i = drawIndex;
  // Rounds down for negative indexes too, so the remainder stays 0 for a Wednesday or 1 for a
  // Saturday. Index -1 gives pair -1 and remainder 1: day 8059, Saturday January 25, 1992.
  const std::int64_t pairs = i >= 0 ? i / 2 : (i - 1) / 2;
  return static_cast<DayNumber>(kDayOneDays + 7 * pairs + 3 * (i - 2 * pairs));
}

DayNumber DayNumberOf(int year, int month, int day) {
  // Howard Hinnant's days_from_civil.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the year counted from March 1 as 0; January and February belong to the year before.
  // January 29, 1992 gives 306 + 28 = 334.
  const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<DayNumber>(era * 146097 + doe - 719468);
}

DrawDate DateOfDay(DayNumber day) {
  DrawDate r;
  CivilFromDays(day, r.year, r.month, r.day);
  // 1970-01-01 was a Thursday.
  const int weekday = static_cast<int>(((static_cast<std::int64_t>(day) + 4) % 7 + 7) % 7);
  // The second remainder keeps the index within 0..6 before 1970: day -5 gives -1, then 6, a
  // Saturday.
  r.weekday = DayNames[static_cast<std::size_t>(weekday)];
  return r;
}

bool IsRealDate(int year, int month, int day) {
  // The month is tested before MonthLength runs, because that function uses it as a table index.
  return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(month, year);
}

std::optional<DayNumber> ParseIsoDate(std::string_view t) {
  // The length is tested first; the fixed positions read after it rely on exactly ten characters.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  // Every digit place at once, a start reading up to 32767 of these: a byte below '0'
  // wraps round to a large value, so one comparison tells a digit.
  const auto digit = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(t[k])) - 48u; };
  const unsigned y0 = digit(0), y1 = digit(1), y2 = digit(2), y3 = digit(3);
  const unsigned m0 = digit(5), m1 = digit(6), d0 = digit(8), d1 = digit(9);
  if ((y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (m0 > 9) | (m1 > 9) | (d0 > 9) | (d1 > 9)) return std::nullopt;
  const int year = static_cast<int>(y0 * 1000 + y1 * 100 + y2 * 10 + y3);
  const int month = static_cast<int>(m0 * 10 + m1);
  const int day = static_cast<int>(d0 * 10 + d1);
  // Turns away text of the right form that names no day, such as "2023-02-29".
  if (!IsRealDate(year, month, day)) return std::nullopt;
  return DayNumberOf(year, month, day);
}

std::string IsoDateText(DayNumber day) {
  int year = 0, month = 0, d = 0;
  CivilFromDays(day, year, month, d);
  if (year >= 0 && year <= 9999) {
    // Written digit by digit: a history of 32,767 draws writes as many dates.
    std::string text = "0000-00-00";
    // Fills the year from its last digit to its first, leaving zeros in front of a short year.
    for (int k = 3, y = year; k >= 0; --k, y /= 10) text[static_cast<std::size_t>(k)] = static_cast<char>('0' + y % 10);
    text[5] = static_cast<char>('0' + month / 10);
    text[6] = static_cast<char>('0' + month % 10);
    text[8] = static_cast<char>('0' + d / 10);
    text[9] = static_cast<char>('0' + d % 10);
    return text;
  }
  // Room for any int the compiler can imagine in each field, so it sees no truncation.
  char buffer[36];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, d);
  return buffer;
}

DrawDate DrawDateOf(int drawIndex) {
  DrawDate r;
  // Beyond the cycle's range the Gregorian calendar itself decides.
  if (drawIndex < 0 || drawIndex > kLastCycleIndex) return DateOfDay(CalendarRuleDay(drawIndex));

  // Counts days with January 1, 1992 as day 1. Index 9 gives 28 + 29 + 3 = 60, which the month
  // loop below turns into February 29.
  int d = 7 * (drawIndex / 2) + 29;
  if (drawIndex % 2 == 0) {
    r.weekday = "Wednesday";
  } else {
    d += 3;
    r.weekday = "Saturday";
  }
  int year = 1992;
  // Eight years with two leap days have 2922 days. The comparison is strict because day 2922
  // itself is still December 31 of the last year.
  while (d > 2922) {
    d -= 2922;
    year += 8;
  }
  while (d > 1461) {
    d -= 1461;
    year += 4;
  }
  int month = 1;
  while (true) {
    // Every fourth year counts as a leap year here, which holds from 1992 until February 2100; the
    // index limit above keeps later draws out.
    const int february = (year - 1984) % 4 == 0 ? 29 : 28;
    const int length = month == 2 ? february : MonthLengths[static_cast<std::size_t>(month)];
    if (d <= length) break;
    d -= length;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  r.day = d;
  r.month = month;
  r.year = year;
  return r;
}

bool IsLeapYear(int year) {
  // The full Gregorian rule; 2000 is the one century year in the program's range that is a leap year.
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int FirstWeekdayOfMonth(int month, int year) {
  int m = month, y = year;
  // January and February count as months 13 and 14 of the year before, so a leap day falls at the
  // end of the counted year.
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  const int a = (259 * (m - 2)) / 100;
  const int b = y + y / 4;
  // Century correction: 0 up to 2000, then one more each century year except every 400th.
  const int c = y / 100 - y / 400 - 15;
  // For January 1992, a is 28, b is 2488 and c is 0; 2516 leaves 3 after division by 7, so the
  // result is 4, a Wednesday.
  return (((a + b - c) % 7) + 7) % 7 + 1;
}

std::optional<int> MonthGridDay(int row, int column, int month, int year) {
  if (row < 1 || row > 6 || column < 1 || column > 7 || month < 1 || month > 12) return std::nullopt;
  const int w = FirstWeekdayOfMonth(month, year);
  // The first of the month lands in column w of row 1. With w = 4, column 4 gives 1 and column 1
  // gives -2, a blank cell.
  const int n = 7 * (row - 1) + column - (w - 1);
  if (n < 1 || n > MonthLength(month, year)) return std::nullopt;
  return n;
}

std::string MonthGridCellText(int row, int column, int month, int year) {
  const std::optional<int> day = MonthGridDay(row, column, month, year);
  return day ? RightAligned(*day, 2) : std::string("  ");
}

std::string LongDateText(const DrawDate& d) {
  return d.weekday + " " + MonthNames[static_cast<std::size_t>(d.month)] + " " + RightAligned(d.day, 2) + ", " +
         FourDigitYear(d.year);
}

std::string WideLongDateText(const DrawDate& d) {
  return d.weekday + "  " + MonthNames[static_cast<std::size_t>(d.month)] + " " + RightAligned(d.day, 2) + ", " +
         FourDigitYear(d.year);
}

std::string DrawSpanText(int drawIndex) { return DrawSpanText(DrawDateOf(drawIndex), drawIndex); }

std::string DrawSpanText(const DrawDate& d, int drawIndex) {
  std::string s = LongDateText(d);
  // The padding makes the draw counts line up; "Wednesday January 29, 1992" has 26 characters and
  // gets three blanks.
  if (s.size() < 29) s.append(29 - s.size(), ' ');
  s += " (" + std::to_string(drawIndex + 1) + (drawIndex == 0 ? " Draw)" : " Draws)");
  return s;
}

std::string MonthDayYearText(const DrawDate& d) {
  return std::string(MonthNames[static_cast<std::size_t>(d.month)]) + " " + std::to_string(d.day) + ", " +
         FourDigitYear(d.year);
}

// Each turn adds a blank on both sides, so the result can be one longer than minLength: "May
// 1992" has 9 characters and grows to 31 for a minimum of 30. Longer text is returned uncut.
std::string CentredText(std::string s, int minLength) {
  while (static_cast<int>(s.size()) < minLength) s = " " + s + " ";
  return s;
}

std::string MonthHeadingText(int month, int year) {
  return CentredText(std::string(MonthNames[static_cast<std::size_t>(month)]) + "  " + FourDigitYear(year), 30);
}

}  // namespace tw

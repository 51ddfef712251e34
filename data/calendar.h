#pragma once
// Dates of draws. A history carries each draw's own date; the built-in one, and a
// saved history without dates, follow the calendar rule: two draws a week, Wednesday
// and Saturday, from Day One, Wednesday January 29, 1992 (draw index 0). Pure functions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A day of the Gregorian calendar as a count of days from 1970-01-01.
using DayNumber = std::int32_t;

struct DrawDate {
  std::string weekday;  // "Sunday" .. "Saturday"; "Wednesday" or "Saturday" by the calendar rule
  int day = 0;          // 1..31
  int month = 0;        // 1..12
  int year = 0;
  bool operator==(const DrawDate&) const = default;
};

extern const std::array<const char*, 7> DayNames;     // [0] "Sunday" .. [6] "Saturday"
extern const std::array<const char*, 13> MonthNames;  // [1] "January" .. [12]; [0] ""
extern const std::array<int, 13> MonthLengths;        // [1..12]; February as 28

// The calendar rule's date of a draw.
DrawDate DrawDateOf(int drawIndex);
DayNumber CalendarRuleDay(int drawIndex);

DayNumber DayNumberOf(int year, int month, int day);  // no check of the fields
DrawDate DateOfDay(DayNumber day);
// Year, month and day name a real date of the years 1900 to 9999.
bool IsRealDate(int year, int month, int day);
// "YYYY-MM-DD"; nullopt unless exactly that form and a real date.
std::optional<DayNumber> ParseIsoDate(std::string_view text);
std::string IsoDateText(DayNumber day);
bool IsLeapYear(int year);
int FirstWeekdayOfMonth(int month, int year);  // 1 = Sunday .. 7 = Saturday
// Day shown in row 1..6, column 1..7 (Sunday first) of the month grid; nullopt for a blank cell.
std::optional<int> MonthGridDay(int row, int column, int month, int year);
// The two characters of a grid cell: the day right-aligned in 2, or two blanks.
std::string MonthGridCellText(int row, int column, int month, int year);

std::string LongDateText(const DrawDate& d);      // "Wednesday January 29, 1992"
std::string WideLongDateText(const DrawDate& d);  // two blanks after the weekday
std::string DrawSpanText(int drawIndex);          // date padded to 29, " (513 Draws)"
std::string DrawSpanText(const DrawDate& d, int drawIndex);
std::string MonthDayYearText(const DrawDate& d);  // "January 29, 1992", "June 5, 1982"
std::string CentredText(std::string s, int minLength);
std::string MonthHeadingText(int month, int year);  // centred to 30

}  // namespace tw

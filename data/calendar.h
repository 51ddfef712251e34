#pragma once
// Dates of draws: two draws a week, Wednesday and Saturday, from Day One,
// Wednesday January 29, 1992 (draw index 0). Pure functions.
#include <array>
#include <optional>
#include <string>

namespace tw {

struct DrawDate {
  std::string weekday;  // "Wednesday" or "Saturday"
  int day = 0;          // 1..31
  int month = 0;        // 1..12
  int year = 0;
  bool operator==(const DrawDate&) const = default;
};

extern const std::array<const char*, 7> DayNames;     // [0] "Sunday" .. [6] "Saturday"
extern const std::array<const char*, 13> MonthNames;  // [1] "January" .. [12]; [0] ""
extern const std::array<int, 13> MonthLengths;        // [1..12]; February as 28

DrawDate DrawDateOf(int drawIndex);
bool IsLeapYear(int year);
int FirstWeekdayOfMonth(int month, int year);  // 1 = Sunday .. 7 = Saturday
// Day shown in row 1..6, column 1..7 (Sunday first) of the month grid; nullopt for a blank cell.
std::optional<int> MonthGridDay(int row, int column, int month, int year);
// The two characters of a grid cell: the day right-aligned in 2, or two blanks.
std::string MonthGridCellText(int row, int column, int month, int year);

std::string LongDateText(const DrawDate& d);      // "Wednesday January 29, 1992"
std::string WideLongDateText(const DrawDate& d);  // two blanks after the weekday
std::string DrawSpanText(int drawIndex);          // date padded to 29, " (513 Draws)"
std::string CentredText(std::string s, int minLength);
std::string MonthHeadingText(int month, int year);  // centred to 30

}  // namespace tw

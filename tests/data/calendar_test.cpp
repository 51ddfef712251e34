/*
 * Checks the calendar along independent routes: fixed tables of dates, a day-by-day walk from the
 * first draw, and Qt's own calendar. Draw indexes count from 0 at Wednesday 29 January 1992, while
 * day numbers count from 0 at 1 January 1970; the tests tie the two scales together through the
 * dates they give. The rest holds printed texts, month grids and name tables to the exact space,
 * since padding is part of the result.
 */
#include "data/calendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstring>

namespace tw {
namespace {

// Two draws make a week, so an even index is a Wednesday index / 2 weeks after the first draw and
// an odd one the Saturday three days later. Index 96 is 48 weeks, or 336 days, after 29 January
// 1992: 30 December 1992.
TEST(Calendar, DatesOfDraws) {
  struct Case {
    int index;
    DrawDate date;
  } cases[] = {
      {0, {"Wednesday", 29, 1, 1992}},
      {1, {"Saturday", 1, 2, 1992}},
      {9, {"Saturday", 29, 2, 1992}},  // the first year's leap day is a draw day
      {96, {"Wednesday", 30, 12, 1992}},
      {97, {"Saturday", 2, 1, 1993}},
      {201, {"Saturday", 1, 1, 1994}},
      {305, {"Saturday", 31, 12, 1994}},
      {512, {"Wednesday", 25, 12, 1996}},
      {513, {"Saturday", 28, 12, 1996}},
      {514, {"Wednesday", 1, 1, 1997}},
      {11279, {"Saturday", 27, 2, 2100}},
      // 2100 is no leap year: past the four-year cycle's range
      {11280, {"Wednesday", 3, 3, 2100}},
      {20001, {"Saturday", 27, 9, 2183}},
      {32767, {"Saturday", 27, 1, 2306}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawDateOf(c.index), c.date) << "draw index " << c.index;
}

// Walks the calendar day by day from Day One and checks every draw date on the way,
// and that each date's weekday agrees with the month grid's first weekday.
TEST(Calendar, EveryDrawDateFollowsTheCalendar) {
  int day = 29, month = 1, year = 1992;
  auto advance = [&](int days) {
    while (days-- > 0) {
      const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
      const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      // The day is raised before it is compared, so 31 January becomes 32, exceeds 31 and turns
      // into 1 February.
      if (++day > lengths[month - 1]) {
        day = 1;
        if (++month > 12) {
          month = 1;
          ++year;
        }
      }
    }
  };
  // A store holds at most 32767 draws, so index 32767 is the day of the draw after a full history.
  for (int i = 0; i <= 32767; ++i) {
    const DrawDate d = DrawDateOf(i);
    ASSERT_EQ(d, (DrawDate{i % 2 == 0 ? "Wednesday" : "Saturday", day, month, year})) << "draw index " << i;
    // FirstWeekdayOfMonth counts from 1 for Sunday but DayNames from 0, hence the first minus 1.
    // For 29 January 1992 it is (4 - 1 + 29 - 1) % 7 = 3, Wednesday.
    const int weekday = (FirstWeekdayOfMonth(month, year) - 1 + day - 1) % 7;
    ASSERT_EQ(DayNames[weekday], d.weekday) << "draw index " << i;
    advance(i % 2 == 0 ? 3 : 4);
  }
}

// A draw's own day: every day from 1900 to 2400 against Qt's calendar.
TEST(Calendar, DaysAndDatesAgreeWithTheGregorianCalendar) {
  const QDate epoch(1970, 1, 1);
  const char* const names[] = {"", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // The span takes in 1900 and 2100, which are no leap years, and 2000 and 2400, which are; days
  // before 1970 have negative numbers. ASSERT stops at the first wrong day, as some 183,000 are
  // compared.
  for (QDate q(1900, 1, 1); q.year() <= 2400; q = q.addDays(1)) {
    const DayNumber day = static_cast<DayNumber>(epoch.daysTo(q));
    ASSERT_EQ(DayNumberOf(q.year(), q.month(), q.day()), day) << q.toString(Qt::ISODate).toStdString();
    ASSERT_EQ(DateOfDay(day), (DrawDate{names[q.dayOfWeek()], q.day(), q.month(), q.year()}))
        << q.toString(Qt::ISODate).toStdString();
    ASSERT_EQ(IsoDateText(day), q.toString(Qt::ISODate).toStdString());
    ASSERT_EQ(ParseIsoDate(q.toString(Qt::ISODate).toStdString()), std::optional<DayNumber>(day));
  }
}

// Dates outside the years of the comparison above keep their ISO form: four digits of year
// padded with zeros, more where the year needs them.
TEST(Calendar, IsoDatesOfTheFarthestYears) {
  const struct {
    int year, month, day;
    const char* text;
  } cases[] = {{1, 1, 1, "0001-01-01"},
               {999, 12, 31, "0999-12-31"},
               {1582, 10, 15, "1582-10-15"},
               {9999, 12, 31, "9999-12-31"},
               {10000, 1, 1, "10000-01-01"}};
  for (const auto& c : cases) EXPECT_EQ(IsoDateText(DayNumberOf(c.year, c.month, c.day)), c.text) << c.text;
}

// The calendar rule written as days gives the same dates as its four-year cycle.
TEST(Calendar, CalendarRuleDaysAreTheRulesDates) {
  for (int i = 0; i <= 32767; ++i) ASSERT_EQ(DateOfDay(CalendarRuleDay(i)), DrawDateOf(i)) << "draw index " << i;
}

TEST(Calendar, IsoDatesOnlyInTheirOneForm) {
  // Some of these have the right shape but name no day, such as 1900-02-29, in a year divisible by
  // 100 and not by 400. 1899-12-31 is a real day and still refused, while 1900-01-01 is read in
  // the comparison with Qt.
  for (const char* bad :
       {"", "2001-1-01", "2001-01-1", "01-01-2001", "2001/01/01", "2001-01-01 ", " 2001-01-01", "2001-02-29",
        "1900-02-29", "2001-00-10", "2001-13-10", "2001-04-31", "2001-01-00", "1899-12-31", "+001-01-01", "2001-0a-01"})
    EXPECT_EQ(ParseIsoDate(bad), std::nullopt) << '"' << bad << '"';
  // 1 January 2000 is day 30 × 365 + 7 leap days = 10957, and 29 February comes 59 days later:
  // 11016.
  EXPECT_EQ(ParseIsoDate("2000-02-29"), std::optional<DayNumber>(11016));
  EXPECT_EQ(ParseIsoDate("9999-12-31"), std::optional<DayNumber>(2932896));
}

TEST(Calendar, DateTextsOfAnyDay) {
  EXPECT_EQ(LongDateText(DateOfDay(DayNumberOf(1982, 6, 12))), "Saturday June 12, 1982");
  EXPECT_EQ(LongDateText(DateOfDay(DayNumberOf(2020, 9, 6))), "Sunday September  6, 2020");
  // The index counts from 0 and the text from 1, so 3827 prints 3828; the date is filled out to 30
  // characters before the count.
  EXPECT_EQ(DrawSpanText(DateOfDay(DayNumberOf(2020, 9, 26)), 3827), "Saturday September 26, 2020   (3828 Draws)");
  EXPECT_EQ(MonthDayYearText(DateOfDay(DayNumberOf(1982, 6, 5))), "June 5, 1982");
  EXPECT_EQ(MonthDayYearText(DrawDateOf(0)), "January 29, 1992");
}

TEST(Calendar, LeapYears) {
  struct Case {
    int year;
    bool leap;
  } cases[] = {{1992, true}, {1993, false}, {1996, true}, {2000, true}, {1900, false}, {2100, false}, {2400, true}};
  for (const Case& c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Calendar, FirstWeekdayOfMonth) {
  struct Case {
    int month, year, weekday;  // 1 = Sunday
  } cases[] = {{1, 1992, 4}, {2, 1992, 7}, {8, 1992, 7},  {12, 1996, 1}, {1, 1997, 4}, {1, 2000, 7},
               {3, 2000, 4}, {3, 2100, 2}, {12, 2399, 4}, {3, 1900, 5},  {3, 2400, 4}};
  for (const Case& c : cases) EXPECT_EQ(FirstWeekdayOfMonth(c.month, c.year), c.weekday) << c.month << "/" << c.year;
}

TEST(Calendar, MonthGrids) {
  // Joins a row's seven two-character cells, so a row is 14 characters wide and blank cells keep
  // their spaces.
  auto grid = [](int month, int year) {
    std::array<std::string, 6> rows;
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 7; ++c) rows[r - 1] += MonthGridCellText(r, c, month, year);
    return rows;
  };
  struct Case {
    int month, year;
    std::array<std::string, 6> rows;
  } cases[] = {
      {2,
       1992,
       {"             1", " 2 3 4 5 6 7 8", " 9101112131415", "16171819202122", "23242526272829", "              "}},
      // 31 days from a Saturday: the only month that needs row 6 past column 1
      {8,
       1992,
       {"             1", " 2 3 4 5 6 7 8", " 9101112131415", "16171819202122", "23242526272829", "3031          "}},
      {2,
       2100,
       {"   1 2 3 4 5 6", " 7 8 910111213", "14151617181920", "21222324252627", "28            ", "              "}},
  };
  for (const Case& c : cases) EXPECT_EQ(grid(c.month, c.year), c.rows) << c.month << "/" << c.year;

  // The day in a cell is (row - 1) × 7 + column - (first weekday - 1). February 1992 starts on
  // weekday 7, so row 1 column 7 gives 1, row 5 column 7 gives 29, and row 1 column 6 gives 0,
  // which is no day.
  EXPECT_EQ(MonthGridDay(1, 7, 2, 1992), 1);
  EXPECT_EQ(MonthGridDay(5, 7, 2, 1992), 29);
  EXPECT_EQ(MonthGridDay(1, 6, 2, 1992), std::nullopt);
  // Row and column have bounds of their own: by arithmetic alone row 1 column 8 would be 2 August,
  // a real day, yet it must give nothing.
  for (auto [r, c] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 8}})
    EXPECT_EQ(MonthGridDay(r, c, 8, 1992), std::nullopt) << "outside the grid: " << r << "," << c;
}

TEST(Calendar, DateTexts) {
  struct Case {
    std::string actual, expected;
  } cases[] = {
      {LongDateText(DrawDateOf(0)), "Wednesday January 29, 1992"},
      {LongDateText(DrawDateOf(1)), "Saturday February  1, 1992"},
      {LongDateText(DrawDateOf(512)), "Wednesday December 25, 1996"},
      {WideLongDateText(DrawDateOf(512)), "Wednesday  December 25, 1996"},
      {WideLongDateText(DrawDateOf(1)), "Saturday  February  1, 1992"},
      {DrawSpanText(0), "Wednesday January 29, 1992    (1 Draw)"},
      {DrawSpanText(1), "Saturday February  1, 1992    (2 Draws)"},
      {DrawSpanText(512), "Wednesday December 25, 1996   (513 Draws)"},
      {DrawSpanText(9999), "Saturday November 22, 2087    (10000 Draws)"},
      {MonthHeadingText(12, 1996), std::string(8, ' ') + "December  1996" + std::string(8, ' ')},
      {MonthHeadingText(5, 1992), std::string(11, ' ') + "May  1992" + std::string(11, ' ')},
      {MonthHeadingText(9, 1992), std::string(8, ' ') + "September  1992" + std::string(8, ' ')},
      {CentredText("", 3), "    "},
      {CentredText("abcdef", 6), "abcdef"},
      {CentredText("abcdefgh", 6), "abcdefgh"},
      {CentredText("abcde", 6), " abcde "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);

  // Both sides get half the spare width, rounded up, so an odd remainder makes the text one wider
  // than asked: 50 - 26 = 24 gives 12 and 12, and 50 - 27 = 23 gives 12 and 12 too, 51 in all.
  EXPECT_EQ(CentredText(LongDateText(DrawDateOf(0)), 50).size(), 50u);    // 26 characters
  EXPECT_EQ(CentredText(LongDateText(DrawDateOf(512)), 50).size(), 51u);  // 27 characters
}

TEST(Calendar, NameTables) {
  const char* headers[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(std::string(DayNames[i]).substr(0, 3), headers[i]);
    EXPECT_LE(std::strlen(DayNames[i]), 9u);
  }
  // The lengths must add up to a common year; a leap day is not in the table.
  int days = 0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_LE(std::strlen(MonthNames[m]), 9u);
    days += MonthLengths[m];
  }
  EXPECT_STREQ(MonthNames[1], "January");
  EXPECT_STREQ(MonthNames[12], "December");
  EXPECT_EQ(days, 365);
}

}  // namespace
}  // namespace tw

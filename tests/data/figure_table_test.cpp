// A figure table written three ways, and the one reader of whole numbers, against texts
// written out by hand.
#include "data/figure_table.h"

#include <gtest/gtest.h>

#include "data/whole_number.h"

namespace tw {
namespace {

// A record is as wide as its name plus its values, so the verdict row makes five fields against
// the header's three. The count row has three fields and gets two empty ones.
TEST(FigureTable, LinesCsvAndTabsOfOneTable) {
  FigureTable t{{"figure", "number", "count"}, {}};
  t.Add("draws", {"12"});
  t.Add("count", {"7", "3"});
  t.Add("verdict", {"unusual", "spread", "0.0123", "extra"});
  // The lines form leaves the header out, joins name and values with single blanks and pads
  // nothing, so short rows end at their last value.
  EXPECT_EQ(FigureLinesText(t), "draws 12\ncount 7 3\nverdict unusual spread 0.0123 extra\n");
  // Every record as wide as the widest: the header gains a nameless column, short rows
  // empty fields.
  EXPECT_EQ(FigureCsv(t),
            "figure,number,count,,\r\n"
            "draws,12,,,\r\n"
            "count,7,3,,\r\n"
            "verdict,unusual,spread,0.0123,extra\r\n");
  EXPECT_EQ(FigureTabText(t),
            "figure\tnumber\tcount\t\t\n"
            "draws\t12\t\t\t\n"
            "count\t7\t3\t\t\n"
            "verdict\tunusual\tspread\t0.0123\textra\n");
}

TEST(FigureTable, FieldsThatNeedQuotingInCsvAndBlanksInTabs) {
  struct Case {
    std::string value, csv, tab;
  };
  // In CSV a comma, quote, line feed or carriage return puts the field in quotes, and an inner
  // quote is doubled; a tab needs none. The tab form has no quoting, so a tab, LF or CR inside a
  // value becomes one blank, while quotes and commas stay.
  for (const Case& c :
       {Case{"Dec 25, 1996", "\"Dec 25, 1996\"", "Dec 25, 1996"},
        Case{"say \"hot\"", "\"say \"\"hot\"\"\"", "say \"hot\""}, Case{"two\nlines", "\"two\nlines\"", "two lines"},
        Case{"a\tb", "a\tb", "a b"}, Case{"cr\r", "\"cr\r\"", "cr "}, Case{"", "", ""}}) {
    const FigureTable t{{"figure", "value"}, {{"x", {c.value}}}};
    EXPECT_EQ(FigureCsv(t), "figure,value\r\nx," + c.csv + "\r\n") << c.value;
    EXPECT_EQ(FigureTabText(t), "figure\tvalue\nx\t" + c.tab + "\n") << c.value;
  }
}

TEST(FigureTable, AnEmptyTableIsItsHeader) {
  const FigureTable t{{"draw", "date"}, {}};
  EXPECT_EQ(FigureLinesText(t), "");
  EXPECT_EQ(FigureCsv(t), "draw,date\r\n");
}

TEST(WholeNumber, DigitsOnlyLeadingZerosAllowedLargeValuesOutOfRange) {
  struct Case {
    const char* text;
    long low, high;
    bool whole, inRange;
    long value;
  };
  // whole tells whether the text is digits alone, inRange whether its value also lies from low to
  // high. Leading zeros don't count towards the size, and a run of digits too long for a long must
  // come out as whole but out of range, not wrap round to a small number.
  const Case cases[] = {
      {"7", 1, 49, true, true, 7},
      {"07", 1, 49, true, true, 7},
      {"0000000000000000000000049", 1, 49, true, true, 49},
      {"50", 1, 49, true, false, 0},
      {"0", 1, 49, true, false, 0},
      {"0", 0, 9, true, true, 0},
      {"999999999", 0, 999999999, true, true, 999999999},
      {"1000000000", 0, 999999999, true, false, 0},
      {"2147483349", 0, 999999999, true, false, 0},
      {"92233720368547758079223372036854775807", 0, 999999999, true, false, 0},
      {"", 1, 49, false, false, 0},
      {"+7", 1, 49, false, false, 0},
      {"-7", 1, 49, false, false, 0},
      {" 7", 1, 49, false, false, 0},
      {"7 ", 1, 49, false, false, 0},
      {"7x", 1, 49, false, false, 0},
      {"0x7", 1, 49, false, false, 0},
      {"\xd9\xa7", 1, 49, false, false, 0},  // an Arabic-Indic seven
  };
  for (const Case& c : cases) {
    const WholeNumber n = ReadWholeNumber(c.text, c.low, c.high);
    EXPECT_EQ(n.whole, c.whole) << c.text;
    EXPECT_EQ(n.inRange, c.inRange) << c.text;
    // The value is compared for numbers in range alone; what the reader leaves there otherwise is
    // not fixed by this test.
    if (c.inRange) {
      EXPECT_EQ(n.value, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace tw

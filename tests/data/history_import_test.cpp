// Reading the layouts people have: small files written here row by row, the dates by
// Qt's calendar, the expected draws by the fixture's own numbering.
#include "data/history_import.h"

#include <QDate>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <sstream>

#include "data/history_fixtures.h"

namespace tw {
namespace {

using testing::DistinctDraw;
using testing::DistinctHistory;

// Gives the expected value in days counted from 1970-01-01, which is day 0, so that 1982-06-12 is
// day 4545. The count comes from Qt, so a mistake in the program's own calendar cannot cancel
// itself out in a comparison; dates before 1970 come out negative.
DayNumber Day(const QDate& d) { return static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(d)); }

// Expected days for a history made by Table or OfficialRows: entry i is first + 7 i days, the same
// step those writers give draw i + 1. If the gap in one of them changes, it must change here too.
std::vector<DayNumber> Weekly(int count, QDate first) {
  std::vector<DayNumber> days;
  for (int i = 0; i < count; ++i) days.push_back(Day(first.addDays(7 * i)));
  return days;
}

// A header and one row per draw d = 1..count, on first + 7 (d - 1) days, made by `row`
// from the date and the seven numbers (six in drawn order: largest first).
std::string Table(const std::string& header, int count, QDate first,
                  const std::function<std::string(int d, const QDate&, const std::vector<int>&)>& row,
                  const std::string& end = "\n") {
  std::string s = header + end;
  for (int d = 1; d <= count; ++d) {
    const DrawRecord r = DistinctDraw(d);
    // The six numbers of a DistinctDraw rise with their slot, so listing the slots backwards gives
    // them largest first: draw 1 is written 42, 33, 25, 17, 9, 1, then the bonus 49. A reader that
    // keeps the order of the file therefore fails against DistinctHistory, which holds them
    // ascending. The bonus stays last, at index 6, and the row writers below rely on that.
    const std::vector<int> drawn = {r[6], r[5], r[4], r[3], r[2], r[1], r[7]};
    // The writer returns its row without a line ending, and the ending is put on here, after the
    // last row too. A writer may return two lines, as Official does, if it puts the ending between
    // them itself.
    s += row(d, first.addDays(7 * (d - 1)), drawn) + end;
  }
  return s;
}

// Puts the separator between the values only, never before the first or after the last, and wraps
// each value in the quote: {1, 2} with a comma and a double quote gives "1","2". An empty list
// gives an empty string.
std::string Joined(const std::vector<int>& v, const std::string& sep, const std::string& quote = "") {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? sep : "") + quote + std::to_string(v[i]) + quote;
  return s;
}

// The plainest general layout: ISO dates, numbers in drawn order, commas.
std::string IsoRows(int count, QDate first) {
  return Table("date,n1,n2,n3,n4,n5,n6,bonus", count, first, [](int, const QDate& q, const std::vector<int>& n) {
    return q.toString(Qt::ISODate).toStdString() + "," + Joined(n, ",");
  });
}

// The eleven columns of the export, in the order that Official and OfficialRows write their
// fields. Adjacent literals join into one line with no ending; the caller adds it.
const char* kOfficialHeader =
    "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
    "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"";

// Each draw, and after every tenth an extra draw of the same day (sequence 1).
std::string Official(int count, const std::string& end = "\n") {
  // The same `end` goes to Table and, by reference, into the row writer, so a CRLF text has CRLF
  // after the extra rows as well. The reference is good because Table calls the writer before it
  // returns.
  return Table(
      kOfficialHeader, count, QDate(1982, 6, 12),
      [&](int d, const QDate& q, const std::vector<int>& n) {
        const std::string date = "\"" + q.toString(Qt::ISODate).toStdString() + "\"";
        std::string row = "\"649\",\"" + std::to_string(d) + "\",\"0\"," + date + "," + Joined(n, ",", "\"");
        // The extra row repeats the draw's number and date and differs in its sequence and its
        // numbers, 1 to 7. Were it taken for a draw, the draws would no longer match
        // DistinctHistory. A count of 300 gives 30 of them, after draws 10, 20 and so on to 300.
        if (d % 10 == 0)
          row += end + "\"649\",\"" + std::to_string(d) + "\",\"1\"," + date +
                 ",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"";
        return row;
      },
      end);
}

// The rows of an official export of `count` draws, draw d numbered `numberOf(d)`, each
// tenth followed by an extra draw of the same day that carries the same number.
std::vector<std::string> OfficialRows(int count, const std::function<long(int)>& numberOf) {
  // The rows are kept apart, without header or line endings, so that a test can turn their order
  // round before WithHeader joins them.
  std::vector<std::string> rows;
  for (int d = 1; d <= count; ++d) {
    const DrawRecord r = DistinctDraw(d);
    const std::string date = "\"" + QDate(1982, 6, 12).addDays(7 * (d - 1)).toString(Qt::ISODate).toStdString() + "\"";
    // Only the number written goes through numberOf. Dates and drawn numbers still follow d, so a
    // case can break the numbering and leave the rest of the row valid.
    const std::string number = "\"" + std::to_string(numberOf(d)) + "\"";
    rows.push_back("\"649\"," + number + ",\"0\"," + date + "," +
                   Joined({r[6], r[5], r[4], r[3], r[2], r[1], r[7]}, ",", "\""));
    // The extra row takes the altered number too, so it agrees with its draw whatever numberOf
    // does, and the only fault in the file is the one between draws.
    if (d % 10 == 0)
      rows.push_back("\"649\"," + number + ",\"1\"," + date + ",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"");
  }
  return rows;
}

std::string WithHeader(const std::vector<std::string>& rows) {
  std::string s = std::string(kOfficialHeader) + "\n";
  for (const std::string& row : rows) s += row + "\n";
  return s;
}

// The line of `text` (1-based) on which `needle` first appears.
int LineOf(const std::string& text, const std::string& needle) {
  // Counts the line endings before the match and adds one, so a match in the header gives 1. A
  // needle that is not there gives -1, which then shows up in the expected message as line -1 and
  // fails the comparison instead of passing unseen.
  const std::size_t at = text.find(needle);
  return at == std::string::npos
             ? -1
             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(HistoryImport, OfficialExportWithQuotesBomCrlfAndExtraDraws) {
  // The second text starts with the three bytes of the UTF-8 byte order mark and ends its lines
  // with CRLF. Both must give the same result, so neither the mark nor the carriage return may
  // reach a field.
  for (const std::string& text : {Official(300), "\xEF\xBB\xBF" + Official(300, "\r\n")}) {
    const HistoryImport h = ReadAnyHistory(text, "649.csv");
    // ASSERT and not EXPECT, because the checks after it need a history that was read. The message
    // is built only when the assertion fails, so `error` is looked into only when there is one.
    ASSERT_TRUE(h.ok()) << h.error->Message();
    EXPECT_EQ(h.layout, "official lottery export (PRODUCT 649)");
    EXPECT_EQ(h.draws, DistinctHistory(300));
    EXPECT_EQ(h.days, Weekly(300, QDate(1982, 6, 12)));
    EXPECT_EQ(h.skipped, 30);
    EXPECT_EQ(h.skippedWhy, "extra draws (SEQUENCE NUMBER not 0)");
    // The last date follows from the count: 299 weeks, or 2093 days, after 1982-06-12 is
    // 1988-03-05.
    EXPECT_EQ(ImportSummaryLines(h), (std::vector<std::string>{"300 draws, 1982-06-12 to 1988-03-05",
                                                               "layout: official lottery export (PRODUCT 649)",
                                                               "skipped: 30 extra draws (SEQUENCE NUMBER not 0)"}));
    // Written in the program's own form and read back: the same draws, date for date.
    const HistoryImport again = ReadAnyHistory(WriteHistoryCsv(h.draws, h.days), "draws.csv");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.draws, h.draws);
    EXPECT_EQ(again.days, h.days);
    EXPECT_EQ(again.layout, "Tidewell's own, with dates");
  }
}

// One extra draw is said in the singular, in the summary as in the reason kept.
TEST(HistoryImport, OneExtraDrawIsSaidInTheSingular) {
  // Copies the export line by line and drops the extra rows after the first. That leaves 250 draws
  // and the one extra row that follows draw 10.
  std::string text;
  bool keptOne = false;
  std::istringstream lines(Official(250));
  for (std::string line; std::getline(lines, line);) {
    // Finds the second place where one quoted field ends and the next begins, which is just before
    // the sequence number. The 3 steps over the first such place, itself three characters long.
    const std::size_t third = line.find("\",\"", line.find("\",\"") + 3);
    // The six characters from there are the separator, the digit 1, its closing quote and a comma.
    // A sequence of 0 does not match, nor does the header, where a column name stands in that
    // place, so both are copied.
    const bool extra = line.compare(third, 6, "\",\"1\",") == 0;
    if (extra && keptOne) continue;
    keptOne = keptOne || extra;
    // getline takes the line ending off, so it is put back.
    text += line + "\n";
  }
  const HistoryImport h = ReadAnyHistory(text, "649.csv");
  ASSERT_TRUE(h.ok()) << h.error->Message();
  EXPECT_EQ(h.skipped, 1);
  EXPECT_EQ(ImportSummaryLines(h).back(), "skipped: 1 extra draw (SEQUENCE NUMBER not 0)");
}

// The same 250 draws in several layouts, each with its own separator, date form, column names or
// column order. Since the expected draws and days are the same for all, a column read from the
// wrong place shows as a difference.
TEST(HistoryImport, GeneralLayoutsByColumnNameInAnyOrder) {
  const QDate first(2001, 1, 6);
  struct Case {
    const char* what;
    std::string text;
    const char* layout;
  } cases[] = {
      {"semicolons, DD.MM.YYYY, drawn order, other columns",
       Table("Draw Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6;Bonus Ball;Jackpot", 250, first,
             [](int, const QDate& q, const std::vector<int>& n) {
               // The last field belongs to the Jackpot column, which has no part in a draw. Its
               // value lies far outside 1 to 49, so reading it as a number of the draw could not
               // go unnoticed.
               return q.toString("dd.MM.yyyy").toStdString() + ";" + Joined(n, ";") + ";1000000";
             }),
       "date, six numbers and bonus by column name, separated by semicolons"},
      {"tabs, D Mon YYYY, bonus first, quoted",
       Table("\"bonus\"\t\"date\"\t\"n1\"\t\"n2\"\t\"n3\"\t\"n4\"\t\"n5\"\t\"n6\"", 250, first,
             [](int, const QDate& q, const std::vector<int>& n) {
               // QDate::month() runs from 1 to 12, so slot 0 is left blank and the month is the
               // index.
               static const char* mon[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
               // The bonus is n[6] and here comes first, so the six are copied out alone with the
               // range that stops before index 6. Joined with the whole of n would write the bonus
               // twice and push the row one field past its header.
               return "\"" + std::to_string(n[6]) + "\"\t\"" + std::to_string(q.day()) + " " + mon[q.month()] + " " +
                      std::to_string(q.year()) + "\"\t" + Joined({n.begin(), n.begin() + 6}, "\t", "\"");
             }),
       "date, six numbers and bonus by column name, separated by tabs"},
      {"commas, D-Mon-YYYY, num1..num6",
       Table("date,num1,num2,num3,num4,num5,num6,bonus number", 250, first,
             [](int, const QDate& q, const std::vector<int>& n) {
               // The month names in capitals, where the case before has them in mixed case: both
               // must be read as the same months.
               static const char* mon[] = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
               return std::to_string(q.day()) + "-" + mon[q.month()] + "-" + std::to_string(q.year()) + "," +
                      Joined(n, ",");
             }),
       "date, six numbers and bonus by column name, separated by commas"},
      {"Month D, YYYY in quotes (it holds a comma), number drawn 1..6",
       Table("Date,Number Drawn 1,Number Drawn 2,Number Drawn 3,Number Drawn 4,Number Drawn 5,Number Drawn 6,Bonus",
             250, first,
             [](int, const QDate& q, const std::vector<int>& n) {
               static const char* month[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                             "July", "August",  "September", "October", "November", "December"};
               // The quotes are needed here: the comma after the day is also the separator, and
               // without them the date would split into two fields and move the numbers one column
               // along.
               return std::string("\"") + month[q.month()] + " " + std::to_string(q.day()) + ", " +
                      std::to_string(q.year()) + "\"," + Joined(n, ",");
             }),
       "date, six numbers and bonus by column name, separated by commas"},
  };
  for (const Case& c : cases) {
    const HistoryImport h = ReadAnyHistory(c.text, "mine.csv");
    ASSERT_TRUE(h.ok()) << c.what << ": " << h.error->Message();
    EXPECT_EQ(h.layout, c.layout) << c.what;
    EXPECT_EQ(h.draws, DistinctHistory(250)) << c.what;
    EXPECT_EQ(h.days, Weekly(250, first)) << c.what;
    EXPECT_EQ(h.skipped, 0) << c.what;
  }
}

TEST(HistoryImport, NewestFirstIsPutInDateOrder) {
  const std::string oldestFirst = IsoRows(220, QDate(1999, 3, 3));
  // The same rows bottom to top under the same header.
  std::vector<std::string> rows;
  // Starts after the header, which must stay on top while the rows below it are turned round.
  std::size_t start = oldestFirst.find('\n') + 1;
  while (start < oldestFirst.size()) {
    // Relies on a line ending after the last row, which Table writes. Without one, find would give
    // npos, nl + 1 would wrap to 0 and the loop would begin again from the header.
    const std::size_t nl = oldestFirst.find('\n', start);
    rows.push_back(oldestFirst.substr(start, nl - start));
    start = nl + 1;
  }
  std::string newestFirst = "date,n1,n2,n3,n4,n5,n6,bonus\n";
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) newestFirst += *it + "\n";
  const HistoryImport h = ReadAnyHistory(newestFirst, "recent.csv");
  ASSERT_TRUE(h.ok()) << h.error->Message();
  EXPECT_EQ(h.layout, "date, six numbers and bonus by column name, separated by commas, newest first");
  // The draws come back oldest first, as if the file had never been turned, and the layout text
  // alone tells that it was.
  EXPECT_EQ(h.draws, DistinctHistory(220));
  EXPECT_EQ(h.days, Weekly(220, QDate(1999, 3, 3)));
}

// Changes line `n` (1-based) of a text.
std::string WithLine(std::string text, int n, const std::string& replacement) {
  std::size_t start = 0;
  // Steps over n - 1 line endings; for n = 1 the loop does not run and the header is replaced. The
  // text must have at least n lines, since past the last one find gives npos and the + 1 takes the
  // search back to the top.
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  // The line ending itself is left in place, so the lines below keep their numbers. An empty
  // replacement leaves an empty line and does not remove it.
  return text.replace(start, text.find('\n', start) - start, replacement);
}

TEST(HistoryImport, TheFirstFaultRefusesTheWholeFileNamingTheLine) {
  const std::string general = IsoRows(220, QDate(1999, 3, 3));
  // Line 11 is draw 10 (1999-05-05); draw 9 was on 1999-04-28.
  const std::string official = Official(250);
  struct Case {
    const char* what;
    // A std::string and not a C string, because one case holds a NUL byte that would end the text
    // early. That case gives its length by hand: 11 characters of date with the NUL, and 14 for
    // the seven commas and seven digits. In the PRODUCT case the literal is split after \x01, as
    // the hex escape would otherwise take in the digits 4 and 9.
    std::string text;
    const char* message;
  } cases[] = {
      {"repeated date", WithLine(general, 11, "1999-04-28,1,2,3,4,5,6,7"),
       "f.csv, line 11: date 1999-04-28 repeats the previous draw's date"},
      {"slash date", WithLine(general, 11, "05/05/1999,1,2,3,4,5,6,7"),
       "f.csv, line 11: date 05/05/1999 has slashes, which read two ways (day first or month first); write it as "
       "YYYY-MM-DD, DD.MM.YYYY, D Mon YYYY, D-Mon-YYYY or Month D, YYYY"},
      {"no such day", WithLine(general, 11, "31.04.1999,1,2,3,4,5,6,7"),
       "f.csv, line 11: date 31.04.1999 is not a date of the years 1900 to 9999 written YYYY-MM-DD, DD.MM.YYYY, D Mon "
       "YYYY, D-Mon-YYYY or Month D, YYYY"},
      {"number 50", WithLine(general, 11, "1999-05-05,1,2,3,4,5,50,7"), "f.csv, line 11: number 50 is outside 1 to 49"},
      {"repeated number in drawn order", WithLine(general, 11, "1999-05-05,6,2,3,4,5,6,7"),
       "f.csv, line 11: number 6 appears twice"},
      {"bonus among the six", WithLine(general, 11, "1999-05-05,1,2,3,4,5,6,3"),
       "f.csv, line 11: bonus number 3 is among the regular numbers"},
      {"a field missing", WithLine(general, 11, "1999-05-05,1,2,3,4,5,6"),
       "f.csv, line 11: expected at least 8 fields, found 7"},
      {"unknown header", WithLine(general, 1, "when,a,b,c,d,e,f,extra"),
       "f.csv, line 1: the header names no layout Tidewell reads: it needs Tidewell's own header (draw,date,n1,...), "
       "the official lottery export's, or a date column, six number columns and a bonus column"},
      {"a bonus column missing", WithLine(general, 1, "date,n1,n2,n3,n4,n5,n6,extra"),
       "f.csv, line 1: the header names no layout Tidewell reads: it needs Tidewell's own header (draw,date,n1,...), "
       "the official lottery export's, or a date column, six number columns and a bonus column"},
      {"too few draws", IsoRows(207, QDate(1999, 3, 3)), "f.csv: 207 draws, at least 208 needed"},
      {"another game",
       WithLine(official, 5, "\"LOTTO MAX\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
       "f.csv, line 5: PRODUCT is LOTTO MAX, not 649 (Lotto 6/49)"},
      {"official out of date order",
       WithLine(official, 5, "\"649\",\"4\",\"0\",\"1982-06-01\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
       "f.csv, line 5: date 1982-06-01 is before the previous draw's date 1982-06-26"},
      {"a quote left open",
       WithLine(official, 5, "\"649\",\"4\",\"0\",\"1982-07-03,\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
       "f.csv, line 5: a quoted field is not closed"},
      {"own layout still by its own rules", testing::DistinctDatedCsv(100), "f.csv: 100 draws, at least 208 needed"},
      // What a file holds is quoted, its control characters escaped, never raw.
      {"a NUL byte in a date", WithLine(general, 11, std::string("1999-05\0-05,1,2,3,4,5,6,7", 25)),
       "f.csv, line 11: date 1999-05\\0-05 is not a date of the years 1900 to 9999 written YYYY-MM-DD, DD.MM.YYYY, "
       "D Mon YYYY, D-Mon-YYYY or Month D, YYYY"},
      {"a control character in PRODUCT",
       WithLine(official, 5,
                "\"6\x01"
                "49\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
       "f.csv, line 5: PRODUCT is 6\\x0149, not 649 (Lotto 6/49)"},
      {"a number that is none", WithLine(general, 11, "1999-05-05,1,2,x\x7f,4,5,6,7"),
       "f.csv, line 11: number x\\x7F is not a whole number"},
  };
  for (const Case& c : cases) {
    const HistoryImport h = ReadAnyHistory(c.text, "f.csv");
    ASSERT_FALSE(h.ok()) << c.what;
    // The whole message is compared, so its wording is fixed by this table. A fault in one row
    // names the file and the line; too few draws is a fault of the file as a whole and names no
    // line.
    EXPECT_EQ(h.error->Message(), c.message) << c.what;
    EXPECT_TRUE(h.draws.empty()) << c.what;
  }
}

// Among the draws kept (SEQUENCE NUMBER 0) the official DRAW NUMBER runs on by one;
// extra draws carry their draw's number and are not counted.
TEST(HistoryImport, OfficialDrawNumbersRunOnByOne) {
  const auto plain = [](int d) { return static_cast<long>(d); };
  // The row text goes as far as the date where the number alone is not enough to find it. In "a
  // draw twice", 100 stands first on 1984-05-05 and again on 1984-05-12, and the second is the row
  // at fault; without the date LineOf would stop at the first.
  struct Case {
    const char* what;
    std::function<long(int)> numberOf;
    const char* row;  // the start of the row named, "" when the file is taken
    const char* rule;
  } cases[] = {
      {"one draw missing", [](int d) { return d < 100 ? d : d + 1L; }, "\"649\",\"101\",\"0\"",
       "draw 101 follows draw 99; draw 100 is missing"},
      {"three draws missing", [](int d) { return d < 100 ? d : d + 3L; }, "\"649\",\"103\",\"0\"",
       "draw 103 follows draw 99; draws 100 to 102 are missing"},
      {"a draw twice", [](int d) { return d <= 100 ? d : d - 1L; }, "\"649\",\"100\",\"0\",\"1984-05-12\"",
       "draw 100 follows draw 100; draw 100 appears twice"},
      {"a number falling", [](int d) { return d == 100 ? 98L : d; }, "\"649\",\"98\",\"0\",\"1984-05-05\"",
       "draw 98 follows draw 99; the draw numbers must rise by one"},
      {"counted from any number", [](int d) { return d + 4000L; }, "", ""},
  };
  for (const Case& c : cases) {
    const std::string text = WithHeader(OfficialRows(250, c.numberOf));
    const HistoryImport h = ReadAnyHistory(text, "f.csv");
    // An empty row text marks the case to be accepted: numbers that begin at 4001 are fine as long
    // as they rise by one.
    if (*c.row == '\0') {
      ASSERT_TRUE(h.ok()) << c.what << ": " << h.error->Message();
      EXPECT_EQ(h.draws, DistinctHistory(250)) << c.what;
      continue;
    }
    ASSERT_FALSE(h.ok()) << c.what;
    EXPECT_EQ(h.error->Message(), "f.csv, line " + std::to_string(LineOf(text, c.row)) + ": " + c.rule) << c.what;
    EXPECT_TRUE(h.draws.empty()) << c.what;
  }
  // The example of the rule: line 101 is draw 101 when draw 100 is left out.
  std::vector<std::string> rows;
  for (int d = 1; d <= 250; ++d)
    if (d != 100)
      rows.push_back("\"649\",\"" + std::to_string(d) + "\",\"0\",\"" +
                     QDate(1982, 6, 12).addDays(7 * (d - 1)).toString(Qt::ISODate).toStdString() +
                     "\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"");
  const HistoryImport gap = ReadAnyHistory(WithHeader(rows), "649.csv");
  ASSERT_FALSE(gap.ok());
  EXPECT_EQ(gap.error->Message(), "649.csv, line 101: draw 101 follows draw 99; draw 100 is missing");

  const HistoryImport notANumber =
      ReadAnyHistory(WithLine(WithHeader(OfficialRows(250, plain)), 3,
                              "\"649\",\"two\",\"0\",\"1982-06-19\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
                     "f.csv");
  ASSERT_FALSE(notANumber.ok());
  EXPECT_EQ(notANumber.error->Message(), "f.csv, line 3: DRAW NUMBER two is not a whole number");

  // Digits that no draw number can be are out of range, not "not a whole number"; leading
  // zeros take nothing from a number that fits.
  struct TooLarge {
    // Kept as text because one of the values is too long for a 64-bit integer. The first would
    // still fit a signed 32-bit one and is refused as out of range all the same; the minus sign
    // makes the last one no whole number at all.
    const char* number;
    const char* says;
  };
  for (const TooLarge& c :
       {TooLarge{"2147483349", "f.csv, line 2: DRAW NUMBER 2147483349 is out of range"},
        TooLarge{"99999999999999999999999", "f.csv, line 2: DRAW NUMBER 99999999999999999999999 is out of range"},
        TooLarge{"-1", "f.csv, line 2: DRAW NUMBER -1 is not a whole number"}}) {
    const HistoryImport r =
        ReadAnyHistory(WithLine(WithHeader(OfficialRows(250, plain)), 2,
                                std::string("\"649\",\"") + c.number +
                                    "\",\"0\",\"1982-06-12\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
                       "f.csv");
    ASSERT_FALSE(r.ok()) << c.number;
    EXPECT_EQ(r.error->Message(), c.says);
  }
  const HistoryImport zeros =
      ReadAnyHistory(WithLine(WithHeader(OfficialRows(250, plain)), 2,
                              "\"649\",\"0000000001\",\"0\",\"1982-06-12\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""),
                     "f.csv");
  // Ten digits, but the value is 1, so draw 2 on the next line still follows it.
  EXPECT_TRUE(zeros.ok()) << zeros.error->Message();
}

// Newest first, as some exports come: draw numbers and dates falling throughout, read in
// date order; a gap or a rise there is refused as it would be the other way round.
TEST(HistoryImport, OfficialNewestFirstIsPutInDateOrder) {
  std::vector<std::string> rows = OfficialRows(300, [](int d) { return static_cast<long>(d); });
  // Turning the rows round also puts an extra row before its draw. The file now opens with the
  // extra of draw 300 and then draw 300 itself, both on the same date, and this must not be taken
  // for a repeated date.
  std::reverse(rows.begin(), rows.end());
  const HistoryImport h = ReadAnyHistory(WithHeader(rows), "recent.csv");
  ASSERT_TRUE(h.ok()) << h.error->Message();
  EXPECT_EQ(h.layout, "official lottery export (PRODUCT 649), newest first");
  EXPECT_EQ(h.draws, DistinctHistory(300));
  EXPECT_EQ(h.days, Weekly(300, QDate(1982, 6, 12)));
  EXPECT_EQ(h.skipped, 30);

  // In both cases the fault is at the row of 1984-05-05, the hundredth draw. Read downwards it
  // follows draw 101, and the message names the two in that order, the order of the file.
  struct Case {
    const char* what;
    std::function<long(int)> numberOf;
    const char* row;
    const char* rule;
  } cases[] = {
      {"one draw missing", [](int d) { return d > 100 ? d : d - 1L; }, "\"649\",\"99\",\"0\",\"1984-05-05\"",
       "draw 99 follows draw 101; draw 100 is missing"},
      {"a number rising", [](int d) { return d == 100 ? 102L : d; }, "\"649\",\"102\",\"0\",\"1984-05-05\"",
       "draw 102 follows draw 101; in a file that is newest first the draw numbers fall by one"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> turned = OfficialRows(300, c.numberOf);
    std::reverse(turned.begin(), turned.end());
    const std::string text = WithHeader(turned);
    const HistoryImport refused = ReadAnyHistory(text, "f.csv");
    ASSERT_FALSE(refused.ok()) << c.what;
    EXPECT_EQ(refused.error->Message(), "f.csv, line " + std::to_string(LineOf(text, c.row)) + ": " + c.rule) << c.what;
  }
}

// A second row on the same date as the first is a repeated date, whichever way the file
// would run: it is not taken for the start of a newest-first file.
TEST(HistoryImport, AnOfficialSecondRowOnTheFirstsDateIsARepeatedDate) {
  const std::string plain = Official(250);
  const std::string text =
      WithLine(plain, 3, "\"649\",\"2\",\"0\",\"1982-06-12\",\"2\",\"10\",\"17\",\"25\",\"33\",\"42\",\"49\"");
  const HistoryImport h = ReadAnyHistory(text, "f.csv");
  ASSERT_FALSE(h.ok());
  EXPECT_EQ(h.error->Message(), "f.csv, line 3: date 1982-06-12 repeats the previous draw's date");
}

// However its fields are written (quoted or not, blanks beside them, leading zeros,
// semicolons), an official row reads as the plain one does, and a fault in it is named.
TEST(HistoryImport, OfficialRowsReadAlikeInEveryForm) {
  const std::string plain = Official(250);
  // Works on a copy of the good export, header included, so a form changes the column names and
  // the extra rows in the same way as the draws.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = plain;
    // The search goes on behind the text just put in, so a replacement is never searched again;
    // one that contained `from` would otherwise never end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
    return s;
  };
  // Each form is one replacement over the whole text. For the leading zeros it reaches more than
  // one column: draw number 7, a 7 among the six, and the 7 that ends the extra rows.
  struct Form {
    const char* what;
    std::string text;
  } forms[] = {
      {"unquoted", replaced("\"", "")},
      {"blanks after the commas", replaced("\",\"", "\", \"")},
      {"blanks inside unquoted fields", replaced("\"", " ")},
      {"leading zeros", replaced(",\"7\"", ",\"007\"")},
      {"semicolons", replaced("\",\"", "\";\"")},
  };
  for (const Form& f : forms) {
    const HistoryImport h = ReadAnyHistory(f.text, "f.csv");
    ASSERT_TRUE(h.ok()) << f.what << ": " << h.error->Message();
    EXPECT_EQ(h.draws, DistinctHistory(250)) << f.what;
    EXPECT_EQ(h.days, Weekly(250, QDate(1982, 6, 12))) << f.what;
    // The 250 draws bring 25 extra rows, so the sequence number too must be understood in every
    // form, or an extra row would count as a draw.
    EXPECT_EQ(h.skipped, 25) << f.what;
  }
  // Line 5 holds draw 4, on 1982-07-03.
  struct Fault {
    const char* row;
    const char* rule;
  } faults[] = {
      {"\"649\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"50\",\"7\"", "number 50 is outside 1 to 49"},
      {"\"649\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"6\"",
       "bonus number 6 is among the regular numbers"},
      {"\"649\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"",
       "expected at least 11 fields, found 10"},
      {"\"649\",\"4\",\"0\",\"1982-07-32\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"",
       "date 1982-07-32 is not a date of the years 1900 to 9999 written YYYY-MM-DD, DD.MM.YYYY, D Mon YYYY, D-Mon-YYYY "
       "or Month D, YYYY"},
      {"\"649\",\"4\",\"x\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"",
       "SEQUENCE NUMBER x is not a whole number"},
      {"", "empty line"},
      // A 0 is no number of a draw, among the six or as the bonus, and nothing may follow the
      // bonus; quoted or not, the row the one-pass reading would take is refused by the full one.
      {"\"649\",\"4\",\"0\",\"1982-07-03\",\"0\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"", "number 0 is outside 1 to 49"},
      {"649,4,0,1982-07-03,1,2,3,4,5,6,0", "number 0 is outside 1 to 49"},
      {"649,4,0,1982-07-03,1,2,3,4,5,6,39x", "number 39x is not a whole number"},
      {"\"649\",\"4\",\"0\",\"1982-07-03\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"39\"x",
       "a quoted field is not closed"},
  };
  for (const Fault& f : faults) {
    const HistoryImport h = ReadAnyHistory(WithLine(plain, 5, f.row), "f.csv");
    ASSERT_FALSE(h.ok()) << f.row;
    EXPECT_EQ(h.error->Message(), std::string("f.csv, line 5: ") + f.rule) << f.row;
  }
}

// Every date form the user's guide lists, month names whole or by their common abbreviations
// ("Sept" too), in any case and with or without a full stop; what reads two ways or not
// at all is refused, naming the date.
TEST(HistoryImport, DatesInEveryListedFormAndMonthsByTheirAbbreviations) {
  // Draw 1 of a weekly history takes the date under test; the rest follow from 2001.
  const auto withFirstDate = [](const std::string& date) {
    std::string s = IsoRows(220, QDate(2001, 1, 6));
    // The date is put in quotes because some of the forms hold a comma. The row after it is of
    // 2001-01-13 and the accepted dates are all in 2000, so the file stays oldest first; a test
    // date later than that would upset the order of the rows.
    s = WithLine(s, 2, "\"" + date + "\"," + Joined({6, 5, 4, 3, 2, 1, 7}, ","));
    return s;
  };
  struct Case {
    const char* date;
    QDate day;  // invalid when refused
  } cases[] = {
      {"2000-09-05", QDate(2000, 9, 5)},
      {"05.09.2000", QDate(2000, 9, 5)},
      {"5.9.2000", QDate(2000, 9, 5)},
      {"5 Sep 2000", QDate(2000, 9, 5)},
      {"5 Sept 2000", QDate(2000, 9, 5)},
      {"5 Sept. 2000", QDate(2000, 9, 5)},
      {"5 SEPT 2000", QDate(2000, 9, 5)},
      {"05-Sept-2000", QDate(2000, 9, 5)},
      {"5-sep-2000", QDate(2000, 9, 5)},
      {"5 September 2000", QDate(2000, 9, 5)},
      {"September 5, 2000", QDate(2000, 9, 5)},
      {"Sept 5, 2000", QDate(2000, 9, 5)},
      {"Sept. 5, 2000", QDate(2000, 9, 5)},
      {"Sep 5, 2000", QDate(2000, 9, 5)},
      {"3 Jan 2000", QDate(2000, 1, 3)},
      {"Feb. 29, 2000", QDate(2000, 2, 29)},
      {"1 Mar 2000", QDate(2000, 3, 1)},
      {"April 4, 2000", QDate(2000, 4, 4)},
      {"9 May 2000", QDate(2000, 5, 9)},
      {"6 Jun 2000", QDate(2000, 6, 6)},
      {"6 June 2000", QDate(2000, 6, 6)},
      {"Jul 7, 2000", QDate(2000, 7, 7)},
      {"8-AUG-2000", QDate(2000, 8, 8)},
      {"10 Oct 2000", QDate(2000, 10, 10)},
      {"Nov. 11, 2000", QDate(2000, 11, 11)},
      {"12 Dec. 2000", QDate(2000, 12, 12)},
      {"5/9/2000", QDate()},
      {"5 Sep 00", QDate()},
      {"5 Septe 2000", QDate()},
      {"5 Spt 2000", QDate()},
      {"Sept 31, 2000", QDate()},
      {"2000-9-5", QDate()},
  };
  for (const Case& c : cases) {
    const HistoryImport h = ReadAnyHistory(withFirstDate(c.date), "f.csv");
    // A default QDate is not valid, and that marks the dates to be refused. One table so holds
    // both kinds.
    if (c.day.isValid()) {
      ASSERT_TRUE(h.ok()) << c.date << ": " << h.error->Message();
      // Only the first day is looked at, since the other rows are the same in all cases.
      EXPECT_EQ(h.days.front(), Day(c.day)) << c.date;
    } else {
      ASSERT_FALSE(h.ok()) << c.date;
      EXPECT_EQ(h.error->line, 2) << c.date;
      // rfind with position 0 can match only at the start, so this asks whether the rule begins
      // with the date. The blank after it makes sure the date is quoted to its end, and leaving
      // the rest open lets the rule for slashes and the one for unreadable dates both pass.
      EXPECT_EQ(h.error->rule.rfind(std::string("date ") + c.date + " ", 0), 0u) << h.error->rule;
    }
  }
}

}  // namespace
}  // namespace tw

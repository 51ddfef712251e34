/*
 * Runs draw histories through ParseHistoryCsv and compares what comes back with known draws, days
 * or exact error messages. Most texts start as a valid history from the fixtures, and WithLine
 * swaps one line for the form or fault under test, so that a result can be traced to that line.
 * Accepted histories are also written with WriteHistoryCsv and read again, and stores built from
 * draws and days are checked for the text that describes them. The last part measures, in child
 * processes, how much memory a refused text of the largest size takes.
 */
#include "data/history_csv.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>

#include "data/history_fixtures.h"
#include "data/ordinary_user.h"

namespace tw {
namespace {

using testing::DistinctCsv;
using testing::DistinctHistory;

// Replaces line `n` (1-based, the header is line 1) of a CSV text.
std::string WithLine(std::string text, int n, const std::string& replacement) {
  std::size_t start = 0;
  // Each round moves start just past one line end, so n - 1 rounds reach line n; for n = 1 the
  // loop does nothing and the header is replaced. The text must have at least n lines.
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  // The line feed at end stays in place, so an empty replacement leaves a blank line and does not
  // join or remove lines.
  return text.replace(start, end - start, replacement);
}

// The built-in history carries no dates: its draws fall on the calendar rule's days.
TEST(HistoryCsv, EmbeddedHistoryIsValidUndatedAndWrittenWithItsDates) {
  const HistoryParse p = ParseHistoryCsv(EmbeddedDrawsCsv(), "draws.csv");
  ASSERT_TRUE(p.ok()) << p.error->Message();
  EXPECT_FALSE(p.dated);
  EXPECT_EQ(p.draws.size(), 513u);
  for (const DrawRecord& r : p.draws) EXPECT_TRUE(IsValidRecord(r));
  ASSERT_EQ(p.days.size(), 513u);
  for (int i = 0; i < 513; ++i) {
    // Two draws a week, Wednesday and Saturday: index 0 is January 29, 1992, index 1 three days
    // later on February 1, index 2 seven days after the first. Index 512 is 256 weeks on, December
    // 25, 1996, the date sought in the written text below.
    const QDate expected = QDate(1992, 1, 29).addDays(7 * (i / 2) + 3 * (i % 2));
    // A day is held as the number of days since January 1, 1970.
    ASSERT_EQ(p.days[static_cast<std::size_t>(i)], QDate(1970, 1, 1).daysTo(expected)) << "draw index " << i;
  }
  // Written back in the dated form: the same lines with the date after the draw number.
  const std::string written = WriteHistoryCsv(p.draws, p.days);
  // The inner find stops at the end of the header and the outer one at the end of the first draw,
  // so the piece compared is the first two lines with their line ends.
  EXPECT_EQ(written.substr(0, written.find('\n', written.find('\n') + 1) + 1),
            "draw,date,n1,n2,n3,n4,n5,n6,bonus\n1,1992-01-29,3,4,18,41,42,45,35\n");
  // The line feeds on both sides make this match a whole line, not the tail of a longer one.
  EXPECT_NE(written.find("\n513,1996-12-25,9,11,13,34,38,42,41\n"), std::string::npos);
}

TEST(HistoryCsv, TheHistoryInUseSaysWhatItIs) {
  DrawStore entered = EmbeddedStore();
  entered.AppendDraw(testing::Record(1, 2, 3, 4, 5, 6, 7));
  DrawStore twoEntered = entered;
  twoEntered.AppendDraw(testing::Record(8, 9, 10, 11, 12, 13, 14));
  // Draw 3 of the samples corrected, and a draw entered after them.
  std::vector<DrawRecord> corrected = entered.DrawHistory();
  // Makes sure the replacement differs from sample 3; if they were equal, the correction would
  // change nothing and the counts below would mean something else.
  ASSERT_NE(corrected[2], testing::Record(1, 2, 3, 4, 5, 6, 7));
  corrected[2] = testing::Record(1, 2, 3, 4, 5, 6, 7);
  std::vector<DrawRecord> allCorrected(513, testing::Record(1, 2, 3, 4, 5, 6, 7));
  const HistoryParse weekly = ParseHistoryCsv(testing::DistinctDatedCsv(300, QDate(1982, 6, 5)), "w.csv");
  ASSERT_TRUE(weekly.ok());
  // A sample with changed numbers counts as one of the user's own: correcting one of 513 and
  // adding one gives 512 and 2. With no sample left unchanged, the text gives the number of draws
  // and their first and last dates instead. The weekly history ends 299 weeks after June 5, 1982,
  // on February 27, 1988.
  struct Case {
    const char* what;
    DrawStore store;
    bool builtIn;
    const char* text;
  } cases[] = {
      {"built-in", EmbeddedStore(), true, "Built-in sample draws, not an official record"},
      {"built-in numbers on other days",
       DrawStore(EmbeddedStore().DrawHistory(),
                 [] {
                   // Moves just the last draw by one day, to December 26. That alone is enough for
                   // the history to be described by its dates, with no samples counted, although
                   // the numbers are those of the samples.
                   std::vector<DayNumber> d = EmbeddedStore().DrawDays();
                   d.back() += 1;
                   return d;
                 }()),
       false, "513 draws, January 29, 1992 to December 26, 1996"},
      {"one draw entered", entered, false, "513 built-in sample draws and 1 of your own"},
      {"two draws entered", twoEntered, false, "513 built-in sample draws and 2 of your own"},
      {"a sample corrected, one entered", DrawStore(corrected, entered.DrawDays()), false,
       "512 built-in sample draws and 2 of your own"},
      {"a sample corrected, none entered",
       DrawStore(std::vector<DrawRecord>(corrected.begin(), corrected.end() - 1), EmbeddedStore().DrawDays()), false,
       "512 built-in sample draws and 1 of your own"},
      {"every sample replaced", DrawStore(allCorrected, EmbeddedStore().DrawDays()), false,
       "513 draws, January 29, 1992 to December 25, 1996"},
      {"a weekly history", DrawStore(weekly.draws, weekly.days), false, "300 draws, June 5, 1982 to February 27, 1988"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBuiltInHistory(c.store), c.builtIn) << c.what;
    EXPECT_EQ(HistoryInUseText(c.store), c.text) << c.what;
  }
}

TEST(HistoryCsv, DatedHistoryReadsEachDrawsOwnDate) {
  // Weekly from Saturday June 12, 1982, and twice a week on irregular days.
  const std::string weekly = testing::DistinctDatedCsv(300);
  const HistoryParse p = ParseHistoryCsv(weekly, "mine.csv");
  ASSERT_TRUE(p.ok()) << p.error->Message();
  EXPECT_TRUE(p.dated);
  EXPECT_EQ(p.draws, DistinctHistory(300));
  ASSERT_EQ(p.days.size(), 300u);
  EXPECT_EQ(p.days.front(), QDate(1970, 1, 1).daysTo(QDate(1982, 6, 12)));
  // The 300th draw is 299 steps after the first, not 300.
  EXPECT_EQ(p.days.back(), QDate(1970, 1, 1).daysTo(QDate(1982, 6, 12).addDays(7 * 299)));
  // What the writer makes of it reads back the same, date for date.
  EXPECT_EQ(WriteHistoryCsv(p.draws, p.days), weekly);
}

TEST(HistoryCsv, RefusesDatesThatAreNoDatesOrDoNotRise) {
  // The weekly step puts draw 13 at 84 days after January 3. Each replaced line keeps draw number
  // 13, so the sequence rule is met and the date or a later field is what fails.
  const std::string good = testing::DistinctDatedCsv(220, QDate(2001, 1, 3), 7);
  // Line 14 holds draw 13, on 2001-03-28; draw 12 was on 2001-03-21.
  struct Case {
    const char* what;
    std::string line;
    const char* message;
  } cases[] = {
      {"repeated date", "13,2001-03-21,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 2001-03-21 repeats the previous draw's date"},
      {"falling date", "13,2001-03-20,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 2001-03-20 is before the previous draw's date 2001-03-21"},
      {"no such day", "13,2001-02-29,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 2001-02-29 is not a date of the years 1900 to 9999 written YYYY-MM-DD"},
      {"month 13", "13,2001-13-01,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 2001-13-01 is not a date of the years 1900 to 9999 written YYYY-MM-DD"},
      {"another form", "13,28.03.2001,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 28.03.2001 is not a date of the years 1900 to 9999 written YYYY-MM-DD"},
      {"no date", "13,1,9,17,25,33,44,49",
       "draws.csv, line 14: expected 9 fields (draw, date, six numbers, bonus), found 8"},
      {"numbers still checked", "13,2001-03-28,1,9,17,25,33,44,44",
       "draws.csv, line 14: bonus number 44 is among the regular numbers"},
      {"a tab inside the date", "13,2001-03\t28,1,9,17,25,33,44,49",
       "draws.csv, line 14: date 2001-03\\t28 is not a date of the years 1900 to 9999 written YYYY-MM-DD"},
  };
  // A date that is well formed is compared with the one before it, and an equal date and an
  // earlier one get different messages. The row with a good date and bonus 44 shows that the
  // number rules hold in the dated form too. A tab in a quoted field is shown as \t, so the
  // message stays on one line.
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(WithLine(good, 14, c.line), "draws.csv");
    ASSERT_FALSE(p.ok()) << c.what;
    EXPECT_EQ(p.error->Message(), c.message) << c.what;
    // Days must be cleared along with the draws, or the two lists would no longer match in length.
    EXPECT_TRUE(p.draws.empty() && p.days.empty()) << c.what;
  }
  // The years before 1900 are refused too, and a leap day is a date.
  EXPECT_FALSE(ParseHistoryCsv(WithLine(good, 2, "1,1899-12-30,1,9,17,25,33,41,49"), "d.csv").ok());
  // 2000 is divisible by 400 and so has a February 29. The step of one day shows that dates need
  // only rise, with no least distance between draws.
  EXPECT_TRUE(ParseHistoryCsv(testing::DistinctDatedCsv(220, QDate(2000, 2, 29), 1), "d.csv").ok());
}

TEST(HistoryCsv, WrittenHistoryReadsBackTheSame) {
  // The fewest draws accepted, the size of the built-in history, and the most accepted.
  for (int count : {208, 513, 32767}) {
    const std::vector<DrawRecord> draws = DistinctHistory(count);
    const HistoryParse p = ParseHistoryCsv(WriteHistoryCsv(draws), "x.csv");
    ASSERT_TRUE(p.ok()) << p.error->Message();
    EXPECT_EQ(p.draws, draws) << count;
  }
}

TEST(HistoryCsv, ToleratesLineEndsAndAByteOrderMark) {
  const std::string lf = DistinctCsv(210);
  std::string crlf;
  // Turns each line feed into CR and LF and copies other bytes unchanged.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"LF", lf},
      {"CRLF", crlf},
      {"no final line end", lf.substr(0, lf.size() - 1)},
      {"CRLF without a final line end", crlf.substr(0, crlf.size() - 2)},
      {"blank lines at the end", lf + "\n\r\n"},
      {"UTF-8 byte order mark", "\xEF\xBB\xBF" + lf},
  };
  // Blank lines are accepted after the last draw, while one between draws is refused in the test
  // of bad files below. The byte order mark must be skipped before the header is compared, or the
  // first line would not match.
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
    ASSERT_TRUE(p.ok()) << c.what << ": " << p.error->Message();
    EXPECT_EQ(p.draws, DistinctHistory(210)) << c.what;
  }
}

// Numbers may carry leading zeros up to nine digits: such a line reads as its plain form.
TEST(HistoryCsv, NumbersWithLeadingZerosReadAsTheirPlainForm) {
  const DrawRecord expected = testing::Record(1, 9, 17, 25, 33, 44, 49);
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"zeros on every field", WithLine(DistinctCsv(220), 14, "013,01,09,017,025,033,044,049")},
      {"padded to nine digits", WithLine(DistinctCsv(220), 14, "000000013,000000001,9,17,25,33,44,000000049")},
      {"zeros in a dated file",
       WithLine(testing::DistinctDatedCsv(220, QDate(2001, 1, 3), 7), 14, "0013,2001-03-28,1,09,17,25,33,44,049")},
  };
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
    ASSERT_TRUE(p.ok()) << c.what << ": " << p.error->Message();
    ASSERT_EQ(p.draws.size(), 220u) << c.what;
    EXPECT_EQ(p.draws[12], expected) << c.what;
    // The draw after the padded line must be read as usual, so the padding affects neither the
    // sequence nor the next record.
    EXPECT_EQ(p.draws[13], DistinctHistory(220)[13]) << c.what;
  }
}

TEST(HistoryCsv, RefusesABadFileWholeNamingFileLineAndRule) {
  const std::string good = DistinctCsv(220);
  // Line 14 holds draw 13.
  struct Case {
    const char* what;
    // A std::string because some texts hold a NUL byte, which a C string would end at; those are
    // built with an explicit length. The literal split after \0 keeps the digit 5 that follows
    // from being taken into the octal escape.
    std::string text;
    // Quoted text is shown with control characters as escapes, and a long header is cut after 40
    // bytes of the file and marked with three dots. Fields are counted as commas plus one, so a
    // million commas give 1000001.
    const char* message;
    int line;
  } cases[] = {
      {"empty file", "", "draws.csv: file is empty", 0},
      {"header missing", good.substr(good.find('\n') + 1),
       "draws.csv, line 1: first line must be the header draw,date,n1,n2,n3,n4,n5,n6,bonus, not "
       "\"1,1,9,17,25,33,42,49\"",
       1},
      {"header misspelt", WithLine(good, 1, "draw,n1,n2,n3,n4,n5,n6,bonu"),
       "draws.csv, line 1: first line must be the header draw,date,n1,n2,n3,n4,n5,n6,bonus, not "
       "\"draw,n1,n2,n3,n4,n5,n6,bonu\"",
       1},
      {"a header of control characters and more than 40 bytes",
       WithLine(good, 1, std::string("draw\0n1\tn2\x1b,n3,n4,n5,n6,bonus,and,more,and,more", 46)),
       "draws.csv, line 1: first line must be the header draw,date,n1,n2,n3,n4,n5,n6,bonus, not "
       "\"draw\\0n1\\tn2\\x1B,n3,n4,n5,n6,bonus,and,more,a...\"",
       1},
      {"header only", "draw,n1,n2,n3,n4,n5,n6,bonus\n", "draws.csv: 0 draws, at least 208 needed", 0},
      {"one draw short", DistinctCsv(207), "draws.csv: 207 draws, at least 208 needed", 0},
      {"seven fields", WithLine(good, 14, "13,1,9,17,25,33,44"),
       "draws.csv, line 14: expected 8 fields (draw, six numbers, bonus), found 7", 14},
      {"trailing comma", WithLine(good, 14, "13,1,9,17,25,33,44,49,"),
       "draws.csv, line 14: expected 8 fields (draw, six numbers, bonus), found 9", 14},
      {"empty field", WithLine(good, 14, "13,1,9,,25,33,44,49"), "draws.csv, line 14: field 4 is empty", 14},
      {"letters", WithLine(good, 14, "13,1,9,17,x5,33,44,49"), "draws.csv, line 14: field \"x5\" is not a whole number",
       14},
      {"a tab and a NUL byte",
       WithLine(good, 14,
                std::string("13,1,9,1\t7,2\0"
                            "5,33,44,49",
                            23)),
       "draws.csv, line 14: field \"1\\t7\" is not a whole number", 14},
      {"negative", WithLine(good, 14, "13,-1,9,17,25,33,44,49"),
       "draws.csv, line 14: field \"-1\" is not a whole number", 14},
      {"blank inside a field", WithLine(good, 14, "13, 1,9,17,25,33,44,49"),
       "draws.csv, line 14: field \" 1\" is not a whole number", 14},
      {"number 0", WithLine(good, 14, "13,0,9,17,25,33,44,49"), "draws.csv, line 14: number 0 is outside 1 to 49", 14},
      {"number 50", WithLine(good, 14, "13,1,9,17,25,33,50,49"), "draws.csv, line 14: number 50 is outside 1 to 49",
       14},
      {"bonus 50", WithLine(good, 14, "13,1,9,17,25,33,44,50"), "draws.csv, line 14: number 50 is outside 1 to 49", 14},
      {"a number of three digits", WithLine(good, 14, "13,1,9,17,25,33,44,149"),
       "draws.csv, line 14: number 149 is outside 1 to 49", 14},
      {"a date where a number belongs", WithLine(good, 14, "13,2001-03-28,9,17,25,33,44,49"),
       "draws.csv, line 14: field \"2001-03-28\" is not a whole number", 14},
      {"number too long for any integer", WithLine(good, 14, "13,1,9,17,25,33,44,99999999999999999999"),
       "draws.csv, line 14: field 99999999999999999999 is longer than 9 digits", 14},
      {"a small number padded past nine digits", WithLine(good, 14, "13,0000000003,9,17,25,33,44,49"),
       "draws.csv, line 14: field 0000000003 is longer than 9 digits", 14},
      {"a draw number padded past nine digits", WithLine(good, 14, "0000000013,1,9,17,25,33,44,49"),
       "draws.csv, line 14: field 0000000013 is longer than 9 digits", 14},
      {"padded to nine digits is still a number", WithLine(good, 14, "13,1,9,17,25,33,44,000000050"),
       "draws.csv, line 14: number 000000050 is outside 1 to 49", 14},
      {"junk early in a history too long", WithLine(DistinctCsv(32800), 2, "1,junk"),
       "draws.csv, line 2: expected 8 fields (draw, six numbers, bonus), found 2", 2},
      {"a fault among the first 32767 draws of a history too long", WithLine(DistinctCsv(32800), 20000, ""),
       "draws.csv, line 20000: empty line", 20000},
      {"a million commas", "draw,n1,n2,n3,n4,n5,n6,bonus\n" + std::string(1000000, ','),
       "draws.csv, line 2: expected 8 fields (draw, six numbers, bonus), found 1000001", 2},
      {"repeated number", WithLine(good, 14, "13,1,9,9,25,33,44,49"), "draws.csv, line 14: number 9 appears twice", 14},
      {"not ascending", WithLine(good, 14, "13,1,17,9,25,33,44,49"),
       "draws.csv, line 14: regular numbers not in ascending order: 17 before 9", 14},
      {"bonus among the regular numbers", WithLine(good, 14, "13,1,9,17,25,33,44,44"),
       "draws.csv, line 14: bonus number 44 is among the regular numbers", 14},
      {"gap in the draw numbers", WithLine(good, 14, "14,1,9,17,25,33,44,49"),
       "draws.csv, line 14: draw number 14 out of sequence, expected 13", 14},
      {"repeated draw number", WithLine(good, 14, "12,1,9,17,25,33,44,49"),
       "draws.csv, line 14: draw number 12 out of sequence, expected 13", 14},
      {"not counted from 1", WithLine(good, 2, "0,1,9,17,25,33,41,49"),
       "draws.csv, line 2: draw number 0 out of sequence, expected 1", 2},
      {"blank line inside", WithLine(good, 14, ""), "draws.csv, line 14: empty line", 14},
      {"earliest fault wins", WithLine(WithLine(good, 30, "29,0,1,2,3,4,5,6"), 14, "13,1,1,17,25,33,44,49"),
       "draws.csv, line 14: number 1 appears twice", 14},
      {"more draws than the count holds", DistinctCsv(32768), "draws.csv, line 32769: more than 32767 draws", 32769},
      {"absurdly large", std::string(5u << 20, '7'), "draws.csv: file too large for a draw history", 0},
  };
  // The whole message is compared, so a change to any wording in the reader must be made in this
  // table too.
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
    ASSERT_FALSE(p.ok()) << c.what;
    EXPECT_EQ(p.error->Message(), c.message) << c.what;
    EXPECT_EQ(p.error->line, c.line) << c.what;
    EXPECT_EQ(p.error->file, "draws.csv") << c.what;
    EXPECT_TRUE(p.draws.empty()) << c.what << ": no partial acceptance";
  }
}

// Reading takes memory in proportion to the draws, not to the lines or fields: inputs
// of the largest size made of blank lines or commas, read in a child process whose
// peak resident memory is compared before and after.
TEST(HistoryCsv, ReadingAFileAtTheSizeLimitTakesLittleMemoryBeyondIt) {
  // The texts fill the size limit without passing it; a larger one would be refused for its size
  // and show nothing about the memory used on lines and fields.
  const std::size_t size = kMaximumHistoryBytes;
  const std::string header = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"blank lines", std::string(size, '\n')},
      {"blank lines after the header", header + std::string(size - header.size(), '\n')},
      {"one line of commas", header + std::string(size - header.size(), ',')},
      {"lines of one comma",
       [&] {
         // Each added line takes two bytes, so the text stops at the limit or one byte short of
         // it.
         std::string t = header;
         while (t.size() + 2 <= size) t += ",\n";
         return t;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LE(c.text.size(), size);
    // Peak resident memory never falls during a process, so a large earlier case would hide the
    // growth of a later one. A child for each case keeps the measurements apart, and the answer
    // comes back as text.
    const std::optional<std::string> grown = testing::InChildWithin(60, [&] {
      rusage before{}, after{};
      getrusage(RUSAGE_SELF, &before);
      const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
      getrusage(RUSAGE_SELF, &after);
      // ru_maxrss is in kilobytes on Linux, hence the factor 1024. Since the peak cannot fall, the
      // difference is never negative, which leaves -1 free to mean that the text was accepted.
      return std::to_string(p.ok() ? -1 : (after.ru_maxrss - before.ru_maxrss) * 1024);
    });
    ASSERT_TRUE(grown.has_value());
    // Fails on the -1 of an accepted text, which would otherwise pass the upper bound below as if
    // it were very little memory.
    EXPECT_GE(std::stoll(*grown), 0) << "accepted";
    // A few times the file at most (the text itself is already in memory).
    EXPECT_LT(std::stoll(*grown), static_cast<long long>(2 * size)) << "bytes of peak resident memory added";
  }
}

TEST(HistoryCsv, MessageNamesTheFileAsGiven) {
  // Five draws fail the rule for the whole file, so the message is the path as passed in, a colon
  // and the rule, with no line number and no shortening to the file name.
  const HistoryParse p = ParseHistoryCsv(DistinctCsv(5), "/home/user/.local/share/Tidewell/draws.csv");
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.error->Message(), "/home/user/.local/share/Tidewell/draws.csv: 5 draws, at least 208 needed");
}

}  // namespace
}  // namespace tw

#include "data/history_csv.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/history_fixtures.h"

namespace tw {
namespace {

using testing::DistinctCsv;
using testing::DistinctHistory;

// Replaces line `n` (1-based, the header is line 1) of a CSV text.
std::string WithLine(std::string text, int n, const std::string& replacement) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  return text.replace(start, end - start, replacement);
}

TEST(HistoryCsv, EmbeddedHistoryIsValidAndInTheWrittenForm) {
  const HistoryParse p = ParseHistoryCsv(EmbeddedDrawsCsv(), "draws.csv");
  ASSERT_TRUE(p.ok()) << p.error->Message();
  EXPECT_EQ(p.draws.size(), 513u);
  for (const DrawRecord& r : p.draws) EXPECT_TRUE(IsValidRecord(r));
  EXPECT_EQ(WriteHistoryCsv(p.draws), EmbeddedDrawsCsv());
}

TEST(HistoryCsv, WrittenHistoryReadsBackTheSame) {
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
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
    ASSERT_TRUE(p.ok()) << c.what << ": " << p.error->Message();
    EXPECT_EQ(p.draws, DistinctHistory(210)) << c.what;
  }
}

TEST(HistoryCsv, RefusesABadFileWholeNamingFileLineAndRule) {
  const std::string good = DistinctCsv(220);
  // Line 14 holds draw 13.
  struct Case {
    const char* what;
    std::string text;
    const char* message;
    int line;
  } cases[] = {
      {"empty file", "", "draws.csv: file is empty", 0},
      {"header missing", good.substr(good.find('\n') + 1),
       "draws.csv, line 1: first line must be the header draw,n1,n2,n3,n4,n5,n6,bonus", 1},
      {"header misspelt", WithLine(good, 1, "draw,n1,n2,n3,n4,n5,n6,bonu"),
       "draws.csv, line 1: first line must be the header draw,n1,n2,n3,n4,n5,n6,bonus", 1},
      {"header only", "draw,n1,n2,n3,n4,n5,n6,bonus\n", "draws.csv: 0 draws, at least 208 needed", 0},
      {"one draw short", DistinctCsv(207), "draws.csv: 207 draws, at least 208 needed", 0},
      {"seven fields", WithLine(good, 14, "13,1,9,17,25,33,44"),
       "draws.csv, line 14: expected 8 fields (draw, six numbers, bonus), found 7", 14},
      {"trailing comma", WithLine(good, 14, "13,1,9,17,25,33,44,49,"),
       "draws.csv, line 14: expected 8 fields (draw, six numbers, bonus), found 9", 14},
      {"empty field", WithLine(good, 14, "13,1,9,,25,33,44,49"), "draws.csv, line 14: empty field", 14},
      {"letters", WithLine(good, 14, "13,1,9,17,x5,33,44,49"), "draws.csv, line 14: field is not a whole number", 14},
      {"negative", WithLine(good, 14, "13,-1,9,17,25,33,44,49"), "draws.csv, line 14: field is not a whole number",
       14},
      {"blank inside a field", WithLine(good, 14, "13, 1,9,17,25,33,44,49"),
       "draws.csv, line 14: field is not a whole number", 14},
      {"number 0", WithLine(good, 14, "13,0,9,17,25,33,44,49"), "draws.csv, line 14: number outside 1 to 49", 14},
      {"number 50", WithLine(good, 14, "13,1,9,17,25,33,50,49"), "draws.csv, line 14: number outside 1 to 49", 14},
      {"bonus 50", WithLine(good, 14, "13,1,9,17,25,33,44,50"), "draws.csv, line 14: number outside 1 to 49", 14},
      {"number too long for any integer", WithLine(good, 14, "13,1,9,17,25,33,44,99999999999999999999"),
       "draws.csv, line 14: number outside 1 to 49", 14},
      {"repeated number", WithLine(good, 14, "13,1,9,9,25,33,44,49"), "draws.csv, line 14: repeated number", 14},
      {"not ascending", WithLine(good, 14, "13,1,17,9,25,33,44,49"),
       "draws.csv, line 14: regular numbers not in ascending order", 14},
      {"bonus among the regular numbers", WithLine(good, 14, "13,1,9,17,25,33,44,44"),
       "draws.csv, line 14: bonus number among the regular numbers", 14},
      {"gap in the draw numbers", WithLine(good, 14, "14,1,9,17,25,33,44,49"),
       "draws.csv, line 14: draw number 14 out of sequence, expected 13", 14},
      {"repeated draw number", WithLine(good, 14, "12,1,9,17,25,33,44,49"),
       "draws.csv, line 14: draw number 12 out of sequence, expected 13", 14},
      {"not counted from 1", WithLine(good, 2, "0,1,9,17,25,33,41,49"),
       "draws.csv, line 2: draw number 0 out of sequence, expected 1", 2},
      {"blank line inside", WithLine(good, 14, ""), "draws.csv, line 14: empty line", 14},
      {"earliest fault wins", WithLine(WithLine(good, 30, "29,0,1,2,3,4,5,6"), 14, "13,1,1,17,25,33,44,49"),
       "draws.csv, line 14: repeated number", 14},
      {"more draws than the count holds", DistinctCsv(32768), "draws.csv, line 32769: more than 32767 draws", 32769},
      {"absurdly large", std::string(5u << 20, '7'), "draws.csv: file too large for a draw history", 0},
  };
  for (const Case& c : cases) {
    const HistoryParse p = ParseHistoryCsv(c.text, "draws.csv");
    ASSERT_FALSE(p.ok()) << c.what;
    EXPECT_EQ(p.error->Message(), c.message) << c.what;
    EXPECT_EQ(p.error->line, c.line) << c.what;
    EXPECT_EQ(p.error->file, "draws.csv") << c.what;
    EXPECT_TRUE(p.draws.empty()) << c.what << ": no partial acceptance";
  }
}

TEST(HistoryCsv, MessageNamesTheFileAsGiven) {
  const HistoryParse p = ParseHistoryCsv(DistinctCsv(5), "/home/user/.local/share/Tidewell/draws.csv");
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.error->Message(), "/home/user/.local/share/Tidewell/draws.csv: 5 draws, at least 208 needed");
}

}  // namespace
}  // namespace tw

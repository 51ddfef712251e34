// Replays the fuzzing corpus through the reader: each input is either refused or a
// history the separate check accepts. The check itself is tested first, since a
// check that passes everything would make both the replay and the fuzzing idle.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QDate>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/history_csv.h"
#include "data/history_fixtures.h"
#include "support/file_layer_check.h"
#include "support/history_check.h"

namespace tw {
namespace {

using testing::CheckAcceptedHistory;
using testing::DistinctCsv;
using testing::DistinctHistory;

std::string WithLine(std::string text, int n, const std::string& replacement) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  return text.replace(start, end - start, replacement);
}

TEST(HistoryCheck, PassesValidHistoriesInEveryToleratedForm) {
  const std::string lf = DistinctCsv(208);
  std::string crlf;
  // Builds the CRLF form by widening each line feed; other bytes are copied as they are.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::vector<DrawRecord> draws = DistinctHistory(208);
  // Cutting one byte from the CRLF text removes just the final line feed, so its last line ends in
  // a lone CR, which must still pass. The last text writes draw 1 with leading zeros, and its
  // values still match the same draws.
  for (const std::string& text : {lf, crlf, lf.substr(0, lf.size() - 1), crlf.substr(0, crlf.size() - 1), lf + "\n\r\n",
                                  "\xEF\xBB\xBF" + lf, WithLine(lf, 2, "01,01,09,17,25,33,42,49")})
    EXPECT_EQ(CheckAcceptedHistory(text, draws), "") << text.substr(0, 80);
  // The dated form is compared with the same draws; the check is handed no separate list of days.
  EXPECT_EQ(CheckAcceptedHistory(testing::DistinctDatedCsv(208), draws), "");
}

TEST(HistoryCheck, FindsEveryBrokenDateRule) {
  // Draw 13 lies twelve steps of 7 days after January 3, 84 days in all, which gives March 28.
  const std::string good = testing::DistinctDatedCsv(210, QDate(2001, 1, 3), 7);
  const std::vector<DrawRecord> draws = DistinctHistory(210);
  // Line 14 holds draw 13, on 2001-03-28; draw 12 was on 2001-03-21.
  ASSERT_EQ(CheckAcceptedHistory(good, draws), "");
  // In turn: the previous draw's date again, the day before it, February 29 in a year without one,
  // a month of one digit, a line without its date, and a good date followed by a bonus equal to
  // the sixth number.
  for (const char* line :
       {"13,2001-03-21,1,9,17,25,33,44,49", "13,2001-03-20,1,9,17,25,33,44,49", "13,2001-02-29,1,9,17,25,33,44,49",
        "13,2001-3-28,1,9,17,25,33,44,49", "13,1,9,17,25,33,44,49", "13,2001-03-28,1,9,17,25,33,44,44"})
    EXPECT_NE(CheckAcceptedHistory(WithLine(good, 14, line), draws), "") << line;
}

TEST(HistoryCheck, FindsEveryBrokenRuleAndEveryMismatchWithTheDraws) {
  const std::string good = DistinctCsv(210);
  const std::vector<DrawRecord> draws = DistinctHistory(210);
  // Line 14 holds draw 13.
  std::vector<DrawRecord> changed = draws;
  // Index 12 is draw 13 and index 7 its bonus, 49 in the text. 48 is in range and not among the
  // regular numbers, so the record is valid in itself and just the comparison with the text can
  // find the change.
  changed[12][7] = 48;
  // Most rows break the text and keep the right draws. The row with too few draws shortens both to
  // 207, so that the two agree and the count is what fails. The last three keep a good text and
  // change the draws instead, as a faulty reader would.
  struct Case {
    const char* what;
    std::string text;
    std::vector<DrawRecord> draws;
  } cases[] = {
      {"header misspelt", WithLine(good, 1, "draw,n1,n2,n3,n4,n5,n6,bonu"), draws},
      {"header followed by text", WithLine(good, 1, "draw,n1,n2,n3,n4,n5,n6,bonus,"), draws},
      {"no header", good.substr(good.find('\n') + 1), draws},
      {"too few draws", DistinctCsv(207), DistinctHistory(207)},
      {"seven fields", WithLine(good, 14, "13,1,9,17,25,33,44"), draws},
      {"nine fields", WithLine(good, 14, "13,1,9,17,25,33,44,49,1"), draws},
      {"empty field", WithLine(good, 14, "13,1,9,,25,33,44,49"), draws},
      {"sign", WithLine(good, 14, "13,+1,9,17,25,33,44,49"), draws},
      {"blank", WithLine(good, 14, "13,1,9,17,25,33,44,49 "), draws},
      {"lone CR inside a line", WithLine(good, 14, "13,1,9,17,25,33\r,44,49"), draws},
      {"number 0", WithLine(good, 14, "13,0,9,17,25,33,44,49"), draws},
      {"number 50", WithLine(good, 14, "13,1,9,17,25,33,50,49"), draws},
      {"bonus 0", WithLine(good, 14, "13,1,9,17,25,33,44,0"), draws},
      {"repeated number", WithLine(good, 14, "13,1,9,9,25,33,44,49"), draws},
      {"descending", WithLine(good, 14, "13,1,17,9,25,33,44,49"), draws},
      {"bonus among the regular numbers", WithLine(good, 14, "13,1,9,17,25,33,44,1"), draws},
      {"gap in the draw numbers", WithLine(good, 14, "14,1,9,17,25,33,44,49"), draws},
      {"blank line between draws", WithLine(good, 14, ""), draws},
      {"reader returned another bonus", good, changed},
      {"reader dropped a draw", good, DistinctHistory(209)},
      {"reader added a draw", good, DistinctHistory(211)},
  };
  // An empty string means accepted, so any complaint passes here; its wording is not compared.
  for (const Case& c : cases) EXPECT_NE(CheckAcceptedHistory(c.text, c.draws), "") << c.what;
}

TEST(FuzzCorpus, EveryInputIsRefusedOrAValidHistory) {
  const std::filesystem::path dir = std::filesystem::path(TW_SOURCE_DIR) / "tests/data/fuzz_corpus";
  int files = 0;
  int accepted = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    // An empty file inserts nothing and sets the buffer's fail bit, but str() still gives the
    // empty text, so such an input is replayed too.
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const HistoryParse p = ParseHistoryCsv(text, entry.path().filename().string());
    ++files;
    if (!p.ok()) {
      // A refused input must not hand over the draws read before the fault.
      EXPECT_TRUE(p.draws.empty()) << entry.path();
      continue;
    }
    ++accepted;
    EXPECT_EQ(CheckAcceptedHistory(text, p.draws), "") << entry.path();
  }
  // Both outcomes must be represented, or the replay proves little.
  EXPECT_GT(accepted, 0);
  // files counts refused and accepted inputs together, so a count above accepted means at least
  // one was refused.
  EXPECT_GT(files, accepted);
}

// The same inputs, and inputs on both sides of the size limit, as draws.csv in a real
// folder: each is taken or moved aside whole, and a save after the start reads back.
TEST(FuzzCorpus, EveryInputAsTheSavedFileIsTakenOrMovedAsideWhole) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::string dir = temp.path().toStdString();
  const std::filesystem::path corpus = std::filesystem::path(TW_SOURCE_DIR) / "tests/data/fuzz_corpus";
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    EXPECT_EQ(testing::CheckFileLayer(buffer.str(), dir), "") << entry.path();
  }
  // The longest history there can be, padded with line ends up to the limit, and past it.
  std::string longest = DistinctCsv(32767);
  // The padding below works only if the text fits: resize on a longer one would cut off draws
  // instead of adding line ends.
  ASSERT_LE(longest.size(), kMaximumHistoryBytes);
  longest.resize(kMaximumHistoryBytes, '\n');
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"at the size limit", longest},
      {"one byte past it", longest + "\n"},
      {"blank lines up to the limit", std::string(kMaximumHistoryBytes, '\n')},
      {"commas past the limit", std::string(kMaximumHistoryBytes + 1, ',')},
  };
  // The padded history and the same text with one more line feed differ by a single byte, which
  // puts them on either side of the limit. The other two hold no draws, one at the limit and one a
  // byte past it.
  for (const Case& c : cases) EXPECT_EQ(testing::CheckFileLayer(c.text, dir), "") << c.what;
}

}  // namespace
}  // namespace tw

// The commands that print a screen's figures, run as processes on a data folder of their
// own: for a table of views each prints what the screen's model gives, as lines and as CSV;
// figures of the built-in history and of a small saved one worked out by hand; options not
// understood and a history that cannot be used.
#include <QDate>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_table.h"
#include "data/draw_figures.h"
#include "data/history_csv.h"
#include "dated/frequency_chart.h"
#include "dated/trend_graph.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::DataFolder;
using testing::Outcome;

// Runs the figure commands as child processes and compares their text with two kinds of
// expectation. The table of views calls the screens' models in this process on the built-in draws,
// which shows that command and screen agree but would miss an error they share; the tests with
// figures worked by hand are there for that. A history is chosen by what the data folder holds:
// the built-in one when nothing is saved, or the data/draws.csv a test writes before its first
// command. The last two tests cover refusals, with exit code 2 for the options and 1 for the
// history, and nothing on standard output.
QStringList Args(const std::vector<std::string>& words) {
  QStringList l;
  for (const std::string& w : words) l << QString::fromStdString(w);
  return l;
}

// Splits at '\n' and drops whatever follows the last one, so the number of lines is the number of
// finished lines. A '\r' before the newline stays on its line, which the CSV checks rely on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Pairs a command line with the model call that must give the same table. The model takes the
// store as an argument, so one store serves the whole list.
struct View {
  std::vector<std::string> args;
  std::function<FigureTable(const DrawStore&)> model;
};

// Every figure command over a range of views: the lines and the CSV table are the model's.
TEST(FigureCommands, EachViewPrintsTheFiguresOfTheScreensModel) {
  using P = TimePeriod;
  using B = BonusMode;
  // Bonus 6 leaves the bonus number out, and without the option it is counted. Without a period
  // the analyses take two years but "draws" takes the whole history. "03" reads as 3. The dates
  // stand for draw indexes counted from 0: 1.2.1992 is read day first, as February 1, which is
  // index 1, and December 18, 1996 is index 510, two before the last.
  const std::vector<View> views = {
      {{"frequency"},
       [](const DrawStore& s) { return FrequencyFigures(ComputeFrequencyAnalysis(s, P::PastTwoYears, B::Included)); }},
      {{"frequency", "--period", "5", "--bonus", "6"},
       [](const DrawStore& s) { return FrequencyFigures(ComputeFrequencyAnalysis(s, P::PastSixWeeks, B::Excluded)); }},
      {{"frequency", "--period", "03"},
       [](const DrawStore& s) { return FrequencyFigures(ComputeFrequencyAnalysis(s, P::PastSixMonths, B::Included)); }},
      {{"regression", "--number", "9"},
       [](const DrawStore& s) { return RegressionFigures(ComputeRegressionChart(s, 9, B::Included)); }},
      {{"regression", "--number", "49", "--bonus", "6"},
       [](const DrawStore& s) { return RegressionFigures(ComputeRegressionChart(s, 49, B::Excluded)); }},
      {{"conjunction", "--number", "1"},
       [](const DrawStore& s) {
         return ConjunctionFigures(ComputeConjunctionChart(s, P::PastTwoYears, B::Included, 1));
       }},
      {{"conjunction", "--number", "33", "--period", "4", "--bonus", "6"},
       [](const DrawStore& s) {
         return ConjunctionFigures(ComputeConjunctionChart(s, P::PastThreeMonths, B::Excluded, 33));
       }},
      {{"overdue"}, [](const DrawStore& s) { return OverdueFigures(ComputeOverdueChart(s, B::Included)); }},
      {{"overdue", "--bonus", "6"},
       [](const DrawStore& s) { return OverdueFigures(ComputeOverdueChart(s, B::Excluded)); }},
      {{"patterns"}, [](const DrawStore& s) { return PatternsFigures(s, B::Included, 1); }},
      {{"patterns", "--number", "17", "--bonus", "6"},
       [](const DrawStore& s) { return PatternsFigures(s, B::Excluded, 17); }},
      {{"skipping", "--number", "9"},
       [](const DrawStore& s) { return SkippingFigures(ComputeSkippingTable(s, 9, B::Included, P::PastTwoYears)); }},
      {{"skipping", "--number", "40", "--period", "6", "--bonus", "6"},
       [](const DrawStore& s) { return SkippingFigures(ComputeSkippingTable(s, 40, B::Excluded, P::SinceDayOne)); }},
      {{"chart", "--to", "1996-12-25"}, [](const DrawStore& s) { return FrequencyChartFigures(s, 512, B::Included); }},
      {{"chart", "--to", "29 Jan 1992", "--bonus", "6"},
       [](const DrawStore& s) { return FrequencyChartFigures(s, 0, B::Excluded); }},
      {{"chart", "--to", "1.2.1992"}, [](const DrawStore& s) { return FrequencyChartFigures(s, 1, B::Included); }},
      {{"trend", "--number", "9", "--from", "1992-01-29"},
       [](const DrawStore& s) { return TrendFigures(s, 0, s.TotalDraws(), 9, B::Included); }},
      {{"trend", "--number", "12", "--from", "December 18, 1996", "--bonus", "6"},
       [](const DrawStore& s) { return TrendFigures(s, 510, s.TotalDraws(), 12, B::Excluded); }},
      {{"draws"}, [](const DrawStore& s) { return DrawFigures(s, P::SinceDayOne); }},
      {{"draws", "--period", "1"}, [](const DrawStore& s) { return DrawFigures(s, P::PastTwoYears); }},
  };
  // The same draws the child process falls back on, as the folder below has no saved history.
  const DrawStore store = EmbeddedStore();
  DataFolder f;
  for (const View& v : views) {
    SCOPED_TRACE(Args(v.args).join(" ").toStdString());
    const FigureTable expected = v.model(store);
    const Outcome lines = f.Tidewell(Args(v.args));
    // Stops at the first view that fails, since the comparisons after it would only repeat the
    // failure.
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, FigureLinesText(expected));
    std::vector<std::string> csvArgs = v.args;
    // Goes in right behind the command's name and so before its other options, as in "frequency
    // --csv --period 5".
    csvArgs.insert(csvArgs.begin() + 1, "--csv");
    const Outcome csv = f.Tidewell(Args(csvArgs));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, FigureCsv(expected));
    // "--" ends the options and changes nothing.
    std::vector<std::string> ended = v.args;
    // Nothing follows the "--" here. A word after it would be an operand, which the usage test
    // below shows refused.
    ended.push_back("--");
    EXPECT_EQ(f.Tidewell(Args(ended)).out, lines.out);
  }
}

// The date a draw of the calendar rule falls on: Wednesdays and Saturdays from January 29, 1992.
std::string RuleDate(int index) {
  // An even index is a Wednesday and an odd one the Saturday three days later. Index 1 gives
  // 1992-02-01, and index 512 is 256 weeks on, 1996-12-25.
  return QDate(1992, 1, 29).addDays(7 * (index / 2) + 3 * (index % 2)).toString(Qt::ISODate).toStdString();
}

TEST(FigureCommands, TheBuiltInHistorysKnownDrawsAndFiguresWorkedByHand) {
  DataFolder f;
  const Outcome all = f.Tidewell({"draws"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const std::vector<std::string> lines = Lines(all.out);
  // The draws below are looked up by index up to 512, so a shorter output has to stop the test.
  ASSERT_EQ(lines.size(), 513u);
  // The index counts from 0 while the printed draw number is one higher. The bonus is the last of
  // the seven numbers.
  struct Known {
    int index;
    const char* numbers;
  };
  // Besides both ends of the history, this takes draws from inside it: index 305 is 513 - 208,
  // where the latest 208 begin.
  for (const Known& k :
       {Known{0, "3 4 18 41 42 45 35"}, Known{1, "4 9 15 22 34 35 32"}, Known{2, "7 8 31 38 46 49 39"},
        Known{305, "17 30 33 35 37 45 47"}, Known{415, "5 9 14 16 31 46 40"}, Known{416, "8 15 20 33 44 47 25"},
        Known{510, "12 25 41 44 46 48 39"}, Known{511, "2 10 12 13 40 48 36"}, Known{512, "9 11 13 34 38 42 41"}})
    EXPECT_EQ(lines[static_cast<std::size_t>(k.index)],
              std::to_string(k.index + 1) + " " + RuleDate(k.index) + " " + k.numbers);
  EXPECT_EQ(lines.back(), "513 1996-12-25 9 11 13 34 38 42 41");
  // The latest 208 start with the oldest of the ring, draw 306; the latest 12 with draw 502.
  EXPECT_EQ(Lines(f.Tidewell({"draws", "--period", "1"}).out).front().rfind("306 ", 0), 0u);
  // 513 - 12 = 501 draws come before the latest twelve, so they start with draw 502.
  const std::vector<std::string> twelve = Lines(f.Tidewell({"draws", "--period", "5", "--csv"}).out);
  ASSERT_EQ(twelve.size(), 13u);
  // CSV lines end in "\r\n" and Lines() cuts only at the '\n', so the '\r' is part of what is
  // compared.
  EXPECT_EQ(twelve[0], "draw,date,n1,n2,n3,n4,n5,n6,bonus\r");
  EXPECT_EQ(twelve[1].rfind("502,", 0), 0u);
  EXPECT_EQ(twelve[12], "513,1996-12-25,9,11,13,34,38,42,41\r");

  // Up to the second draw: its numbers and the first's, 4 and 35 twice (35 once a bonus).
  std::string upToTwo = "draws 2\nfrom 1992-01-29\nto 1992-02-01\n";
  std::string regularOnly = upToTwo;
  for (int n = 1; n <= 49; ++n) {
    const int twice = n == 4 || n == 35;
    const int once = n == 3 || n == 18 || n == 41 || n == 42 || n == 45 || n == 9 || n == 15 || n == 22 || n == 34;
    // 32 was drawn only as the second draw's bonus, so it counts once here and not at all in the
    // text without the bonus, where 35 also falls from 2 to 1. The counts add up to 14 with the
    // bonus and 12 without, seven or six for each of the two draws.
    upToTwo += "count " + std::to_string(n) + " " + std::to_string(twice ? 2 : once || n == 32 ? 1 : 0) + "\n";
    regularOnly += "count " + std::to_string(n) + " " + std::to_string(n == 4 ? 2 : once || n == 35 ? 1 : 0) + "\n";
  }
  EXPECT_EQ(f.Tidewell({"chart", "--to", "1992-02-01"}).out, upToTwo);
  // The same day written in another form, so the text differs from the one before by the bonus
  // alone.
  EXPECT_EQ(f.Tidewell({"chart", "--to", "Feb 1, 1992", "--bonus", "6"}).out, regularOnly);

  // 12 in draws 511 and 512, not in 513: up by 49/7 - 1 = 6 twice, then down by 1; without
  // the bonus a hit lifts by 49/6 - 1 = 7.1667.
  EXPECT_EQ(f.Tidewell({"trend", "--number", "12", "--from", "1996-12-18"}).out,
            "number 12\ndraws 3\ndraw 511 1996-12-18 1 6.0000\ndraw 512 1996-12-21 1 12.0000\n"
            "draw 513 1996-12-25 0 11.0000\n");
  // Starting at the latest draw leaves one line, and the value starts from 0: 9 is in that draw,
  // which gives 49/6 - 1 = 7.1667.
  EXPECT_EQ(f.Tidewell({"trend", "--number", "9", "--from", "25.12.1996", "--bonus", "6"}).out,
            "number 9\ndraws 1\ndraw 513 1996-12-25 1 7.1667\n");
}

// 208 draws of 2..7 with the bonus 8, but for the 1st, 5th and 12th of the latest 12, where
// 1 stands in for 2.
std::string ThreeHitsOfOne() {
  // There is no date column. 208 draws is the least an import accepts. The latest twelve are 197
  // to 208, so their 1st, 5th and 12th are 197, 201 and 208. Since 1 takes the place of 2, a draw
  // never holds both and keeps its numbers in ascending order.
  std::string s = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= 208; ++d)
    s += std::to_string(d) + (d == 197 || d == 201 || d == 208 ? ",1" : ",2") + ",3,4,5,6,7,8\n";
  return s;
}

TEST(FigureCommands, ASmallSavedHistoryWorkedByHand) {
  DataFolder f;
  // Written straight into the data folder without an import, so the commands read it as the
  // history in use in place of the built-in one.
  f.Write("data/draws.csv", ThreeHitsOfOne());
  // The latest 12 draws, 1 in the 1st, 5th and 12th: mean x 6.5, mean y 0.25, Sxy -1.5,
  // Sxx 143, so a slope of -0.0104895 per draw (factor -10.49 per thousand), correlation
  // -1.5 / sqrt(143 * 2.25) = -0.0836, 0.699 % of the variance, frequency 25.00 %.
  const std::vector<std::string> regression = Lines(f.Tidewell({"regression", "--number", "1"}).out);
  // Two heading lines, the three hits and then the periods, with the twelve-draw period last at
  // index 9.
  ASSERT_EQ(regression.size(), 10u);
  EXPECT_EQ(regression[0], "draws 208");
  EXPECT_EQ(regression[1], "number 1");
  EXPECT_EQ(regression[2], "hit 197");
  EXPECT_EQ(regression[3], "hit 201");
  EXPECT_EQ(regression[4], "hit 208");
  // The last figure is not from the draws: 7/49 is 14.29 %, the share that chance gives a number
  // when seven of 49 come up.
  EXPECT_EQ(regression[9], "period 5 12 -10.49 -0.0836 0.699 25.00 14.29");

  std::string frequency = "draws 12\n";
  // 1 came up three times and 2 in the other nine draws, while 3 to 7 and the bonus 8 were in all
  // twelve. The sum 3 + 9 + 6 * 12 = 84 is twelve draws of seven numbers.
  for (int n = 1; n <= 49; ++n)
    frequency += "count " + std::to_string(n) + " " + (n == 1 ? "3" : n == 2 ? "9" : n <= 8 ? "12" : "0") + "\n";
  EXPECT_EQ(f.Tidewell({"frequency", "--period", "5"}).out, frequency);

  // With 1 in three draws: 3 to 7 (and the bonus 8) each three times, 2 never.
  std::string conjunction = "draws 12\ndrawn 1 3\n";
  // 2 stays at 0 because it is missing from exactly the draws that hold 1.
  for (int n = 2; n <= 49; ++n)
    conjunction += "count " + std::to_string(n) + " " + (n >= 3 && n <= 8 ? "3" : "0") + "\n";
  EXPECT_EQ(f.Tidewell({"conjunction", "--number", "1", "--period", "5"}).out, conjunction);

  // 1 came up in draws 197, 201 and 208: its marks there, and nowhere else.
  const std::vector<std::string> patterns = Lines(f.Tidewell({"patterns"}).out);
  // Two heading lines and one for each of the 49 numbers, so the marks of n are at index n + 1: 1
  // at 2, 8 at 9 and 9 at 10.
  ASSERT_EQ(patterns.size(), 51u);
  std::string marks = "marks 1";
  // One mark for each of the 208 draws, oldest first.
  for (int d = 1; d <= 208; ++d) marks += d == 197 || d == 201 || d == 208 ? " 1" : " 0";
  EXPECT_EQ(patterns[2], marks);
  std::string bonusMarks = "marks 8", none = "marks 9";
  for (int d = 1; d <= 208; ++d) bonusMarks += " 1", none += " 0";
  EXPECT_EQ(patterns[9], bonusMarks);
  EXPECT_EQ(patterns[10], none);
  // 8 came up only as the bonus, so with the bonus left out its marks are all 0. substr(7) cuts
  // "marks 9" off the row of zeros so that it can be used for 8.
  EXPECT_EQ(Lines(f.Tidewell({"patterns", "--bonus", "6"}).out)[9], "marks 8" + none.substr(7));
}

TEST(FigureCommands, OptionsNotUnderstoodAreAUsageErrorWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The upper limit of --period depends on the command: 5 for frequency, 6 for draws. Signs are
  // refused though a leading zero is accepted. A date with slashes is refused for its form, even
  // where 25 could only be a day. A date between two draws is answered with its neighbours, one
  // after the last draw with the range alone.
  const Case cases[] = {
      {{"frequency", "--period", "6"}, "tidewell: frequency: --period takes 1 to 5, not 6\n"},
      {{"frequency", "--period", "+1"}, "tidewell: frequency: --period takes 1 to 5, not +1\n"},
      {{"frequency", "--number", "3"}, "tidewell: frequency: unknown option --number\n"},
      {{"regression"}, "tidewell: regression: needs --number N\n"},
      {{"regression", "--number", "50"}, "tidewell: regression: --number takes a number from 1 to 49, not 50\n"},
      {{"regression", "--number", "0"}, "tidewell: regression: --number takes a number from 1 to 49, not 0\n"},
      {{"conjunction", "--number"}, "tidewell: conjunction: --number needs a value\n"},
      {{"overdue", "--csv", "--csv"}, "tidewell: overdue: --csv given twice\n"},
      {{"overdue", "5"}, "tidewell: overdue: takes no operand, not 5\n"},
      {{"patterns", "--", "--csv"}, "tidewell: patterns: takes no operand, not --csv\n"},
      {{"skipping", "--number", "9", "--bonus", "8"},
       "tidewell: skipping: --bonus takes 6 (bonus number left out) or 7 (counted), not 8\n"},
      {{"chart"}, "tidewell: chart: needs --to DATE\n"},
      {{"chart", "--to", "12/25/1996"},
       "tidewell: chart: --to takes a draw's date: date 12/25/1996 has slashes, which read two ways (day first or "
       "month first); write it as YYYY-MM-DD, DD.MM.YYYY, D Mon YYYY, D-Mon-YYYY or Month D, YYYY\n"},
      {{"chart", "--to", "1996-12-26"},
       "tidewell: chart: --to 1996-12-26: no draw of the history in use was on 1996-12-26; its draws run from "
       "1992-01-29 to 1996-12-25\n"},
      {{"trend", "--number", "9", "--from", "1996-12-22"},
       "tidewell: trend: --from 1996-12-22: no draw of the history in use was on 1996-12-22; its draws run from "
       "1992-01-29 to 1996-12-25, the nearest ones on 1996-12-21 and 1996-12-25\n"},
      {{"trend", "--from", "1996-12-25"}, "tidewell: trend: needs --number N\n"},
      {{"draws", "--period", "7"}, "tidewell: draws: --period takes 1 to 6, not 7\n"},
      {{"draws", "--bonus", "6"}, "tidewell: draws: unknown option --bonus\n"},
  };
  DataFolder f;
  for (const Case& c : cases) {
    SCOPED_TRACE(Args(c.args).join(" ").toStdString());
    const Outcome r = f.Tidewell(Args(c.args));
    // A well-formed date on which no draw took place counts as a usage error too.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // The expected text ends in a newline, so the first line has to match in full, while more may
    // follow it.
    EXPECT_EQ(r.err.substr(0, std::string(c.says).size()), c.says);
  }
}

TEST(FigureCommands, AnUnusableHistoryIsRefusedWithTheReason) {
  DataFolder f;
  // A well-formed file with a single draw, far below the 208 needed.
  f.Write("data/draws.csv", "draw,n1,n2,n3,n4,n5,n6,bonus\n1,1,2,3,4,5,6,7\n");
  // The options are complete and valid, and 1992-01-29 is the rule's date for draw 1, so what is
  // refused can only be the history.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"frequency"},
                                             {"regression", "--number", "1"},
                                             {"conjunction", "--number", "1"},
                                             {"overdue"},
                                             {"patterns"},
                                             {"skipping", "--number", "1"},
                                             {"chart", "--to", "1992-01-29"},
                                             {"trend", "--number", "1", "--from", "1992-01-29"},
                                             {"draws", "--csv"}}) {
    SCOPED_TRACE(args.front());
    const Outcome r = f.Tidewell(Args(args));
    EXPECT_EQ(r.exitCode, 1);
    // Nothing is printed before the history is found unusable, not even the header line that --csv
    // would start with.
    EXPECT_EQ(r.out, "");
    // The message has to name the file at fault; the rest of its wording is left open.
    EXPECT_NE(r.err.find("draws.csv"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tw

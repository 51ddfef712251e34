// `tidewell pairs` and `tidewell shapes`, run as processes on a data folder of their own:
// what they print for a saved history worked out by hand, and their exit codes.
#include <QDir>
#include <string>

#include <gtest/gtest.h>

#include "chance/randomness_reference.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::Choose;
using testing::DataFolder;
using testing::Format;
using testing::Outcome;
using testing::RepeatedDrawCsv;

QStringList Files(const DataFolder& f) { return f.Files(); }

TEST(PairsCommand, ASavedHistoryOfOneRepeatedDraw) {
  DataFolder f;
  f.Write("data/draws.csv", RepeatedDrawCsv(208));
  // With the bonus the 21 pairs of 1..7 come up in all 208 draws, E = 208·42/2352; the ten
  // listed are the first by their lower numbers. Every one of 208 is beyond any fair chance.
  const Outcome all = f.Tidewell({"pairs"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  EXPECT_EQ(all.err, "");
  EXPECT_EQ(all.out,
            "draws 208\nexpected 3.7143\npair 1 2 208\npair 1 3 208\npair 1 4 208\npair 1 5 208\npair 1 6 208\n"
            "pair 1 7 208\npair 2 3 208\npair 2 4 208\npair 2 5 208\npair 2 6 208\nmost-chance 0.0000\n"
            "picked 1 2 208\npicked-chance high 0.0000\n");
  // The latest 12 without the bonus: pairs of 1..6 twelve times, E = 12·30/2352.
  const Outcome six = f.Tidewell({"pairs", "--period", "5", "--bonus", "6", "--top", "2"});
  ASSERT_EQ(six.exitCode, 0) << six.err;
  EXPECT_EQ(six.out,
            "draws 12\nexpected 0.1531\npair 1 2 12\npair 1 3 12\nmost-chance 0.0000\npicked 1 2 12\n"
            "picked-chance high 0.0000\n");
  // The pair picked as on the screen, either order: 1 and 8 never came up, where a fair history
  // gives 208·42/2352 = 3.71 and so low a count has chance (1 − 42/2352)^208 = 0.0236; 3 and 4
  // came up every time, 208.
  const Outcome never = f.Tidewell({"pairs", "--pair", "8,1", "--top", "1"});
  ASSERT_EQ(never.exitCode, 0) << never.err;
  EXPECT_EQ(never.out,
            "draws 208\nexpected 3.7143\npair 1 2 208\nmost-chance 0.0000\npicked 1 8 0\n"
            "picked-chance low 0.0236\n");
  const Outcome always = f.Tidewell({"pairs", "--pair", "03,4", "--top", "1", "--csv"});
  ASSERT_EQ(always.exitCode, 0) << always.err;
  EXPECT_NE(always.out.find("picked,3,4,208\r\npicked-chance,high,0.0000,\r\n"), std::string::npos) << always.out;
  for (const char* bad : {"3,3", "1,50", "0,2", "1", "1,2,3", "1;2", "+1,2", "1,"}) {
    const Outcome refused = f.Tidewell({"pairs", "--pair", bad});
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_NE(refused.err.find("tidewell: pairs: --pair takes two different numbers from 1 to 49 joined by a comma"),
              std::string::npos)
        << bad << ": " << refused.err;
  }
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

TEST(ShapesCommand, ASavedHistoryOfOneRepeatedDraw) {
  DataFolder f;
  f.Write("data/draws.csv", RepeatedDrawCsv(208));
  std::string oddExpected = "odd-expected", lowExpected = "low-expected";
  for (int j = 0; j <= 6; ++j) {
    oddExpected += " " + Format("%.2f", 208 * static_cast<double>(Choose(25, j) * Choose(24, 6 - j) / Choose(49, 6)));
    lowExpected += " " + Format("%.2f", 208 * static_cast<double>(Choose(24, j) * Choose(25, 6 - j) / Choose(49, 6)));
  }
  std::string repeatsExpected = "repeats-expected";
  double rest = 1;
  for (int r = 0; r <= 2; ++r) {
    const double q = static_cast<double>(Choose(6, r) * Choose(43, 6 - r) / Choose(49, 6));
    repeatsExpected += " " + Format("%.2f", 207 * q);
    rest -= q;
  }
  repeatsExpected += " " + Format("%.2f", 207 * rest);
  // Every draw has three odd, six low, the sum 21, neighbours, and all six of the draw
  // before. The odd panel's statistic is about 420 on six degrees of freedom, a chance
  // near 10^-88; the low and sum panels' exceed 2,000 and their chances are nil, so the
  // verdict names the first of those.
  const Outcome r = f.Tidewell({"shapes"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "draws 208\nodd 0 0 0 208 0 0 0\n" + oddExpected + "\nlow 0 0 0 0 0 0 208\n" + lowExpected +
                       "\nsum-mean 21.00\nconsecutive 208 " +
                       Format("%.2f", 208 * static_cast<double>(1 - Choose(44, 6) / Choose(49, 6))) +
                       "\nrepeats 0 0 0 207\n" + repeatsExpected + "\nverdict unusual low 0.0000\n");
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

TEST(PairsAndShapesCommands, TheBuiltInHistoryWithoutAFile) {
  DataFolder f;
  for (const char* command : {"pairs", "shapes"}) {
    const Outcome r = f.Tidewell({command});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("draws 513\n", 0), 0u) << r.out;
  }
  EXPECT_TRUE(Files(f).isEmpty());
}

TEST(PairsAndShapesCommands, OptionsNotUnderstoodAreAUsageError) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_NE(
      help.out.find(
          "\n  pairs [--period K] [--bonus 6|7] [--top N] [--pair A,B] [--csv]\n                        the pairs "
          "screen's figures\n"),
      std::string::npos)
      << help.out;
  EXPECT_NE(
      help.out.find("\n  shapes [--period K] [--csv]\n                        the draw-shapes screen's figures\n"),
      std::string::npos)
      << help.out;
  struct Case {
    const char* command;
    QStringList args;
  };
  for (const Case& c :
       {Case{"pairs", {"--top", "0"}}, Case{"pairs", {"--bonus", "8"}}, Case{"pairs", {"--top"}},
        Case{"pairs", {"extra"}}, Case{"shapes", {"--bonus", "6"}}, Case{"shapes", {"--period", "9"}}}) {
    const Outcome r = f.Tidewell(QStringList{c.command} + c.args);
    SCOPED_TRACE(c.command + (" " + c.args.join(' ').toStdString()));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(std::string("tidewell: ") + c.command + ": ", 0), 0u) << r.err;
  }
}

TEST(PairsAndShapesCommands, ARefusedSavedHistoryIsNamedAndLeftWhereItIs) {
  DataFolder f;
  std::string bad = RepeatedDrawCsv(208);
  bad.replace(bad.find("\n5,1,2,3,4,5,6,7\n") + 1, 15, "5,1,2,3,4,5,6,6");
  f.Write("data/draws.csv", bad);
  for (const char* command : {"pairs", "shapes"}) {
    const Outcome r = f.Tidewell({command});
    SCOPED_TRACE(command);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("draws.csv"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 6"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

}  // namespace
}  // namespace tw

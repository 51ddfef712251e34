// `tidewell randomness`, run as a process on a data folder of its own: the figures it
// prints for the built-in and for a saved history, and its exit codes.
#include <QDir>
#include <string>

#include <gtest/gtest.h>

#include "chance/randomness_reference.h"
#include "data/history_csv.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::DataFolder;
using testing::Outcome;
using testing::RepeatedDrawCsv;

QStringList Files(const DataFolder& f) { return f.Files(); }

TEST(RandomnessCommand, TheBuiltInHistoryByDefault) {
  DataFolder f;
  const Outcome r = f.Tidewell({"randomness"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const testing::Expected x = testing::Work(EmbeddedStore().DrawHistory(), 0, 7);
  ASSERT_TRUE(x.outside.empty());
  EXPECT_EQ(r.out, testing::ReportLines(x));
  // Reading the history in use changes nothing in the data folder.
  EXPECT_TRUE(Files(f).isEmpty());
}

TEST(RandomnessCommand, ASavedHistoryOfOneRepeatedDraw) {
  DataFolder f;
  f.Write("data/draws.csv", RepeatedDrawCsv(208));
  // With the bonus: 1..7 drawn 208 times, E = 208/7, so Σ(O−E)²/E = 8736 and times 48/42
  // it is 9984; 8..49 have never come up; every count is far outside the band.
  const Outcome all = f.Tidewell({"randomness"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  DrawRecord draw;
  for (int j = 1; j <= 7; ++j) draw[j] = static_cast<std::uint8_t>(j);
  const std::vector<DrawRecord> repeated(208, draw);
  const testing::Expected x = testing::Work(repeated, 0, 7);
  ASSERT_NEAR(x.chi2, 9984, 1e-9);
  ASSERT_EQ(x.outside.size(), 49u);
  ASSERT_EQ(x.absentNumbers.size(), 42u);
  EXPECT_EQ(all.out, testing::ReportLines(x));
  EXPECT_NE(all.out.find("\nverdict unusual "), std::string::npos) << all.out;
  // The latest 12 without the bonus: 1..6 drawn 12 times, E = 72/49, the statistic 12·48 = 576;
  // the band reaches 6, so only 1..6 lie outside it; 7..49 never came up.
  const Outcome six = f.Tidewell({"randomness", "--period", "5", "--bonus", "6"});
  ASSERT_EQ(six.exitCode, 0) << six.err;
  const testing::Expected y = testing::Work(repeated, 12, 6);
  ASSERT_NEAR(y.chi2, 576, 1e-9);
  ASSERT_EQ(y.outside, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(six.out, testing::ReportLines(y));
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

TEST(RandomnessCommand, OptionsNotUnderstoodAreAUsageError) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_NE(help.out.find("\n  randomness [--period K] [--bonus 6|7] [--csv]\n                        the randomness "
                          "check's figures\n"),
            std::string::npos)
      << help.out;
  for (const QStringList& args : {QStringList{"--period", "9"}, QStringList{"--bonus"}, QStringList{"--bonus", "8"},
                                  QStringList{"--period", "1", "--period", "2"}, QStringList{"extra"}}) {
    const Outcome r = f.Tidewell(QStringList{"randomness"} + args);
    SCOPED_TRACE(args.join(' ').toStdString());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("randomness"), std::string::npos) << r.err;
  }
}

TEST(RandomnessCommand, ARefusedSavedHistoryIsNamedAndLeftWhereItIs) {
  DataFolder f;
  std::string bad = RepeatedDrawCsv(208);
  bad.replace(bad.find("\n5,1,2,3,4,5,6,7\n") + 1, 15, "5,1,2,3,4,5,6,6");
  f.Write("data/draws.csv", bad);
  const Outcome r = f.Tidewell({"randomness"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("draws.csv"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 6"), std::string::npos) << r.err;
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

}  // namespace
}  // namespace tw

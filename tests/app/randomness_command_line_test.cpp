// `tidewell randomness`, run as a process on a data folder of its own: the figures it
// prints for the built-in and for a saved history, and its exit codes.
#include <QDir>
#include <string>

#include <gtest/gtest.h>

#include "analyses/randomness_reference.h"
#include "data/history_csv.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::DataFolder;
using testing::Outcome;

// What the data folder holds.
QStringList Files(const DataFolder& f) { return QDir(f.data).entryList(QDir::Files); }

// `count` draws of 1 2 3 4 5 6 and bonus 7, in the program's own form.
std::string RepeatedDrawCsv(int count) {
  std::string s = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= count; ++d) s += std::to_string(d) + ",1,2,3,4,5,6,7\n";
  return s;
}

TEST(RandomnessCommand, TheBuiltInHistoryByDefault) {
  DataFolder f;
  const Outcome r = f.Tidewell({"randomness"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const testing::Expected x = testing::Work(EmbeddedStore().DrawHistory(), 0, 7);
  ASSERT_TRUE(x.outside.empty());
  EXPECT_EQ(r.out, "draws 513\nchi2 " + testing::Format("%.4f", x.chi2) + "\ndf 48\np " + testing::Format("%.4f", x.p) +
                       "\nabsent " + std::to_string(x.absentNumber) + " " + std::to_string(x.absentDraws) + " " +
                       testing::Format("%.4f", x.chance) + "\noutside none\n");
  // Reading the history in use changes nothing in the data folder.
  EXPECT_TRUE(Files(f).isEmpty());
}

TEST(RandomnessCommand, ASavedHistoryOfOneRepeatedDraw) {
  DataFolder f;
  f.Write("data/draws.csv", RepeatedDrawCsv(208));
  // With the bonus: 1..7 drawn 208 times, E = 208/7, so Σ(O−E)²/E = 8736 and times 48/42
  // it is 9984; number 8 has never come up; every count is far from E.
  const Outcome all = f.Tidewell({"randomness"});
  ASSERT_EQ(all.exitCode, 0) << all.err;
  EXPECT_EQ(all.out,
            "draws 208\nchi2 9984.0000\ndf 48\np 0.0000\nabsent 8 208 0.0000\noutside 1 2 3 4 5 6 7 8 9 10 11 12 13 "
            "14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 "
            "48 49\n");
  // The latest 12 without the bonus: 1..6 drawn 12 times, E = 72/49, the statistic 12·48 = 576;
  // the band E ± 3.28·1.136 reaches 5.19, so only 1..6 lie outside it; 7 never came up.
  const Outcome six = f.Tidewell({"randomness", "--period", "5", "--bonus", "6"});
  ASSERT_EQ(six.exitCode, 0) << six.err;
  EXPECT_EQ(six.out, "draws 12\nchi2 576.0000\ndf 48\np 0.0000\nabsent 7 12 " +
                         testing::Format("%.4f", testing::AbsenceByCoverage(12, 6)) + "\noutside 1 2 3 4 5 6\n");
  EXPECT_EQ(Files(f), QStringList{"draws.csv"});
}

TEST(RandomnessCommand, OptionsNotUnderstoodAreAUsageError) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_NE(help.out.find("\n  randomness [--period K] [--bonus 6|7] the randomness check's figures\n"), std::string::npos)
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

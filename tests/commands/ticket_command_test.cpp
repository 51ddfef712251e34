// `tidewell ticket`: what it reads from its operands, what it prints for the built-in and
// for a saved history (run as a process on a data folder of its own), and its exit codes.
#include "commands/ticket_command.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "data/single_instance.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::DataFolder;
using testing::Outcome;

struct OperandCase {
  std::vector<std::string> operands;
  Ticket ticket;  // all zero: refused
  int period;
  const char* why;  // part of the reason when refused
};

class TicketOperands : public ::testing::TestWithParam<OperandCase> {};

TEST_P(TicketOperands, ReadOrRefusedWithTheReason) {
  const OperandCase& c = GetParam();
  std::string why;
  const std::optional<TicketRequest> r = ParseTicketOptions(c.operands, why);
  if (c.ticket == Ticket{}) {
    EXPECT_FALSE(r.has_value());
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    return;
  }
  ASSERT_TRUE(r.has_value()) << why;
  EXPECT_EQ(r->ticket, c.ticket);
  EXPECT_EQ(PeriodIndex(r->timePeriod), c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Operands, TicketOperands,
    ::testing::Values(
        OperandCase{{"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}, 6, ""},
        OperandCase{{"49", "7", "31", "12", "3", "22"}, {3, 7, 12, 22, 31, 49}, 6, ""},
        OperandCase{{"--period", "3", "1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}, 3, ""},
        OperandCase{{"1", "2", "3", "--period", "1", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}, 1, ""},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--period", "5"}, {1, 2, 3, 4, 5, 6}, 5, ""},
        OperandCase{{"1", "2", "3", "4", "5"}, {}, 0, "six numbers, not 5"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "7"}, {}, 0, "six numbers, not 7"},
        OperandCase{{}, {}, 0, "six numbers, not 0"},
        OperandCase{{"1", "2", "3", "4", "5", "50"}, {}, 0, "50 is not a number from 1 to 49"},
        OperandCase{{"0", "2", "3", "4", "5", "6"}, {}, 0, "0 is not a number from 1 to 49"},
        OperandCase{{"1", "2", "3", "4", "5", "6x"}, {}, 0, "6x is not a number"},
        OperandCase{{"1", "2", "3", "4", "5", "+6"}, {}, 0, "+6 is not a number"},
        OperandCase{{"1", "2", "3", "4", "5", "-6"}, {}, 0, "-6 is not a number"},
        OperandCase{{"1", "2", "3", "4", "5", ""}, {}, 0, "is not a number"},
        OperandCase{{"1", "2", "3", "4", "2", "6"}, {}, 0, "2 is given twice"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--period", "7"}, {}, 0, "--period takes 1 to 6, not 7"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--period", "06"}, {1, 2, 3, 4, 5, 6}, 6, ""},
        OperandCase{{"01", "002", "3", "4", "5", "0049"}, {1, 2, 3, 4, 5, 49}, 6, ""},
        OperandCase{{"--", "1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}, 6, ""},
        OperandCase{{"1", "2", "3", "--", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}, 6, ""},
        OperandCase{{"1", "2", "3", "4", "5", "--", "--period"}, {}, 0, "--period is not a number from 1 to 49"},
        OperandCase{{"1", "2", "3", "4", "5", "99999999999999999999"}, {}, 0, "is not a number from 1 to 49"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--period", "0"}, {}, 0, "--period takes 1 to 6, not 0"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--period"}, {}, 0, "--period needs a value"},
        OperandCase{{"--period", "1", "--period", "2", "1", "2", "3", "4", "5", "6"}, {}, 0, "given twice"},
        OperandCase{{"1", "2", "3", "4", "5", "6", "--bonus", "6"}, {}, 0, "unknown option --bonus"}));

// A level by counting the ticket's numbers among the draw's six with a set, worked apart
// from the program; the names as the command prints them.
std::string LevelByHand(const DrawRecord& d, const std::set<int>& ticket) {
  int m = 0;
  for (int j = 1; j <= 6; ++j) m += ticket.count(d[j]) ? 1 : 0;
  if (m == 5 && ticket.count(d[7])) return "5+bonus";
  return std::to_string(m);
}

std::string Fixed4(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

TEST(TicketCommand, TheBuiltInHistoryByDefault) {
  DataFolder f;
  const Outcome r = f.Tidewell({"ticket", "44", "3", "17", "25", "11", "38"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::set<int> ticket = {3, 11, 17, 25, 38, 44};
  std::map<std::string, int> counts;
  int threeOrMore = 0;
  const DrawStore builtIn = EmbeddedStore();
  for (const DrawRecord& d : builtIn.DrawHistory()) {
    const std::string level = LevelByHand(d, ticket);
    ++counts[level];
    threeOrMore += level == "5+bonus" || level[0] >= '3';
  }
  // The expected counts are the for 513 draws; the chance a sum of binomial terms.
  const double p = 260624.0 / 13983816.0;
  double upper = 0, lower = 0;
  for (int k = 0; k <= 513; ++k) {
    // C(513, k) p^k (1-p)^(513-k) by logarithms.
    const double term = std::exp(std::lgamma(514.0) - std::lgamma(k + 1.0) - std::lgamma(514.0 - k) + k * std::log(p) +
                                 (513 - k) * std::log1p(-p));
    if (k >= threeOrMore) upper += term;
    if (k <= threeOrMore) lower += term;
  }
  // The built-in history gives this ticket nothing rare either way.
  ASSERT_GT(std::min(upper, lower), 0.025);
  const std::string want =
      "draws 513\nmatch 6 " + std::to_string(counts["6"]) + " 0.0000\nmatch 5+bonus " +
      std::to_string(counts["5+bonus"]) + " 0.0002\nmatch 5 " + std::to_string(counts["5"]) + " 0.0092\nmatch 4 " +
      std::to_string(counts["4"]) + " 0.4969\nmatch 3 " + std::to_string(counts["3"]) + " 9.0547\nmatch 2 " +
      std::to_string(counts["2"]) + " 67.9099\nmatch 1 " + std::to_string(counts["1"]) + " 211.8790\nmatch 0 " +
      std::to_string(counts["0"]) + " 223.6500\nthree-or-more " + std::to_string(threeOrMore) + " 9.5611 " +
      Fixed4(std::min(1.0, upper)) + "\nlower-tail " + Fixed4(std::min(1.0, lower)) + "\nverdict as-any\n";
  EXPECT_EQ(r.out, want);
  // Reading the history in use changes nothing in the data folder.
  EXPECT_TRUE(QDir(f.data).entryList(QDir::Files).isEmpty());
}

// `count` draws of 1 2 3 4 5 6 and bonus 7, in the program's own form.
std::string RepeatedDrawCsv(int count) {
  std::string s = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= count; ++d) s += std::to_string(d) + ",1,2,3,4,5,6,7\n";
  return s;
}

TEST(TicketCommand, ASavedHistoryWhileTheProgramRuns) {
  DataFolder f;
  f.Write("data/draws.csv", RepeatedDrawCsv(208));
  QFile::setPermissions(f.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The running program's lock, held here: a read-only command serves all the same.
  SingleInstanceLock running("Tidewell", f.data.toStdString());
  ASSERT_TRUE(running.Acquire());

  // Every draw is five of 1 2 3 4 5 7 with 7 as the bonus; 208 × 6 / 13,983,816 = 0.0000892
  // and 208 × 260,624 / 13,983,816 = 3.8766 expected with three or more.
  const Outcome bonus = f.Tidewell({"ticket", "1", "2", "3", "4", "5", "7"});
  ASSERT_EQ(bonus.exitCode, 0) << bonus.err;
  EXPECT_EQ(bonus.out,
            "draws 208\nmatch 6 0 0.0000\nmatch 5+bonus 208 0.0001\nmatch 5 0 0.0037\nmatch 4 0 0.2015\n"
            "match 3 0 3.6713\nmatch 2 0 27.5346\nmatch 1 0 85.9080\nmatch 0 0 90.6807\n"
            "three-or-more 208 3.8766 0.0000\nlower-tail 1.0000\nverdict better 0\n");
  // p^208 lies below the smallest double: the command says 0, as for the randomness check.
  // The latest 12 only, a ticket of none of them: no draw with three or more has chance
  // (1 − p)^12, nothing rare.
  const Outcome none = f.Tidewell({"ticket", "--period", "5", "10", "20", "30", "40", "41", "42"});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(none.out,
            "draws 12\nmatch 6 0 0.0000\nmatch 5+bonus 0 0.0000\nmatch 5 0 0.0002\nmatch 4 0 0.0116\n"
            "match 3 0 0.2118\nmatch 2 0 1.5885\nmatch 1 0 4.9562\nmatch 0 12 5.2316\n"
            "three-or-more 0 0.2237 1.0000\nlower-tail " +
                Fixed4(std::pow(1 - 260624.0 / 13983816.0, 12)) + "\nverdict as-any\n");
  EXPECT_EQ(QDir(f.data).entryList({"draws.csv*"}, QDir::Files), QStringList{"draws.csv"});
}

TEST(TicketCommand, ATicketNotUnderstoodIsAUsageErrorWithItsReason) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_NE(help.out.find("\n  ticket N1 N2 N3 N4 N5 N6 [--period K] [--csv]\n                        how a ticket"),
            std::string::npos)
      << help.out;
  struct Case {
    QStringList args;
    const char* reason;
  };
  for (const Case& c :
       {Case{{"1", "2", "3", "4", "5"}, "ticket: a ticket holds six numbers, not 5"},
        Case{{"1", "2", "3", "4", "5", "99"}, "ticket: 99 is not a number from 1 to 49"},
        Case{{"1", "2", "3", "4", "5", "5"}, "ticket: 5 is given twice"},
        Case{{"1", "2", "3", "4", "5", "6", "--period", "0"}, "ticket: --period takes 1 to 6, not 0"}}) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome r = f.Tidewell(QStringList{"ticket"} + c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(std::string("tidewell: ") + c.reason, 0), 0u) << r.err;
  }
}

TEST(TicketCommand, ARefusedSavedHistoryIsNamedAndLeftWhereItIs) {
  DataFolder f;
  std::string bad = RepeatedDrawCsv(208);
  bad.replace(bad.find("\n5,1,2,3,4,5,6,7\n") + 1, 15, "5,1,2,3,4,5,6,6");
  f.Write("data/draws.csv", bad);
  const Outcome r = f.Tidewell({"ticket", "1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("draws.csv"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 6"), std::string::npos) << r.err;
  EXPECT_EQ(QDir(f.data).entryList(QDir::Files), QStringList{"draws.csv"});
}

}  // namespace
}  // namespace tw

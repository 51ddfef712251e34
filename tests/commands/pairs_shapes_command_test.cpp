// The pairs and shapes commands' options and what they print for the built-in history,
// against figures counted apart from the program.
#include "commands/pairs_shapes_command.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>

#include <gtest/gtest.h>

#include "chance/pair_statistics.h"
#include "chance/randomness_reference.h"
#include "data/history_csv.h"

namespace tw {
namespace {

using testing::Choose;
using testing::Format;

// Option words are parsed into a request or refused with a reason, and the printed reports are
// compared as text with figures recounted here from the embedded history. The report tests cut
// that history to its latest draws, turn each draw into a bit set, count from the bits and build
// the wanted text line by line. The printer works out its own span from the period number, so the
// length beside that number in a case must describe the same draws, or the two sides count
// different histories.
struct OptionCase {
  std::vector<std::string> options;
  int period, bonus, top;  // period 0: refused
};

TEST(PairsOptions, ReadOrRefused) {
  // The upper limit of --top is the number of pairs among 49 numbers, 49·48/2 = 1176, so 1176 is
  // read and 1177 refused. Leading zeros keep a value decimal: 010 is ten, not the octal eight. A
  // sign, a trailing space, a 0x prefix or a repeated option is refused.
  const std::vector<OptionCase> cases = {
      {{}, 6, 7, 10},
      {{"--period", "3"}, 3, 7, 10},
      {{"--bonus", "6"}, 6, 6, 10},
      {{"--top", "1"}, 6, 7, 1},
      {{"--top", "1176"}, 6, 7, 1176},
      {{"--top", "25", "--bonus", "6", "--period", "5"}, 5, 6, 25},
      {{"--top", "0"}, 0, 0, 0},
      {{"--top", "1177"}, 0, 0, 0},
      {{"--top", "010"}, 6, 7, 10},
      {{"--top", "0x10"}, 0, 0, 0},
      {{"--top", "00000000000000000000001"}, 6, 7, 1},
      {{"--top", "-3"}, 0, 0, 0},
      {{"--top", "99999999999"}, 0, 0, 0},
      {{"--top"}, 0, 0, 0},
      {{"--period", "7"}, 0, 0, 0},
      {{"--period", "+6"}, 0, 0, 0},
      {{"--bonus", "5"}, 0, 0, 0},
      {{"--bonus", "06"}, 6, 6, 10},
      {{"--bonus", "6 "}, 0, 0, 0},
      {{"--period", "0"}, 0, 0, 0},
      {{"--top", "3", "--top", "4"}, 0, 0, 0},
      {{"--top=3"}, 0, 0, 0},
      {{"3"}, 0, 0, 0},
  };
  for (const OptionCase& c : cases) {
    std::string why;
    const std::optional<PairsRequest> r = ParsePairsOptions(c.options, why);
    SCOPED_TRACE(::testing::PrintToString(c.options));
    if (c.period == 0) {
      EXPECT_FALSE(r.has_value());
      EXPECT_EQ(why.rfind("pairs: ", 0), 0u) << why;
      continue;
    }
    ASSERT_TRUE(r.has_value()) << why;
    // The casts tie the enumerators' values to the numbers typed on the command line, so
    // renumbering either enum fails here.
    EXPECT_EQ(r->timePeriod, static_cast<TimePeriod>(c.period));
    EXPECT_EQ(r->bonusMode, static_cast<BonusMode>(c.bonus));
    EXPECT_EQ(r->top, c.top);
  }
}

TEST(ShapesOptions, OnlyThePeriod) {
  std::string why;
  EXPECT_EQ(ParseShapesOptions({}, why)->timePeriod, TimePeriod::SinceDayOne);
  EXPECT_EQ(ParseShapesOptions({"--period", "2"}, why)->timePeriod, TimePeriod::PastYear);
  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"--bonus", "6"}, {"--top", "3"}, {"--period", "0"}, {"--period"}}) {
    // The string is shared by the refusals, so without clearing it a reason left by an earlier one
    // could satisfy the check below.
    why.clear();
    EXPECT_FALSE(ParseShapesOptions(refused, why).has_value());
    EXPECT_EQ(why.rfind("shapes: ", 0), 0u) << why;
  }
}

// Takes the draws from the end of the history, where the newest stand; a length of 0 means the
// whole of it. The length must not exceed the history's size, or the range would start before its
// beginning.
std::vector<DrawRecord> Latest(const DrawStore& store, int length) {
  const std::vector<DrawRecord>& all = store.DrawHistory();
  return {all.end() - (length == 0 ? static_cast<long>(all.size()) : length), all.end()};
}

// Sets bit n for each number n among the first k of the draw, so 1, 2 and 3 give binary 1110. With
// k = 6 the bonus is left out, with 7 it is included. Numbers reach 49, hence the 64-bit one being
// shifted.
std::uint64_t Mask(const DrawRecord& r, int k) {
  std::uint64_t m = 0;
  for (int j = 1; j <= k; ++j) m |= std::uint64_t{1} << r[j];
  return m;
}

TEST(PairsReport, TheBuiltInHistoryLineByLine) {
  const DrawStore store = EmbeddedStore();
  struct Case {
    int period, length, bonus, top;
  };
  for (const Case& c : {Case{6, 0, 7, 10}, Case{6, 0, 6, 3}, Case{1, 208, 7, 12}, Case{5, 12, 6, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.period << " " << c.bonus);
    const std::vector<DrawRecord> draws = Latest(store, c.length);
    struct Pair {
      int a, b, n;
    };
    std::vector<Pair> pairs;
    for (int a = 1; a <= 49; ++a)
      for (int b = a + 1; b <= 49; ++b) {
        const std::uint64_t both = (std::uint64_t{1} << a) | (std::uint64_t{1} << b);
        int n = 0;
        // Comparing with the full two-bit mask demands both numbers; a plain non-zero test would
        // also count draws holding just one of them.
        for (const DrawRecord& r : draws) n += (Mask(r, c.bonus) & both) == both ? 1 : 0;
        pairs.push_back({a, b, n});
      }
    // Pairs were generated in order of their lower, then higher number, and the stable sort keeps
    // that order among equal counts. An ordinary sort could list ties differently from the report.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.n > y.n; });
    // The chance that a given pair is in a draw of k numbers is k(k−1)/(49·48). For k = 7 that is
    // 42/2352, so 208 draws expect 3.7143.
    const double p = c.bonus * (c.bonus - 1) / 2352.0;
    std::string want = "draws " + std::to_string(draws.size()) + "\nexpected " +
                       Format("%.4f", static_cast<double>(draws.size()) * p) + "\n";
    for (int i = 0; i < c.top; ++i)
      want += "pair " + std::to_string(pairs[static_cast<std::size_t>(i)].a) + " " +
              std::to_string(pairs[static_cast<std::size_t>(i)].b) + " " +
              std::to_string(pairs[static_cast<std::size_t>(i)].n) + "\n";
    // The figure the screen shows, whose worth the statistics' own tests measure.
    want +=
        "most-chance " + Format("%.4f", PairMaximumChance(pairs[0].n, static_cast<int>(draws.size()), c.bonus)) + "\n";
    std::ostringstream out;
    PrintPairsReport(store, PairsRequest{static_cast<TimePeriod>(c.period), static_cast<BonusMode>(c.bonus), c.top},
                     out);
    // The whole text must match, so an extra line, such as one for a picked pair, fails too.
    EXPECT_EQ(out.str(), want);
  }
}

// Everything but the verdict, whose chances the statistics' own tests work out.
TEST(ShapesReport, TheBuiltInHistoryLineByLine) {
  const DrawStore store = EmbeddedStore();
  for (const auto& [period, length] : {std::pair{6, 0}, std::pair{3, 52}, std::pair{5, 12}}) {
    SCOPED_TRACE(period);
    const std::vector<DrawRecord> draws = Latest(store, length);
    const double n = static_cast<double>(draws.size());
    std::array<int, 7> odd{}, low{};
    std::array<int, 4> repeats{};
    int sum = 0, consecutive = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      const std::uint64_t m = Mask(draws[i], 6);
      ++odd[static_cast<std::size_t>(std::popcount(m & 0x2AAAAAAAAAAAAull))];  // bits 1, 3, …, 49
      ++low[static_cast<std::size_t>(std::popcount(m & 0x1FFFFFEull))];        // bits 1..24
      // Shifting by one lines each number up with its upper neighbour: 5 and 6 become 6 and 7,
      // which overlap at 6. A draw counts once however many neighbours it holds.
      consecutive += (m & (m << 1)) != 0 ? 1 : 0;
      for (int j = 1; j <= 6; ++j) sum += draws[i][j];
      // The first draw of the span has no predecessor within it, so these counts add up to n − 1.
      // Three or more shared numbers go into the last slot.
      if (i > 0) ++repeats[static_cast<std::size_t>(std::min(3, std::popcount(m & Mask(draws[i - 1], 6))))];
    }
    const auto row = [](const char* name, const auto& v) {
      std::string s = name;
      for (const auto x : v) s += " " + std::to_string(x);
      return s + "\n";
    };
    // Expected draws with j of the six among the marked numbers: the ways to take j marked and 6 −
    // j unmarked, over all C(49,6) draws. There are 25 odd numbers and 24 low ones.
    const auto expectedRow = [&](const char* name, int marked, double times) {
      std::string s = name;
      for (int j = 0; j <= 6; ++j)
        s += " " + Format("%.2f",
                          times * static_cast<double>(Choose(marked, j) * Choose(49 - marked, 6 - j) / Choose(49, 6)));
      return s + "\n";
    };
    std::string repeatsExpected = "repeats-expected";
    // Whatever chance is left after 0, 1 and 2 repeats belongs to the slot for three or more.
    double rest = 1;
    for (int r = 0; r <= 2; ++r) {
      const double q = static_cast<double>(Choose(6, r) * Choose(43, 6 - r) / Choose(49, 6));
      rest -= q;
      repeatsExpected += " " + Format("%.2f", (n - 1) * q);
    }
    repeatsExpected += " " + Format("%.2f", (n - 1) * rest) + "\n";
    // Six numbers without neighbours can be chosen in C(44,6) ways, so a draw has neighbours with
    // chance 1 − C(44,6)/C(49,6), about 0.495.
    const std::string want = "draws " + std::to_string(draws.size()) + "\n" + row("odd", odd) +
                             expectedRow("odd-expected", 25, n) + row("low", low) + expectedRow("low-expected", 24, n) +
                             "sum-mean " + Format("%.2f", sum / n) + "\n" + "consecutive " +
                             std::to_string(consecutive) + " " +
                             Format("%.2f", n * static_cast<double>(1 - Choose(44, 6) / Choose(49, 6))) + "\n" +
                             row("repeats", repeats) + repeatsExpected;
    std::ostringstream out;
    PrintShapesReport(store, ShapesRequest{static_cast<TimePeriod>(period)}, out);
    const std::string got = out.str();
    // Stops the test before the split below, since substr throws when its start lies past the end
    // of the text.
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(got.substr(0, want.size()), want);
    const std::string verdict = got.substr(want.size());
    EXPECT_TRUE(verdict == "verdict usual\n" || verdict.rfind("verdict unusual ", 0) == 0) << verdict;
  }
}

}  // namespace
}  // namespace tw

// Draw shapes: the built-in history's panels read off the painted screen against counts
// made here from each draw's numbers as bits; an unusual history named in red; the longest
// history still fits.
#include "analyses/draw_shapes.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chance/randomness_reference.h"
#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "support/text_checks.h"

namespace tw {
namespace {

using testing::Choose;
using testing::Format;
using testing::ShowsText;

QImage Painted(const DrawShapesScreen& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintDrawShapes(dc, m);
  return img;
}

// Text width in pixels, measured on a throwaway surface. The table check right-aligns cells with
// it and the layout test compares it with the room available.
int Width(const std::string& s) {
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  return dc.TextWidth(s.data(), static_cast<int>(s.size()));
}

// A panel's table as it must read: heads, seen counts, fair counts.
struct Table {
  // The three lists run in parallel: the number of heads sets the column count, so `seen` and
  // `fair` must be at least as long.
  std::vector<std::string> heads, seen, fair;
};

// Cells are right-aligned: column j ends at 258 plus j steps, 93 pixels apart for up to four
// columns and 62 beyond that. Seven columns therefore end at 258, 320, ... 630. Rows lie 16 pixels
// apart, so a panel at y 26 has its seen counts at 42 and its fair ones at 58.
bool ShowsTable(const QImage& img, int y, const Table& t) {
  bool ok = true;
  const int columns = static_cast<int>(t.heads.size());
  for (int j = 0; j < columns; ++j) {
    const int right = 258 + (columns <= 4 ? 93 : 62) * j;
    const auto at = [&](const std::string& s, int row, Color c) {
      const bool shown = ShowsText(img, right - Width(s), y + 16 * row, s, c);
      EXPECT_TRUE(shown) << s << " at row " << row << " of the panel at " << y;
      ok = ok && shown;
    };
    at(t.heads[static_cast<std::size_t>(j)], 0, Navy);
    at(t.seen[static_cast<std::size_t>(j)], 1, Purple);
    at(t.fair[static_cast<std::size_t>(j)], 2, Blue);
  }
  return ok;
}

std::string Two(double v) { return Format("%.2f", v); }

TEST(DrawShapesBuiltIn, EveryPanelReadsAsCountedHere) {
  const DrawStore store = EmbeddedStore();
  const std::vector<DrawRecord>& all = store.DrawHistory();
  // Twelve draws expect too little of every panel but the one of two numbers next to each
  // other for two merged cells of at least 5 each (odd: 0.12 0.91 2.74 3.99 3.00 1.09 0.15;
  // repeats over 11 pairs: 4.80 4.54 1.46 0.21; the sum's bands 0.75 1.41 2.36 2.94 2.36
  // 1.41 0.75 end as 7.46 and 4.52).
  constexpr std::array<bool, 5> kAll = {true, true, true, true, true};
  // Flags follow the order of the panels from top to bottom; index 3 is the one of two
  // neighbouring numbers.
  constexpr std::array<bool, 5> kNeighboursOnly = {false, false, false, true, false};
  for (const auto& [period, length, title, tested] :
       {std::tuple{6, 513, "Since Day One (513 Draws)", kAll}, std::tuple{2, 104, "Past Year (104 Draws)", kAll},
        std::tuple{5, 12, "Past 6 Weeks (12 Draws)", kNeighboursOnly}}) {
    SCOPED_TRACE(period);
    // The period is the tail of the history, so `length` must not exceed the number of stored
    // draws.
    const std::vector<DrawRecord> h(all.end() - length, all.end());
    const double n = length;
    std::array<int, 7> odd{}, low{}, sums{};
    std::array<int, 4> repeats{};
    int next = 0;
    std::uint64_t before = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
      std::uint64_t m = 0;
      int s = 0;
      for (int j = 1; j <= 6; ++j) {
        // Number v becomes bit v, so 1 to 49 fit in 64 bits and bit 0 stays clear. Index 7 is not
        // read, which keeps the bonus number out.
        m |= std::uint64_t{1} << h[i][j];
        s += h[i][j];
      }
      // The mask has the odd bits 1, 3, ... 49 set, 25 in all, matching `fair(25)` below.
      ++odd[static_cast<std::size_t>(std::popcount(m & 0x2AAAAAAAAAAAAull))];
      // Bits 1 to 24 are set here, matching `fair(24)`.
      ++low[static_cast<std::size_t>(std::popcount(m & 0x1FFFFFEull))];
      ++sums[static_cast<std::size_t>(s <= 99    ? 0
                                      : s <= 119 ? 1
                                      : s <= 139 ? 2
                                      : s <= 160 ? 3
                                      : s <= 180 ? 4
                                      : s <= 200 ? 5
                                                 : 6)];
      // Shifting by one lines each number up with the one above it, so a bit survives only where
      // both were drawn. A draw with 5, 6 and 7 still adds just one.
      next += (m & (m >> 1)) != 0;
      // Three or more shared numbers go into the last cell. The first draw of the period has no
      // predecessor here, so n draws give n - 1 pairs.
      if (i > 0) ++repeats[static_cast<std::size_t>(std::min(3, std::popcount(m & before)))];
      before = m;
    }
    const auto seen = [](const auto& v) {
      std::vector<std::string> out;
      for (const int x : v) out.push_back(std::to_string(x));
      return out;
    };
    const auto fair = [&](int marked) {
      std::vector<std::string> out;
      // Chance of j marked numbers among six out of 49, times the draws. With 25 odd numbers and
      // 12 draws, j = 0 gives 12 * C(24,6) / C(49,6) = 0.12.
      for (int j = 0; j <= 6; ++j)
        out.push_back(Two(n * static_cast<double>(Choose(marked, j) * Choose(49 - marked, 6 - j) / Choose(49, 6))));
      return out;
    };
    // The sum's bands by counting every set of six band by band: C(49,6) sets, each sum
    // from a table of ways built here number by number in the other direction.
    std::array<std::array<long double, 280>, 7> ways{};
    ways[0][0] = 1;
    // The set size c must run downwards: row c - 1 then still holds only sets without v. Running
    // upwards, 49 would enter row 1 and at once be used again in row 2 as 49 + 49 = 98.
    for (int v = 49; v >= 1; --v)
      for (int c = 6; c >= 1; --c)
        for (int s = 279; s >= v; --s)
          ways[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] +=
              ways[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(s - v)];
    // Each band runs from its edge up to, but not including, the next, so these must agree with
    // the limits used for `sums` above. The smallest sum is 1+...+6 = 21, the largest 44+...+49 =
    // 279.
    const int edges[8] = {21, 100, 120, 140, 161, 181, 201, 280};
    std::vector<std::string> sumFair;
    for (int b = 0; b < 7; ++b) {
      long double w = 0;
      for (int s = edges[b]; s < edges[b + 1]; ++s) w += ways[6][static_cast<std::size_t>(s)];
      sumFair.push_back(Two(n * static_cast<double>(w / Choose(49, 6))));
    }
    // Sets of six from 49 without neighbours number C(44,6), since closing the five forced gaps
    // leaves 44 places. That makes q about 0.495, so twelve draws expect 5.94 with and 6.06
    // without, both above 5.
    const double q = 1 - static_cast<double>(Choose(44, 6) / Choose(49, 6));
    std::vector<std::string> repeatFair;
    double rest = 1;
    for (int r = 0; r <= 2; ++r) {
      const double pr = static_cast<double>(Choose(6, r) * Choose(43, 6 - r) / Choose(49, 6));
      repeatFair.push_back(Two((n - 1) * pr));
      rest -= pr;
    }
    // What is left after 0, 1 and 2 shared numbers is the chance of three or more.
    repeatFair.push_back(Two((n - 1) * rest));

    const DrawShapesScreen m = ComputeDrawShapesScreen(store, static_cast<TimePeriod>(period));
    const QImage img = Painted(m);
    EXPECT_TRUE(ShowsText(img, 12, 5, "The six regular numbers; the bonus number is left out", Blue));
    EXPECT_TRUE(ShowsText(img, 420, 5, title, Maroon));
    const char* names[5] = {"Odd numbers in a draw", "Low numbers (1-24) in a draw", "Sum of the six numbers",
                            "Two numbers next to each other", "Numbers from the draw before"};
    for (int p = 0; p < 5; ++p) {
      EXPECT_TRUE(ShowsText(img, 12, 26 + 62 * p, names[p], Navy)) << names[p];
      EXPECT_TRUE(ShowsText(img, 176, 26 + 62 * p + 16, "seen", Navy));
      EXPECT_TRUE(ShowsText(img, 176, 26 + 62 * p + 32, "fair", Navy));
    }
    const std::vector<std::string> digits = {"0", "1", "2", "3", "4", "5", "6"};
    // The results are not needed here, as each wrong cell has already been reported inside the
    // check.
    ShowsTable(img, 26, {digits, seen(odd), fair(25)});
    ShowsTable(img, 88, {digits, seen(low), fair(24)});
    ShowsTable(img, 150,
               {{"21-99", "100-119", "120-139", "140-160", "161-180", "181-200", "201-279"}, seen(sums), sumFair});
    ShowsTable(img, 212,
               {{"with", "without"}, seen(std::array<int, 2>{next, length - next}), {Two(n * q), Two(n - n * q)}});
    ShowsTable(img, 274, {{"0", "1", "2", "3 or more"}, seen(repeats), repeatFair});
    double sum = 0;
    for (const DrawRecord& r : h)
      for (int j = 1; j <= 6; ++j) sum += r[j];
    EXPECT_TRUE(ShowsText(img, 12, 150 + 32, "mean " + Two(sum / n) + " (fair 150)", Navy));
    EXPECT_TRUE(ShowsText(img, 12, 274 + 32, "over " + std::to_string(length - 1) + " pairs of draws", Navy));
    // Each panel's chance on its second line, or that it cannot be tested; the built-in
    // history is usual throughout.
    for (int p = 0; p < 5; ++p) {
      const double c = m.figures.chance[static_cast<std::size_t>(p)];
      // Staying above 0.01 also keeps every panel clear of the 0.0075 limit, which the Navy text
      // and the usual verdict below rely on.
      ASSERT_GT(c, 0.01);
      const std::string text =
          tested[static_cast<std::size_t>(p)] ? "chance " + Format("%.4f", c) : "too few draws to test";
      EXPECT_TRUE(ShowsText(img, 12, 26 + 62 * p + 16, text, Navy)) << p;
    }
    EXPECT_TRUE(ShowsText(img, 12, 340, "Nothing here is unusual for a fair draw.", DarkGreen));
    EXPECT_TRUE(ShowsText(img, 12, 356,
                          "A fair history is called unusual here less than 5 times in 100: a panel counts only", Navy));
    EXPECT_TRUE(ShowsText(img, 12, 372, "when its own chance is 0.0075 or less.", Navy));
  }
}

// Draws of even numbers only: the odd panel's chance in red, and the verdict names it.
TEST(DrawShapesUnusual, TheVerdictNamesThePanelInRed) {
  std::vector<DrawRecord> h;
  for (int i = 0; i < 208; ++i) {
    // The largest number is 38 + 10 = 48, so the draws stay within range. They also contain no
    // neighbours and mostly share five numbers with the draw before, yet the verdict is expected
    // to name the odd panel alone.
    const int a = 2 * (i % 19) + 2;  // 2..38, steps of 2: six distinct even numbers
    h.push_back(testing::Rec(a, a + 2, a + 4, a + 6, a + 8, a + 10, 1));
  }
  const DrawShapesScreen m = ComputeDrawShapesScreen(DrawStore(h), TimePeriod::SinceDayOne);
  ASSERT_TRUE(m.figures.Unusual());
  const QImage img = Painted(m);
  // The verdict names the panel by its title, its chance on a line of its own.
  EXPECT_TRUE(ShowsText(img, 12, 340, "Unusual for a fair draw: Odd numbers in a draw,", Red));
  EXPECT_TRUE(ShowsText(img, 12, 356, "its chance over the five panels below 0.0001.", Red));
  // The unusual verdict takes two lines, so the explanation starts 16 pixels lower than under a
  // usual one.
  EXPECT_TRUE(ShowsText(img, 12, 372,
                        "A fair history is called unusual here less than 5 times in 100: a panel counts only", Navy));
  EXPECT_TRUE(ShowsText(img, 12, 388, "when its own chance is 0.0075 or less.", Navy));
  EXPECT_TRUE(ShowsText(img, 12, 42, "chance below 0.0001", Red));
  EXPECT_TRUE(ShowsText(img, 12, 26 + 62 + 16, m.panels[1].chanceText, Navy));
}

TEST(DrawShapesExtremes, TheLongestHistoryFitsTheLayout) {
  // Identical draws put the whole count into a single cell of each panel, giving five-digit
  // numbers in the tables.
  const DrawStore store(std::vector<DrawRecord>(32767, testing::Rec(1, 2, 3, 4, 5, 6, 7)));
  const DrawShapesScreen m = ComputeDrawShapesScreen(store, TimePeriod::SinceDayOne);
  EXPECT_LE(420 + Width(m.title), 634);
  EXPECT_LE(12 + Width(m.verdict), 634) << m.verdict;
  // Each panel named by the verdict, at the chance whose text is the longest.
  for (int p = 0; p < kShapePanels; ++p) {
    ShapeFigures f;
    f.chance = {1, 1, 1, 1, 1};
    // Just under the limit of 0.0075, so the panel counts as unusual; over five panels the text
    // reads 5 * 0.0074 = 0.0370.
    f.chance[static_cast<std::size_t>(p)] = 0.0074;
    const std::string verdict = DrawShapesVerdict(f), chance = DrawShapesVerdictChance(f);
    EXPECT_EQ(verdict, "Unusual for a fair draw: " + m.panels[static_cast<std::size_t>(p)].name + ",");
    EXPECT_EQ(chance, "its chance over the five panels 0.0370.");
    EXPECT_LE(12 + Width(verdict), 634) << verdict;
  }
  for (const ShapePanelView& v : m.panels) {
    // The name shares its row with the first head, which ends at 258; the note and the chance must
    // stop before the row labels at 176.
    EXPECT_LT(12 + Width(v.name), 258 - Width(v.heads[0])) << v.name;
    EXPECT_LT(12 + Width(v.note), 176) << v.note;
    EXPECT_LT(12 + Width(v.chanceText), 176) << v.chanceText;
    const int columns = static_cast<int>(v.heads.size());
    const int step = columns <= 4 ? 93 : 62;
    // The first column has only the space between the word "seen" and 258; later ones must leave
    // more than 4 pixels of their step free.
    for (int j = 0; j < columns; ++j)
      for (const std::string& s : {v.heads[static_cast<std::size_t>(j)], v.seen[static_cast<std::size_t>(j)],
                                   v.fair[static_cast<std::size_t>(j)]})
        EXPECT_LT(Width(s), j == 0 ? 258 - 176 - Width("seen") : step - 4) << s;
  }
}

}  // namespace
}  // namespace tw

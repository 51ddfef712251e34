// The data-entry screen without a window: the edit rules, the grid's geometry and the
// saving of a correction and of a new draw.
//
// The ring's `slots` shares its name with a Qt keyword macro: the store's header
// comes before any Qt header, and the macro is dropped after them.
#include "data/draw_store.h"
#include "data/history_fixtures.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/frequency_analyzer.h"
#include "analyses/skipping_table.h"
#include "data/history_csv.h"
#include "dated/data_entry.h"
#include "data_entry_cases.h"
#include "dated/surface_checks.h"
#include "support/shared_values.h"

#undef slots

namespace tw {
namespace {

using testing::AnyPixel;
using testing::ShowsText;
using namespace testing::entry;

// ---------------------------------------------------------------- geometry

TEST(DataEntryGrid, ClicksMapToTheNumberDrawnInTheCell) {
  for (int n = 1; n <= 49; ++n) {
    const ClickPoint p = CentreOf(n);
    EXPECT_EQ(NumberAtClick(p.x, p.y), n);
    EXPECT_TRUE(InsideEntryGrid(p.x, p.y)) << n;
  }
  EXPECT_EQ(CellOfNumber(1), (GridCell{0, 0}));
  EXPECT_EQ(CellOfNumber(7), (GridCell{0, 6}));
  EXPECT_EQ(CellOfNumber(8), (GridCell{1, 0}));
  EXPECT_EQ(CellOfNumber(49), (GridCell{6, 6}));
}

TEST(DataEntryGrid, GuardEdgesAndPositionsThatFindNoCell) {
  struct Case {
    int x, y;
    bool inside;
    int number;  // NumberAtClick
  };
  const Case cases[] = {
      {43, 143, true, 1},
      {323, 410, true, 49},
      {78, 150, true, 1},
      {79, 150, true, 8},
      {42, 200, false, 2},
      {324, 200, false, 44},
      {100, 142, false, 8},
      {100, 411, false, 14},
      {1000, 200, false, 0},
      {-1, -1, false, 0},
      {200, 100, false, 0},
      {37, 200, false, 2},
      // Truncation toward zero: just above the grid still counts as row 0.
      {200, 139, false, 22},
      {330, 200, false, 0},
      {200, 419, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideEntryGrid(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(NumberAtClick(c.x, c.y), c.number) << c.x << "," << c.y;
  }
}

// Rows start every 39 pixels from y 140 and columns every 41 from x 38: the first pixel
// of a row or column belongs to it, the pixel before to the one above or to the left.
// Numbers run down the columns: column c, row r holds 7c + r + 1.
TEST(DataEntryGrid, RowAndColumnBoundariesOnBothSides) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    for (int c = 0; c < 7; ++c) {
      const int x = 41 * c + 59;
      EXPECT_EQ(NumberAtClick(x, 140 + 39 * k), 7 * c + k + 1);
      EXPECT_EQ(NumberAtClick(x, 139 + 39 * k), 7 * c + k);
    }
    for (int r = 0; r < 7; ++r) {
      const int y = 39 * r + 158;
      EXPECT_EQ(NumberAtClick(38 + 41 * k, y), 7 * k + r + 1);
      EXPECT_EQ(NumberAtClick(37 + 41 * k, y), 7 * (k - 1) + r + 1);
    }
  }
  // The outer edges: the last row ends at y 412 and the last column at x 324.
  EXPECT_EQ(NumberAtClick(59, 412), 7);
  EXPECT_EQ(NumberAtClick(59, 413), 0);
  EXPECT_EQ(NumberAtClick(324, 158), 43);
  EXPECT_EQ(NumberAtClick(325, 158), 0);
  EXPECT_EQ(NumberAtClick(38, 140), 1);
}

// ---------------------------------------------------------------- edit rules

struct EditCase {
  const char* name;
  DrawRecord before;
  int number;  // clicked at its cell centre; 0 = right of the grid
  bool right;
  DrawRecord after;
  std::vector<FrameStroke> strokes;
};

TEST(DataEntryEdit, LeftAndRightButtonRules) {
  const DrawRecord noBonus = Rec({9, 11, 13, 34, 38, 42, 0});
  const EditCase cases[] = {
      {"deselect 13", kNewest, 13, false, Rec({0, 9, 11, 34, 38, 42, 41}), {{13, LightGrey}}},
      {"select 20 into the gap",
       Rec({0, 9, 11, 34, 38, 42, 41}),
       20,
       false,
       Rec({9, 11, 20, 34, 38, 42, 41}),
       {{20, Red}}},
      {"select 1 sorts it first",
       Rec({0, 9, 11, 34, 38, 42, 41}),
       1,
       false,
       Rec({1, 9, 11, 34, 38, 42, 41}),
       {{1, Red}}},
      {"select 49 sorts it last",
       Rec({0, 9, 11, 34, 38, 42, 41}),
       49,
       false,
       Rec({9, 11, 34, 38, 42, 49, 41}),
       {{49, Red}}},
      {"first number on an empty draw", kEmpty, 25, false, Rec({0, 0, 0, 0, 0, 25, 0}), {{25, Red}}},
      {"deselect keeps the gaps first",
       Rec({0, 0, 5, 7, 30, 44, 0}),
       30,
       false,
       Rec({0, 0, 0, 5, 7, 44, 0}),
       {{30, LightGrey}}},
      {"seventh selection refused", kNewest, 1, false, kNewest, {}},
      {"left on the bonus", kNewest, 41, false, kNewest, {}},
      // With room for another regular number, the bonus must still not become one.
      {"left on the bonus, five picked",
       Rec({0, 9, 11, 34, 38, 42, 41}),
       41,
       false,
       Rec({0, 9, 11, 34, 38, 42, 41}),
       {}},
      {"left on the bonus, none picked", Rec({0, 0, 0, 0, 0, 0, 41}), 41, false, Rec({0, 0, 0, 0, 0, 0, 41}), {}},
      {"right on a regular number", kNewest, 13, true, kNewest, {}},
      {"right on the bonus keeps it", kNewest, 41, true, kNewest, {{41, LightGrey}, {41, Magenta}}},
      {"right moves the bonus", kNewest, 1, true, Rec({9, 11, 13, 34, 38, 42, 1}), {{41, LightGrey}, {1, Magenta}}},
      {"first bonus erases nothing", noBonus, 7, true, Rec({9, 11, 13, 34, 38, 42, 7}), {{7, Magenta}}},
      {"right of the grid edits nothing", kNewest, 0, false, kNewest, {}},
  };
  for (const EditCase& c : cases) {
    DataEntryEdit e;
    e.EntryBuffer = c.before;
    if (c.number == 0) {
      e.LastClickX = 1000;
    } else {
      const ClickPoint p = CentreOf(c.number);
      e.LastClickX = static_cast<std::int16_t>(p.x);
      e.LastClickY = static_cast<std::int16_t>(p.y);
    }
    e.LastClickRight = c.right ? 1 : 0;
    const std::vector<FrameStroke> strokes = ApplyEntryClick(e);
    EXPECT_EQ(e.EntryBuffer, c.after) << c.name;
    EXPECT_EQ(strokes, c.strokes) << c.name;
    if (c.right) {
      // A right click is used up, so a later refresh finds no cell.
      EXPECT_EQ(e.LastClickX, -1) << c.name;
      EXPECT_EQ(e.LastClickY, -1) << c.name;
      EXPECT_TRUE(ApplyEntryClick(e).empty()) << c.name;
      EXPECT_EQ(e.EntryBuffer, c.after) << c.name;
    }
  }
}

// A click is remembered wherever it falls, but only one inside the grid edits the draw
// and recomputes the flag that "Save New Data and Exit" reads.
TEST(DataEntryEdit, AClickEditsOnlyInsideTheGridAndSetsTheFlag) {
  DataEntryEdit e;
  e.EntryBuffer = Rec({0, 9, 11, 34, 38, 42, 41});
  e.EntryInvalid = 1;
  // The grid's edges and beyond: nothing edited, nothing to redraw.
  for (const ClickPoint p :
       {ClickPoint{42, 200}, ClickPoint{324, 200}, ClickPoint{100, 142}, ClickPoint{100, 411}, ClickPoint{1000, 0}}) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_FALSE(ClickEntry(e, p.x, p.y, true).has_value());
    EXPECT_EQ(e.EntryBuffer, Rec({0, 9, 11, 34, 38, 42, 41}));
    EXPECT_EQ(e.EntryInvalid, 1);
    EXPECT_EQ(e.LastClickX, p.x);
    EXPECT_EQ(e.LastClickRight, 1);
  }
  const ClickPoint twenty = CentreOf(20);
  std::optional<std::vector<FrameStroke>> edit = ClickEntry(e, twenty.x, twenty.y, false);
  ASSERT_TRUE(edit.has_value());
  EXPECT_EQ(*edit, (std::vector<FrameStroke>{{20, Red}}));
  EXPECT_EQ(e.EntryBuffer, Rec({9, 11, 20, 34, 38, 42, 41}));
  EXPECT_EQ(e.EntryInvalid, 0);
  const ClickPoint nine = CentreOf(9);
  edit = ClickEntry(e, nine.x, nine.y, false);
  ASSERT_TRUE(edit.has_value());
  EXPECT_EQ(*edit, (std::vector<FrameStroke>{{9, LightGrey}}));
  EXPECT_EQ(e.EntryInvalid, 1);
}

TEST(DataEntryEdit, ValidityAndNumberTexts) {
  EXPECT_EQ(EntryInvalidOf(kNewest), 0);
  EXPECT_EQ(EntryInvalidOf(Rec({0, 9, 11, 34, 38, 42, 41})), 1);
  EXPECT_EQ(EntryInvalidOf(Rec({9, 11, 13, 34, 38, 42, 0})), 1);
  EXPECT_EQ(EntryInvalidOf(kEmpty), 1);

  EXPECT_EQ(EntryNumberText(0), "  0 ");
  EXPECT_EQ(EntryNumberText(9), "  9 ");
  EXPECT_EQ(EntryNumberText(10), " 10 ");
  EXPECT_EQ(EntryNumberText(49), " 49 ");

  const ValidityLine invalid = EntryValidityLine(1), valid = EntryValidityLine(0);
  EXPECT_EQ(invalid.text, "Data is INVALID and CAN'T be Saved");
  EXPECT_EQ(invalid.x, 65);
  EXPECT_EQ(invalid.colour, Red);
  EXPECT_EQ(valid.text, "    Data is VALID and CAN be Saved   ");
  EXPECT_EQ(valid.x, 62);
  EXPECT_EQ(valid.colour, Blue);
}

TEST(DataEntryEdit, ExchangeSortPutsEmptyPlacesFirst) {
  DrawRecord r = Rec({42, 0, 9, 0, 11, 38, 41});
  SortRegularNumbers(r);
  EXPECT_EQ(r, Rec({0, 0, 9, 11, 38, 42, 41}));  // the bonus byte is left alone
}

// ---------------------------------------------------------------- saving, pure

TEST(DataEntrySave, OnlyACompleteValidDrawForAKnownSlotIsStored) {
  const DrawStore store = EmbeddedStore();
  const DrawRecord good = Rec({1, 2, 3, 4, 5, 6, 7});
  const struct {
    DrawRecord entry;
    int slot;
  } refused[] = {
      {Rec({0, 2, 3, 4, 5, 6, 7}), 208},
      {Rec({1, 2, 3, 4, 5, 6, 0}), 209},
      {Rec({1, 2, 3, 4, 5, 5, 7}), 208},
      {Rec({2, 1, 3, 4, 5, 6, 7}), 208},
      {Rec({1, 2, 3, 4, 5, 6, 6}), 209},
      {Rec({1, 2, 3, 4, 5, 50, 7}), 1},
      {good, 0},
      {good, 210},
  };
  for (const auto& c : refused) EXPECT_FALSE(StoreWithEntry(store, c.slot, c.entry).has_value()) << c.slot;
}

TEST(DataEntrySave, AFullHistoryTakesCorrectionsButNoFurtherDraw) {
  const DrawRecord entry = Rec({1, 2, 3, 4, 5, 6, 7});
  const DrawStore full(testing::DistinctHistory(32767));  // the largest count a history holds
  EXPECT_FALSE(StoreWithEntry(full, 209, entry).has_value());
  const std::optional<DrawStore> corrected = StoreWithEntry(full, 208, entry);
  ASSERT_TRUE(corrected.has_value());
  EXPECT_EQ(corrected->TotalDraws(), 32767);
  EXPECT_EQ(corrected->DrawHistory().back(), entry);
  // One draw short of full, the draw is still added.
  const std::optional<DrawStore> last = StoreWithEntry(DrawStore(testing::DistinctHistory(32766)), 209, entry);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->TotalDraws(), 32767);
  EXPECT_EQ(last->RecentDraws(208), entry);
  EXPECT_TRUE(last->IsConsistent());
}

TEST(DataEntrySave, ACorrectionReplacesTheSameDrawInEveryTable) {
  const DrawStore store = EmbeddedStore();
  const DrawRecord entry = Rec({1, 2, 3, 4, 5, 6, 7});
  // Slot 1 is draw 306 (ring slot 98), slot 208 draw 513 (ring slot 97), slot 112 draw 417 (ring slot 1).
  const struct { int slot, index, ringSlot; } cases[] = {{1, 305, 98}, {208, 512, 97}, {112, 416, 1}};
  for (const auto& c : cases) {
    const std::optional<DrawStore> saved = StoreWithEntry(store, c.slot, entry);
    ASSERT_TRUE(saved.has_value()) << c.slot;
    EXPECT_EQ(saved->TotalDraws(), 513);
    EXPECT_EQ(saved->DrawHistory().size(), 513u);
    EXPECT_EQ(saved->DrawHistory()[static_cast<std::size_t>(c.index)], entry) << c.slot;
    EXPECT_EQ(saved->RecentDraws(c.slot), entry) << c.slot;
    EXPECT_EQ(saved->Ring().slots[static_cast<std::size_t>(c.ringSlot)], entry) << c.slot;
    EXPECT_TRUE(saved->IsConsistent()) << c.slot;
    // Nothing else moved.
    int changed = 0;
    for (std::size_t i = 0; i < 513; ++i) changed += saved->DrawHistory()[i] != store.DrawHistory()[i];
    EXPECT_EQ(changed, 1) << c.slot;
  }
  EXPECT_EQ(store.DrawHistory()[512], kNewest);  // the original is untouched
}

TEST(DataEntrySave, ANewDrawBecomesTheNewestAndTheRingAdvances) {
  const DrawStore store = EmbeddedStore();
  const DrawRecord entry = Rec({1, 2, 3, 4, 5, 6, 7});
  const std::optional<DrawStore> saved = StoreWithEntry(store, 209, entry);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->TotalDraws(), 514);
  ASSERT_EQ(saved->DrawHistory().size(), 514u);
  EXPECT_EQ(saved->DrawHistory()[513], entry);
  EXPECT_EQ(saved->RingPosition(), 98);
  EXPECT_EQ(saved->RingLaps(), 2);
  EXPECT_EQ(saved->Ring().slots[98], entry);
  EXPECT_EQ(saved->RecentDraws(208), entry);
  EXPECT_EQ(saved->RecentDraws(207), kNewest);
  EXPECT_EQ(saved->RecentDraws(1), store.DrawHistory()[306]);
  EXPECT_EQ(saved->RecentDraws(209), kEmpty);
  EXPECT_TRUE(saved->IsConsistent());
}

TEST(DataEntrySave, ANewDrawAfterAFullLapWrapsTheRing) {
  // 416 draws: the newest sits in ring slot 208, so the next goes to slot 1.
  const DrawStore embedded = EmbeddedStore();
  const DrawStore store(std::vector<DrawRecord>(embedded.DrawHistory().begin(), embedded.DrawHistory().begin() + 416));
  ASSERT_EQ(store.RingPosition(), 208);
  const DrawRecord entry = Rec({10, 20, 30, 40, 41, 42, 1});
  const std::optional<DrawStore> saved = StoreWithEntry(store, 209, entry);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->TotalDraws(), 417);
  EXPECT_EQ(saved->RingPosition(), 1);
  EXPECT_EQ(saved->RingLaps(), 2);
  EXPECT_EQ(saved->Ring().slots[1], entry);
  EXPECT_EQ(saved->RecentDraws(208), entry);
  EXPECT_TRUE(saved->IsConsistent());
}

}  // namespace
}  // namespace tw

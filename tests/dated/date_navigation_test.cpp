/*
 * Checks MovePick, which turns a pick and a step command into a new pick, without opening a
 * window. A table of single moves pins the edges of both pick kinds: a plain draw pick stops at 0
 * and at limit - 1, while a data-entry pick stops at slots 1 and 209. A second test then tries the
 * steps that can move a data-entry pick from each of its slots and checks that cursor and slot
 * still name the same draw.
 */
#include "dated/date_navigation.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Cursors count from 0, so the newest draw is 512 and cursor 513 means the draw still to be
// entered. The literal cursors in the table below depend on this total.
constexpr int kTotal = 513;  // the embedded history

struct MoveCase {
  const char* what;
  // Selects the bounds and the commands that apply; the same step can move one kind and leave the
  // other where it is.
  PickKind kind;
  DateStep step;
  // For Draw rows the slot is unused and stays 0. For EntrySlot rows it must match the cursor:
  // slot 1 goes with 304 + 1 = 305, slot 209 with 513.
  int cursor, slot;  // before
  // One past the last cursor a Draw pick may take: 513 allows 512, 520 allows 519.
  int limit;
  int wantCursor, wantSlot;  // after
};

// Data-entry picks keep CalendarCursor = TotalDraws - 209 + EntrySlot.
constexpr int EntryCursor(int slot) { return kTotal - 209 + slot; }

// Rows sit on both sides of each clamp. For entry picks, 8 ahead from slot 201 lands exactly on
// 209, 202 is cut back to 209, and 200 stops short at 208. Steps the data-entry picker doesn't
// offer must return the pick unchanged, not clamp it.
const MoveCase kMoves[] = {
    {"1 back at Day One stays", PickKind::Draw, DateStep::OneDrawBack, 0, 0, kTotal, 0, 0},
    {"1 back at Day One stays (trend)", PickKind::Draw, DateStep::OneDrawBack, 0, 0, kTotal, 0, 0},
    {"1 back", PickKind::Draw, DateStep::OneDrawBack, 300, 0, kTotal, 299, 0},
    {"1 ahead at the newest stays", PickKind::Draw, DateStep::OneDrawAhead, 512, 0, kTotal, 512, 0},
    {"1 ahead", PickKind::Draw, DateStep::OneDrawAhead, 511, 0, kTotal, 512, 0},
    {"8 back from 5 stops at Day One", PickKind::Draw, DateStep::EightDrawsBack, 5, 0, kTotal, 0, 0},
    {"8 back from 8 reaches Day One", PickKind::Draw, DateStep::EightDrawsBack, 8, 0, kTotal, 0, 0},
    {"8 back from 9", PickKind::Draw, DateStep::EightDrawsBack, 9, 0, kTotal, 1, 0},
    {"8 ahead from 510 stops at the newest", PickKind::Draw, DateStep::EightDrawsAhead, 510, 0, kTotal, 512, 0},
    {"8 ahead from 504 reaches the newest", PickKind::Draw, DateStep::EightDrawsAhead, 504, 0, kTotal, 512, 0},
    // 505 + 8 would be one past the newest.
    {"8 ahead from 505 stops at the newest", PickKind::Draw, DateStep::EightDrawsAhead, 505, 0, kTotal, 512, 0},
    {"8 ahead from 503", PickKind::Draw, DateStep::EightDrawsAhead, 503, 0, kTotal, 511, 0},
    {"first entered draw", PickKind::Draw, DateStep::FirstEnteredDraw, 400, 0, kTotal, 0, 0},
    {"last entered draw", PickKind::Draw, DateStep::LastEnteredDraw, 3, 0, kTotal, 512, 0},
    {"go back 100 from 99", PickKind::Draw, DateStep::Back100, 99, 0, kTotal, 0, 0},
    {"go back 100 from 100", PickKind::Draw, DateStep::Back100, 100, 0, kTotal, 0, 0},
    {"go back 100 from 101", PickKind::Draw, DateStep::Back100, 101, 0, kTotal, 1, 0},
    {"go back 500", PickKind::Draw, DateStep::Back500, 512, 0, kTotal, 12, 0},
    {"go back 1000", PickKind::Draw, DateStep::Back1000, 512, 0, kTotal, 0, 0},
    {"go forward 100", PickKind::Draw, DateStep::Ahead100, 0, 0, kTotal, 100, 0},
    {"go forward 200 just inside", PickKind::Draw, DateStep::Ahead200, 311, 0, kTotal, 511, 0},
    {"go forward 200 past the end", PickKind::Draw, DateStep::Ahead200, 312, 0, kTotal, 512, 0},
    {"go forward 1000 from Day One", PickKind::Draw, DateStep::Ahead1000, 0, 0, kTotal, 512, 0},
    {"go forward 1000 from the newest", PickKind::Draw, DateStep::Ahead1000, 512, 0, kTotal, 512, 0},
    {"bound follows a longer history", PickKind::Draw, DateStep::LastEnteredDraw, 0, 0, 520, 519, 0},
    {"8 ahead within a longer history", PickKind::Draw, DateStep::EightDrawsAhead, 510, 0, 520, 518, 0},
    {"8 ahead from 8 before the longer bound", PickKind::Draw, DateStep::EightDrawsAhead, 512, 0, 520, 519, 0},

    {"entry: 1 back at slot 1 stays on draw 306", PickKind::EntrySlot, DateStep::OneDrawBack, EntryCursor(1), 1, kTotal,
     305, 1},
    {"entry: 1 back", PickKind::EntrySlot, DateStep::OneDrawBack, EntryCursor(100), 100, kTotal, EntryCursor(99), 99},
    {"entry: 8 back from slot 5 stops at slot 1", PickKind::EntrySlot, DateStep::EightDrawsBack, EntryCursor(5), 5,
     kTotal, 305, 1},
    {"entry: 8 back from slot 9", PickKind::EntrySlot, DateStep::EightDrawsBack, EntryCursor(9), 9, kTotal,
     EntryCursor(1), 1},
    {"entry: 8 ahead from slot 201 reaches the next draw", PickKind::EntrySlot, DateStep::EightDrawsAhead,
     EntryCursor(201), 201, kTotal, kTotal, 209},
    {"entry: 8 ahead from slot 202 stops at the next draw", PickKind::EntrySlot, DateStep::EightDrawsAhead,
     EntryCursor(202), 202, kTotal, kTotal, 209},
    {"entry: 8 ahead from slot 200", PickKind::EntrySlot, DateStep::EightDrawsAhead, EntryCursor(200), 200, kTotal, 512,
     208},
    {"entry: 1 ahead from the newest reaches the next draw", PickKind::EntrySlot, DateStep::OneDrawAhead, 512, 208,
     kTotal, 513, 209},
    {"entry: 1 ahead at the next draw stays", PickKind::EntrySlot, DateStep::OneDrawAhead, 513, 209, kTotal, 513, 209},
    {"entry: last entered draw is the newest, not the next", PickKind::EntrySlot, DateStep::LastEnteredDraw, 513, 209,
     kTotal, 512, 208},
    {"entry: last entered draw from slot 1", PickKind::EntrySlot, DateStep::LastEnteredDraw, 305, 1, kTotal, 512, 208},
    {"entry: no first-entered-draw command", PickKind::EntrySlot, DateStep::FirstEnteredDraw, EntryCursor(50), 50,
     kTotal, EntryCursor(50), 50},
    {"entry: no go-back items", PickKind::EntrySlot, DateStep::Back100, EntryCursor(150), 150, kTotal, EntryCursor(150),
     150},
    {"entry: no go-forward items", PickKind::EntrySlot, DateStep::Ahead1000, EntryCursor(150), 150, kTotal,
     EntryCursor(150), 150},
};

TEST(DateNavigation, MovesThePickWithinItsBounds) {
  for (const MoveCase& m : kMoves) {
    SCOPED_TRACE(m.what);
    // The casts are needed because brace initialization rejects an implicit narrowing from a
    // runtime int.
    const CalendarPick before{static_cast<std::int16_t>(m.cursor), static_cast<std::int16_t>(m.slot)};
    // Limit and total are passed separately, so the rows with limit 520 show that a Draw pick is
    // bounded by the limit: bounded by the total, the last entered draw would be 512, not 519.
    const CalendarPick after = MovePick(m.kind, m.step, before, m.limit, kTotal);
    EXPECT_EQ(after.CalendarCursor, m.wantCursor);
    EXPECT_EQ(after.EntrySlot, m.wantSlot);
  }
}

// Walking the data-entry picker over all its slots by every step keeps the
// date of the shown numbers; only the two "ahead" steps ever reach slot 209.
TEST(DateNavigation, EntryPickKeepsCursorAndSlotTogether) {
  // First entered draw and the go-back and go-forward steps are left out, since the table expects
  // them to leave an entry pick alone.
  const DateStep steps[] = {DateStep::OneDrawBack, DateStep::OneDrawAhead, DateStep::EightDrawsBack,
                            DateStep::EightDrawsAhead, DateStep::LastEnteredDraw};
  for (int slot = 1; slot <= 209; ++slot) {
    for (DateStep step : steps) {
      // Each move starts from a fresh, consistent pick, so a failure points to one slot and one
      // step rather than to an earlier move.
      const CalendarPick p =
          MovePick(PickKind::EntrySlot, step,
                   {static_cast<std::int16_t>(EntryCursor(slot)), static_cast<std::int16_t>(slot)}, kTotal, kTotal);
      ASSERT_GE(p.EntrySlot, 1);
      ASSERT_LE(p.EntrySlot, 209);
      // Catches a move that clamps only one of the two values: 8 back from slot 5 must give slot 1
      // with cursor 305, not 309 - 8 = 301.
      ASSERT_EQ(p.CalendarCursor, EntryCursor(p.EntrySlot)) << "slot " << slot << " step " << static_cast<int>(step);
      // Starting on 209 is excluded because staying there isn't reaching it. From 208, the last
      // entered draw must remain 208.
      if (p.EntrySlot == 209 && slot != 209) {
        EXPECT_TRUE(step == DateStep::OneDrawAhead || step == DateStep::EightDrawsAhead) << static_cast<int>(step);
      }
    }
  }
}

}  // namespace
}  // namespace tw

#include "dated/date_navigation.h"

#include <gtest/gtest.h>

#include "resources/command_ids.h"

namespace tw {
namespace {

constexpr int kTotal = 513;  // the embedded history

struct MoveCase {
  const char* what;
  int state;
  int command;
  int cursor, slot;          // before
  int limit;
  int wantCursor, wantSlot;  // after
};

// Data-entry picks keep CalendarCursor = TotalDraws - 209 + EntrySlot.
constexpr int EntryCursor(int slot) { return kTotal - 209 + slot; }

const MoveCase kMoves[] = {
    {"1 back at Day One stays", 5, cmd::OneDrawBack, 0, 0, kTotal, 0, 0},
    {"1 back at Day One stays (trend)", 8, cmd::OneDrawBack, 0, 0, kTotal, 0, 0},
    {"1 back", 8, cmd::OneDrawBack, 300, 0, kTotal, 299, 0},
    {"1 ahead at the newest stays", 5, cmd::OneDrawAhead, 512, 0, kTotal, 512, 0},
    {"1 ahead", 5, cmd::OneDrawAhead, 511, 0, kTotal, 512, 0},
    {"8 back from 5 stops at Day One", 5, cmd::EightDrawsBack, 5, 0, kTotal, 0, 0},
    {"8 back from 8 reaches Day One", 8, cmd::EightDrawsBack, 8, 0, kTotal, 0, 0},
    {"8 back from 9", 8, cmd::EightDrawsBack, 9, 0, kTotal, 1, 0},
    {"8 ahead from 510 stops at the newest", 5, cmd::EightDrawsAhead, 510, 0, kTotal, 512, 0},
    {"8 ahead from 504 reaches the newest", 5, cmd::EightDrawsAhead, 504, 0, kTotal, 512, 0},
    // 505 + 8 would be one past the newest.
    {"8 ahead from 505 stops at the newest", 8, cmd::EightDrawsAhead, 505, 0, kTotal, 512, 0},
    {"8 ahead from 503", 5, cmd::EightDrawsAhead, 503, 0, kTotal, 511, 0},
    {"first entered draw", 8, cmd::FirstEnteredDraw, 400, 0, kTotal, 0, 0},
    {"last entered draw", 8, cmd::LastEnteredDraw, 3, 0, kTotal, 512, 0},
    {"go back 100 from 99", 5, cmd::GoBackFirst, 99, 0, kTotal, 0, 0},
    {"go back 100 from 100", 5, cmd::GoBackFirst, 100, 0, kTotal, 0, 0},
    {"go back 100 from 101", 5, cmd::GoBackFirst, 101, 0, kTotal, 1, 0},
    {"go back 500", 8, cmd::GoBackFirst + 2, 512, 0, kTotal, 12, 0},
    {"go back 1000", 8, cmd::GoBackLast, 512, 0, kTotal, 0, 0},
    {"go forward 100", 8, cmd::GoForwardFirst, 0, 0, kTotal, 100, 0},
    {"go forward 200 just inside", 5, cmd::GoForwardFirst + 1, 311, 0, kTotal, 511, 0},
    {"go forward 200 past the end", 5, cmd::GoForwardFirst + 1, 312, 0, kTotal, 512, 0},
    {"go forward 1000 from Day One", 5, cmd::GoForwardLast, 0, 0, kTotal, 512, 0},
    {"go forward 1000 from the newest", 8, cmd::GoForwardLast, 512, 0, kTotal, 512, 0},
    {"bound follows a longer history", 5, cmd::LastEnteredDraw, 0, 0, 520, 519, 0},
    {"8 ahead within a longer history", 8, cmd::EightDrawsAhead, 510, 0, 520, 518, 0},
    {"8 ahead from 8 before the longer bound", 5, cmd::EightDrawsAhead, 512, 0, 520, 519, 0},

    {"entry: 1 back at slot 1 stays on draw 306", 7, cmd::OneDrawBack, EntryCursor(1), 1, kTotal, 305, 1},
    {"entry: 1 back", 7, cmd::OneDrawBack, EntryCursor(100), 100, kTotal, EntryCursor(99), 99},
    {"entry: 8 back from slot 5 stops at slot 1", 7, cmd::EightDrawsBack, EntryCursor(5), 5, kTotal, 305, 1},
    {"entry: 8 back from slot 9", 7, cmd::EightDrawsBack, EntryCursor(9), 9, kTotal, EntryCursor(1), 1},
    {"entry: 8 ahead from slot 201 reaches the next draw", 7, cmd::EightDrawsAhead, EntryCursor(201), 201, kTotal,
     kTotal, 209},
    {"entry: 8 ahead from slot 202 stops at the next draw", 7, cmd::EightDrawsAhead, EntryCursor(202), 202, kTotal,
     kTotal, 209},
    {"entry: 8 ahead from slot 200", 7, cmd::EightDrawsAhead, EntryCursor(200), 200, kTotal, 512, 208},
    {"entry: 1 ahead from the newest reaches the next draw", 7, cmd::OneDrawAhead, 512, 208, kTotal, 513, 209},
    {"entry: 1 ahead at the next draw stays", 7, cmd::OneDrawAhead, 513, 209, kTotal, 513, 209},
    {"entry: last entered draw is the newest, not the next", 7, cmd::LastEnteredDraw, 513, 209, kTotal, 512, 208},
    {"entry: last entered draw from slot 1", 7, cmd::LastEnteredDraw, 305, 1, kTotal, 512, 208},
    {"entry: no first-entered-draw command", 7, cmd::FirstEnteredDraw, EntryCursor(50), 50, kTotal, EntryCursor(50),
     50},
    {"entry: no go-back items", 7, cmd::GoBackFirst, EntryCursor(150), 150, kTotal, EntryCursor(150), 150},
    {"entry: no go-forward items", 7, cmd::GoForwardLast, EntryCursor(150), 150, kTotal, EntryCursor(150), 150},
    {"not a navigation command", 5, cmd::Proceed, 200, 0, kTotal, 200, 0},
};

TEST(DateNavigation, MovesThePickWithinItsBounds) {
  for (const MoveCase& m : kMoves) {
    SCOPED_TRACE(m.what);
    const CalendarPick before{static_cast<std::int16_t>(m.cursor), static_cast<std::int16_t>(m.slot)};
    const CalendarPick after = MovePick(m.state, m.command, before, m.limit, kTotal);
    EXPECT_EQ(after.CalendarCursor, m.wantCursor);
    EXPECT_EQ(after.EntrySlot, m.wantSlot);
  }
}

// Walking the data-entry picker over all its slots by every command keeps the
// date of the shown numbers; only the two "ahead" commands ever reach slot 209.
TEST(DateNavigation, EntryPickKeepsCursorAndSlotTogether) {
  const int commands[] = {cmd::OneDrawBack, cmd::OneDrawAhead, cmd::EightDrawsBack, cmd::EightDrawsAhead,
                          cmd::LastEnteredDraw};
  for (int slot = 1; slot <= 209; ++slot) {
    for (int command : commands) {
      const CalendarPick p = MovePick(7, command, {static_cast<std::int16_t>(EntryCursor(slot)),
                                                   static_cast<std::int16_t>(slot)}, kTotal, kTotal);
      ASSERT_GE(p.EntrySlot, 1);
      ASSERT_LE(p.EntrySlot, 209);
      ASSERT_EQ(p.CalendarCursor, EntryCursor(p.EntrySlot)) << "slot " << slot << " command " << command;
      if (p.EntrySlot == 209 && slot != 209) {
        EXPECT_TRUE(command == cmd::OneDrawAhead || command == cmd::EightDrawsAhead) << command;
      }
    }
  }
}

}  // namespace
}  // namespace tw

#include "dated/date_navigation.h"

#include "data/draw_store.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"

namespace tw {

namespace {

// Draws moved by Go Back / Go Forward item 1..4.
int JumpSize(int item) {
  static constexpr int sizes[] = {100, 200, 500, 1000};
  return sizes[item];
}

CalendarPick MoveCursor(int command, CalendarPick p, int limit) {
  int c = p.CalendarCursor;
  const int last = limit - 1;
  switch (command) {
    case cmd::OneDrawBack:
      if (c > 0) c -= 1;
      break;
    case cmd::OneDrawAhead:
      if (c < last) c += 1;
      break;
    case cmd::EightDrawsBack:
      c = c > 7 ? c - 8 : 0;
      break;
    case cmd::EightDrawsAhead:
      c = c < limit - 8 ? c + 8 : last;
      break;
    case cmd::FirstEnteredDraw:
      c = 0;
      break;
    case cmd::LastEnteredDraw:
      c = last;
      break;
    default:
      if (command >= cmd::GoBackFirst && command <= cmd::GoBackLast) {
        const int n = JumpSize(command - cmd::GoBackFirst);
        c = c >= n ? c - n : 0;
      } else if (command >= cmd::GoForwardFirst && command <= cmd::GoForwardLast) {
        const int n = JumpSize(command - cmd::GoForwardFirst);
        c = c < limit - n ? c + n : last;
      }
      break;
  }
  p.CalendarCursor = static_cast<std::int16_t>(c);
  return p;
}

CalendarPick MoveSlot(int command, CalendarPick p, int totalDraws) {
  int s = p.EntrySlot;
  switch (command) {
    case cmd::OneDrawBack:
      if (s > 1) s -= 1;
      break;
    case cmd::OneDrawAhead:
      if (s < kNextSlot) s += 1;
      break;
    case cmd::EightDrawsBack:
      s = s > 8 ? s - 8 : 1;
      break;
    case cmd::EightDrawsAhead:
      s = s < kNextSlot - 7 ? s + 8 : kNextSlot;
      break;
    case cmd::LastEnteredDraw:
      // The newest draw, never the empty slot of the next one.
      s = kRingSlots;
      break;
    default:
      return p;
  }
  p.EntrySlot = static_cast<std::int16_t>(s);
  p.CalendarCursor = static_cast<std::int16_t>(totalDraws - kNextSlot + s);
  return p;
}

}  // namespace

bool IsNavigationCommand(int command) {
  return (command >= cmd::OneDrawBack && command <= cmd::LastEnteredDraw) ||
         (command >= cmd::GoBackFirst && command <= cmd::GoBackLast) ||
         (command >= cmd::GoForwardFirst && command <= cmd::GoForwardLast);
}

CalendarPick MovePick(int state, int command, CalendarPick pick, int limit, int totalDraws) {
  if (!IsNavigationCommand(command)) return pick;
  if (state == screen::EntryPicker) return MoveSlot(command, pick, totalDraws);
  return MoveCursor(command, pick, limit);
}

}  // namespace tw

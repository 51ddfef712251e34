/*
 * Works out where a picker's pick lands after one step, stopping at the ends instead of wrapping
 * round. MovePick chooses between two rules: MoveCursor moves the draw index within the limit,
 * while MoveSlot moves the slot and derives the draw index from it. Both work in int on their own
 * copy of the pick and narrow to 16 bits on storing.
 */
#include "dated/date_navigation.h"

#include "data/draw_store.h"

namespace tw {

namespace {

// Draws moved by a Go Back or Go Forward step, or 0 for any other step.
int JumpBack(DateStep step) {
  switch (step) {
    case DateStep::Back100: return 100;
    case DateStep::Back200: return 200;
    case DateStep::Back500: return 500;
    case DateStep::Back1000: return 1000;
    default: return 0;
  }
}
int JumpAhead(DateStep step) {
  switch (step) {
    case DateStep::Ahead100: return 100;
    case DateStep::Ahead200: return 200;
    case DateStep::Ahead500: return 500;
    case DateStep::Ahead1000: return 1000;
    default: return 0;
  }
}

// Needs a `limit` of at least 1, since the last index is limit - 1. EntrySlot passes through
// untouched.
CalendarPick MoveCursor(DateStep step, CalendarPick p, int limit) {
  int c = p.CalendarCursor;
  const int last = limit - 1;
  switch (step) {
    case DateStep::OneDrawBack:
      if (c > 0) c -= 1;
      break;
    case DateStep::OneDrawAhead:
      if (c < last) c += 1;
      break;
    case DateStep::EightDrawsBack: c = c > 7 ? c - 8 : 0; break;
    // With a limit of 100, index 91 goes to 99, and from 92 on the move also stops at 99.
    case DateStep::EightDrawsAhead: c = c < limit - 8 ? c + 8 : last; break;
    case DateStep::FirstEnteredDraw: c = 0; break;
    case DateStep::LastEnteredDraw: c = last; break;
    default:
      // JumpBack gives 0 for a forward step, which hands the step on to JumpAhead.
      if (const int n = JumpBack(step)) c = c >= n ? c - n : 0;
      else if (const int m = JumpAhead(step)) c = c < limit - m ? c + m : last;
      break;
  }
  p.CalendarCursor = static_cast<std::int16_t>(c);
  return p;
}

CalendarPick MoveSlot(DateStep step, CalendarPick p, int totalDraws) {
  int s = p.EntrySlot;
  switch (step) {
    case DateStep::OneDrawBack:
      if (s > 1) s -= 1;
      break;
    case DateStep::OneDrawAhead:
      if (s < kNextSlot) s += 1;
      break;
    case DateStep::EightDrawsBack: s = s > 8 ? s - 8 : 1; break;
    // Slot 201 still moves the full eight to 209; from 202 on the move stops there.
    case DateStep::EightDrawsAhead: s = s < kNextSlot - 7 ? s + 8 : kNextSlot; break;
    case DateStep::LastEnteredDraw:
      // The newest draw, never the empty slot of the next one.
      s = kRingSlots;
      break;
    default: return p;
  }
  p.EntrySlot = static_cast<std::int16_t>(s);
  // With 1000 draws, slot 208 gives index 999, the newest draw, and slot 209 gives 1000, one past
  // it.
  p.CalendarCursor = static_cast<std::int16_t>(totalDraws - kNextSlot + s);
  return p;
}

}  // namespace

CalendarPick MovePick(PickKind kind, DateStep step, CalendarPick pick, int limit, int totalDraws) {
  if (kind == PickKind::EntrySlot) return MoveSlot(step, pick, totalDraws);
  return MoveCursor(step, pick, limit);
}

}  // namespace tw

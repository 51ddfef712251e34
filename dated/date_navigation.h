#pragma once
// Moving the picked draw of the date pickers by whole draws. Pure: no window, no
// shared state; the picker windows apply the result and redraw.
#include <cstdint>

namespace tw {

// The pick of a date picker: the draw index, and in the data-entry picker also the
// RecentDraws slot (1..209) that goes with it.
struct CalendarPick {
  std::int16_t CalendarCursor = 0;
  std::int16_t EntrySlot = 0;
  bool operator==(const CalendarPick&) const = default;
};

// True for the ids that move the pick: 1021..1026, 301..304 and 401..404.
bool IsNavigationCommand(int command);

// The pick after `command` in picker `state`. `limit` bounds the cursor of the
// frequency-chart and trend-graph pickers (0..limit-1); the data-entry picker moves
// over slots 1..209 and keeps CalendarCursor = totalDraws - 209 + EntrySlot. Commands
// a picker does not offer (1025 and the Go Back/Go Forward items in the data-entry
// picker) leave the pick unchanged.
CalendarPick MovePick(int state, int command, CalendarPick pick, int limit, int totalDraws);

}  // namespace tw

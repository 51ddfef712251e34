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

// One move of the pick: the pickers' buttons, and the Go Back and Go Forward items.
enum class DateStep : std::uint8_t {
  OneDrawBack,
  OneDrawAhead,
  EightDrawsBack,
  EightDrawsAhead,
  FirstEnteredDraw,
  LastEnteredDraw,
  Back100,
  Back200,
  Back500,
  Back1000,
  Ahead100,
  Ahead200,
  Ahead500,
  Ahead1000,
};

// What a picker moves: a draw of the history (the frequency-chart and trend-graph
// pickers), or a RecentDraws slot and its draw (the data-entry picker).
enum class PickKind { Draw, EntrySlot };

// The pick after `step`. A Draw pick stays within 0..limit-1; an EntrySlot pick moves over
// slots 1..209 and keeps CalendarCursor = totalDraws - 209 + EntrySlot. Steps the
// data-entry picker does not offer (FirstEnteredDraw, the Go Back and Go Forward steps)
// leave its pick unchanged.
CalendarPick MovePick(PickKind kind, DateStep step, CalendarPick pick, int limit, int totalDraws);

}  // namespace tw

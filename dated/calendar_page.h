#pragma once
// The page every date picker shows: a month calendar with the picked draw's day
// framed in red, the picked draw's date and its seven numbers.
//
// PaintCalendarPage draws the fixed parts; the calendar refresh draws what depends
// on the pick. The model of the refresh is computed without any window.
#include <array>
#include <string>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

struct CalendarCell {
  std::string text;     // the day right-aligned in 2, or two blanks
  bool picked = false;  // the picked draw's day: framed in red
};

// What the follow-on screens show of the pick: its draw's long date, and that date with
// the number of draws up to it.
struct PickedTexts {
  std::string PickedDateText;
  std::string PickedSpanText;
};
PickedTexts PickedTextsOf(int calendarCursor, const DrawStore& store);

struct CalendarView {
  std::string PickedDateText;                        // LongDateText of the picked draw
  std::string PickedSpanText;                        // DrawSpanText of the picked draw
  std::string dateLine;                              // PickedDateText centred to 50
  std::string monthHeading;                          // month and year centred to 30
  std::array<std::array<CalendarCell, 7>, 6> cells;  // [row 0..5][Sunday..Saturday]
  DrawRecord numbers;                                // the seven numbers shown in the boxes
};

// The three date pickers, by what they pick: the frequency chart's end date, the draw
// to enter or correct, the trend graph's start date. Each picker window knows its own.
enum class PickerKind { FrequencyChart, DataEntry, TrendGraph };

// The prompt line of a picker.
struct PromptLine {
  int x = 0;
  std::string text;
};
PromptLine CalendarPrompt(PickerKind kind);

// The refresh of the pick `calendarCursor` (a draw index). The data-entry picker shows
// the numbers of RecentDraws[entrySlot], the other pickers those of
// DrawHistory[calendarCursor]; a position outside the store shows zeros.
CalendarView ComputeCalendarView(PickerKind kind, int calendarCursor, int entrySlot, const DrawStore& store);

// Frames, heading, prompt, grid lines, number boxes and day names.
void PaintCalendarPage(Canvas& dc, PickerKind kind);
// The date line, month heading, the six week rows (every cell framed and written,
// which wipes the previous pick) and the seven numbers.
void DrawCalendarView(Canvas& dc, const CalendarView& view);

}  // namespace tw

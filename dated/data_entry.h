#pragma once
// The data-entry screen (state 13): the picked draw's seven numbers edited on a
// 7 x 7 grid of numbers. The left button selects and deselects regular numbers,
// the right button chooses the bonus; "Save New Data and Exit" stores a complete
// draw, "Exit without Saving" drops the edit.
//
// The edit rules, the grid geometry, the texts and the saving are computed without
// any window; the paint functions draw them in the order of the screen's layout.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

// What the screen edits and remembers between clicks.
struct DataEntryEdit {
  DrawRecord EntryBuffer;  // bytes 1..6 regular, 7 bonus; 0 marks an empty place
  std::int16_t EntryInvalid = 1;
  std::int16_t LastClickX = 0;
  std::int16_t LastClickY = 0;
  std::int16_t LastClickRight = 0;  // 1: right button, 0: left button
};

// Column and row (0..6) of number n: the numbers run down the columns.
struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};
GridCell CellOfNumber(int n);

// The number whose cell (x, y) falls in, or 0 when its column or row is outside 0..6.
int NumberAtClick(int x, int y);
// Clicks strictly inside this rectangle run the refresh; others are ignored.
bool InsideEntryGrid(int x, int y);

// Number n's selection frame drawn (Red, Magenta) or erased (LightGrey) while a
// click is applied, in the order the refresh draws them.
struct FrameStroke {
  int number = 0;
  Color colour;
  bool operator==(const FrameStroke&) const = default;
};

// The editing half of the refresh: applies the remembered click to the buffer.
std::vector<FrameStroke> ApplyEntryClick(DataEntryEdit& e);
// A click at (x, y) with the right button or the left: remembered, and when it falls inside
// the grid applied to the buffer and EntryInvalid recomputed. Returns the frames the refresh
// draws for it; nothing outside the grid, where the edit stays and nothing is redrawn.
std::optional<std::vector<FrameStroke>> ClickEntry(DataEntryEdit& e, int x, int y, bool right);
// Bytes 1..6 sorted ascending by exchange, which puts the empty places first.
void SortRegularNumbers(DrawRecord& r);
// 1 when any of the seven bytes is 0, else 0.
std::int16_t EntryInvalidOf(const DrawRecord& r);

// A byte in the 4 characters of its box: two blanks before one digit, one before
// two, one after ("  9 ", " 42 ").
std::string EntryNumberText(int v);

// The keyboard cursor over the grid: it stands on one cell and is drawn only once
// the keyboard has been used, so a screen used with the mouse alone looks as before.
struct GridCursor {
  GridCell cell;
  bool shown = false;
  bool operator==(const GridCursor&) const = default;
};
// The cursor one cell over, stopping at the grid's edges.
GridCell MovedCell(GridCell c, int dColumn, int dRow);
// The client point a keyboard "click" on a cell stands for: the cell's centre.
struct ClientPoint {
  int x = 0;
  int y = 0;
};
ClientPoint CellCentre(GridCell c);
// The cell's grid frame in the cursor's colour (on) or in the grid's own Navy (off).
void DrawGridCursor(Canvas& dc, GridCell c, bool on);

struct ValidityLine {
  int x = 0;
  Color colour;
  std::string text;
};
ValidityLine EntryValidityLine(int entryInvalid);

// The fixed parts of the page: frame, instruction boxes and lines, the picked
// date, the number boxes and the grid of numbers.
void PaintDataEntryPage(Canvas& dc, const std::string& pickedDateText);
// The drawing half of the refresh: the frames of the edit (none for a paint), the seven
// numbers, the selection frames and the validity line.
void DrawEntryRefresh(Canvas& dc, const std::vector<FrameStroke>& edit, const DataEntryEdit& e);

// The store after saving `entry` for RecentDraws slot `entrySlot`: slots 1..208
// correct draw TotalDraws - 208 + slot, slot 209 adds the next draw. Nothing
// (nullopt) when `entry` is not a complete valid draw, the slot is out of range, or
// slot 209 is asked of a history that already holds the most draws its count can.
std::optional<DrawStore> StoreWithEntry(const DrawStore& store, int entrySlot, const DrawRecord& entry);

}  // namespace tw

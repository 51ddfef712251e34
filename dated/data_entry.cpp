/*
 * Edits one draw on a 7 by 7 grid of numbers, paints it and builds the store that holds the
 * result. A click enters through ClickEntry, which records it, lets ApplyEntryClick change
 * EntryBuffer and only then recomputes EntryInvalid; the strokes it returns go to
 * DrawEntryRefresh, which draws them before the frames of the buffer itself. A zero byte is an
 * empty place throughout. Painting, hit testing and the keyboard cursor share a cell pitch of 41
 * by 39 pixels, so a change to one must be made in the others.
 */
#include "dated/data_entry.h"

#include <limits>
#include <utility>

#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kGridSize = 7;
constexpr int kBonusByte = 7;
// Far outside the grid: a refresh with this position edits nothing.
constexpr std::int16_t kNoClick = -1;

bool IsRegular(const DrawRecord& r, int n) {
  for (int j = 1; j <= 6; ++j)
    if (r[j] == n) return true;
  return false;
}

void DrawSelectionFrame(Canvas& dc, int n, Color colour) {
  const GridCell g = CellOfNumber(n);
  DrawFrame(dc, 41 * g.column + 47, 39 * g.row + 146, 41 * g.column + 73, 39 * g.row + 172, 4, colour);
}

}  // namespace

// Takes n in 1..49. For 10, 9 / 7 gives column 1 and 9 % 7 gives row 2.
GridCell CellOfNumber(int n) { return {(n - 1) / kGridSize, (n - 1) % kGridSize}; }

// Inverse of CellOfNumber in pixels: (100, 220) gives column 62 / 41 = 1 and row 80 / 39 = 2,
// hence 7 * 1 + 2 + 1 = 10.
int NumberAtClick(int x, int y) {
  // Integer division truncates toward zero; clicks come here only from inside the grid
  // (InsideEntryGrid), where both offsets are positive.
  const int column = (x - 38) / 41;
  const int row = (y - 140) / 39;
  if (column < 0 || column >= kGridSize || row < 0 || row >= kGridSize) return 0;
  return kGridSize * column + row + 1;
}

// The largest accepted point, (323, 410), still gives column 285 / 41 = 6 and row 270 / 39 = 6, so
// a click that passes here has a number from 1 to 49.
bool InsideEntryGrid(int x, int y) { return x > 42 && x < 324 && y > 142 && y < 411; }

// The bonus in byte 7 takes no part.
void SortRegularNumbers(DrawRecord& r) {
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 6; ++j)
      if (r[i] > r[j]) std::swap(r[i], r[j]);
}

// Looks for empty places only; that the numbers differ is kept by the rules of ApplyEntryClick,
// and StoreWithEntry checks the whole record again.
std::int16_t EntryInvalidOf(const DrawRecord& r) {
  for (int j = 1; j <= 7; ++j)
    if (r[j] == 0) return 1;
  return 0;
}

std::vector<FrameStroke> ApplyEntryClick(DataEntryEdit& e) {
  std::vector<FrameStroke> strokes;
  DrawRecord& b = e.EntryBuffer;

  if (e.LastClickRight == 1) {
    // The bonus is replaced, never deselected, and never one of the regular numbers.
    const int n = NumberAtClick(e.LastClickX, e.LastClickY);
    if (n != 0 && !IsRegular(b, n)) {
      // The old frame is erased before the new one is drawn, so choosing the present bonus again
      // still ends with a Magenta frame.
      if (b[kBonusByte] != 0) strokes.push_back({b[kBonusByte], LightGrey});
      b[kBonusByte] = static_cast<std::uint8_t>(n);
      strokes.push_back({n, Magenta});
    }
    // Control falls through to the left-button code, which must find no number. Column (-1 - 38) /
    // 41 truncates to 0, so it is the row, (-1 - 140) / 39 = -3, that makes NumberAtClick return
    // 0.
    e.LastClickX = kNoClick;
    e.LastClickY = kNoClick;
  }

  const int n = NumberAtClick(e.LastClickX, e.LastClickY);
  // A left click on the bonus is ignored, or the same number could stand in the draw twice.
  if (n == 0 || n == b[kBonusByte]) return strokes;
  bool deselected = false;
  for (int j = 1; j <= 6 && !deselected; ++j) {
    if (b[j] == n) {
      b[j] = 0;
      strokes.push_back({n, LightGrey});
      deselected = true;
    }
  }
  if (!deselected) {
    // With all six places taken the loop finds no zero, and the click changes nothing: an old
    // number has to be deselected first.
    for (int j = 1; j <= 6; ++j) {
      if (b[j] == 0) {
        b[j] = static_cast<std::uint8_t>(n);
        strokes.push_back({n, Red});
        break;
      }
    }
  }
  // After a deselection this moves the gap to the front: 3 0 12 20 31 40 becomes 0 3 12 20 31 40.
  SortRegularNumbers(b);
  return strokes;
}

// An empty list differs from nullopt: the click was inside the grid but changed no frame, and the
// caller still redraws.
std::optional<std::vector<FrameStroke>> ClickEntry(DataEntryEdit& e, int x, int y, bool right) {
  e.LastClickX = static_cast<std::int16_t>(x);
  e.LastClickY = static_cast<std::int16_t>(y);
  e.LastClickRight = right ? 1 : 0;
  if (!InsideEntryGrid(x, y)) return std::nullopt;
  std::vector<FrameStroke> strokes = ApplyEntryClick(e);
  e.EntryInvalid = EntryInvalidOf(e.EntryBuffer);
  return strokes;
}

GridCell MovedCell(GridCell c, int dColumn, int dRow) {
  const auto clamp = [](int v) { return v < 0 ? 0 : v >= kGridSize ? kGridSize - 1 : v; };
  return {clamp(c.column + dColumn), clamp(c.row + dRow)};
}

// The point maps back to its own cell in NumberAtClick: column 1, row 2 gives (100, 236), and 62 /
// 41 = 1, 96 / 39 = 2.
ClientPoint CellCentre(GridCell c) { return {41 * c.column + 59, 39 * c.row + 158}; }

void DrawGridCursor(Canvas& dc, GridCell c, bool on) {
  DrawFrame(dc, 41 * c.column + 41, 39 * c.row + 141, 41 * c.column + 78, 39 * c.row + 176, 3, on ? Green : Navy);
}

std::string EntryNumberText(int v) {
  const std::string digits = std::to_string(v);
  const std::string lead = v < 10 ? "  " : v < 100 ? " " : "";
  return lead + digits + " ";
}

ValidityLine EntryValidityLine(int entryInvalid) {
  if (entryInvalid != 0) return {65, Red, "Data is INVALID and CAN'T be Saved"};
  return {62, Blue, "    Data is VALID and CAN be Saved   "};
}

void PaintDataEntryPage(Canvas& dc, const std::string& pickedDateText) {
  dc.SetBkColor(LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Red);

  dc.SetTextColor(Navy);
  DrawFilledBox(dc, 355, 158, 630, 246, 5, Red);
  DrawFilledBox(dc, 355, 257, 630, 345, 5, Magenta);
  Text(dc, 373, 174, "Use  Left Mouse Button  to  Select  or");
  Text(dc, 373, 194, "Deselect  Numbers.    Unwanted  Old");
  Text(dc, 373, 214, "Numbers Should be First Deselected.");
  Text(dc, 373, 273, "Use  Right  Mouse  Button  to  Select");
  Text(dc, 373, 293, "New  Bonus  Number.    Deselecting");
  Text(dc, 373, 313, "Old Bonus Number is  Unnecessary.");
  Text(dc, 41, 7, "Enter New Data for:");

  dc.SetTextColor(Yellow);
  Text(dc, 80, 33, pickedDateText);

  for (int k = 1; k <= 6; ++k) DrawFilledBox(dc, 41 * k, 67, 41 * k + 38, 103, 3, Red);
  // The seventh box continues the row of six, as 41 * 7 = 287.
  DrawFilledBox(dc, 287, 67, 325, 103, 3, Magenta);

  dc.SetTextColor(Navy);
  for (int n = 1; n <= 49; ++n) {
    const GridCell g = CellOfNumber(n);
    DrawGridCursor(dc, g, false);
    Text(dc, 41 * g.column + 52, 39 * g.row + 151, RightAligned(n, 2));
  }
}

void DrawEntryRefresh(Canvas& dc, const std::vector<FrameStroke>& edit, const DataEntryEdit& e) {
  dc.SetBkColor(LightGrey);
  // Drawn first, so that the frames taken from the buffer below have the last word.
  for (const FrameStroke& s : edit) DrawSelectionFrame(dc, s.number, s.colour);

  const DrawRecord& b = e.EntryBuffer;
  dc.SetTextColor(Blue);
  for (int k = 1; k <= 6; ++k) Text(dc, 41 * k + 6, 77, EntryNumberText(b[k]));
  dc.SetTextColor(Yellow);
  Text(dc, 293, 77, EntryNumberText(b[kBonusByte]));

  // Empty places are skipped because CellOfNumber(0) gives row -1, which would put a frame above
  // the grid.
  for (int k = 1; k <= 7; ++k)
    if (b[k] != 0) DrawSelectionFrame(dc, b[k], k == kBonusByte ? Magenta : Red);

  const ValidityLine line = EntryValidityLine(e.EntryInvalid);
  dc.SetTextColor(line.colour);
  // The valid line covers the invalid one, but in the proportional program font the
  // invalid line is narrower than the valid letters: blank the valid line's place first.
  if (e.EntryInvalid != 0) {
    const ValidityLine valid = EntryValidityLine(0);
    Text(dc, valid.x, 114, std::string(valid.text.size(), ' '));
  }
  Text(dc, line.x, 114, line.text);
}

std::optional<DrawStore> StoreWithEntry(const DrawStore& store, int entrySlot, const DrawRecord& entry) {
  // Only a complete draw is ever stored, whatever the screen's flag says.
  if (!IsValidRecord(entry)) return std::nullopt;
  // The edit goes into a copy, so the caller can still drop it when keeping it on disk fails.
  DrawStore saved = store;
  if (entrySlot >= 1 && entrySlot <= kRingSlots) {
    // With 1000 draws, slot 208 is index 1000 - 209 + 208 = 999, the newest, and slot 1 is index
    // 792.
    saved.ReplaceDraw(store.TotalDraws() - kNextSlot + entrySlot, entry);
  } else if (entrySlot == kNextSlot) {
    // The draw count is 16-bit: a history at its largest takes no further draw.
    if (store.TotalDraws() >= std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    saved.AppendDraw(entry);
  } else {
    return std::nullopt;
  }
  return saved;
}

}  // namespace tw

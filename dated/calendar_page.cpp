#include "dated/calendar_page.h"

#include <utility>

#include "data/calendar.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kPromptY = 276;
constexpr int kDateHalfInnerRight = 631;  // first column of the date half's right frame

// One cell's text with a blank on either side; a blank cell is five blanks so
// that it covers a day number left by an earlier month.
std::string CellOutput(const CalendarCell& cell) {
  if (cell.text == "  ") return "     ";
  return " " + cell.text + " ";
}

std::string NumberOutput(int n) { return " " + RightAligned(n, 2) + " "; }

// Writes as much of `s` as ends left of column `limit`. The date line, centred to 50
// characters, is wider than the date half in the program's font; only trailing blanks
// are cut, and what is left still covers the glyphs of any earlier date.
void TextBefore(Canvas& dc, int x, int y, const std::string& s, int limit) {
  int count = static_cast<int>(s.size());
  while (count > 0 && x + dc.TextWidth(s.data(), count) > limit) --count;
  dc.TextOut(x, y, s.data(), count);
}

}  // namespace

PromptLine CalendarPrompt(PickerKind kind) {
  switch (kind) {
    case PickerKind::FrequencyChart: return {330, "Select End-Date for the Chart using Calendar"};
    case PickerKind::DataEntry: return {350, "Please use Calendar to Select the Date"};
    case PickerKind::TrendGraph: return {324, "Select Start-Date for the Graph using Calendar"};
  }
  return {};
}

PickedTexts PickedTextsOf(int calendarCursor, const DrawStore& store) {
  // The draw's own date; the next, not yet entered draw takes the history's rhythm.
  const DrawDate d = store.DateOfDraw(calendarCursor);
  return {LongDateText(d), DrawSpanText(d, calendarCursor)};
}

CalendarView ComputeCalendarView(PickerKind kind, int calendarCursor, int entrySlot, const DrawStore& store) {
  CalendarView v;
  const DrawDate d = store.DateOfDraw(calendarCursor);
  PickedTexts texts = PickedTextsOf(calendarCursor, store);
  v.PickedDateText = std::move(texts.PickedDateText);
  v.PickedSpanText = std::move(texts.PickedSpanText);
  v.dateLine = CentredText(v.PickedDateText, 50);
  v.monthHeading = MonthHeadingText(d.month, d.year);

  const std::string pickedDay = RightAligned(d.day, 2);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      CalendarCell& cell = v.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      cell.text = MonthGridCellText(r, c, d.month, d.year);
      cell.picked = cell.text == pickedDay;
    }
  }

  if (kind == PickerKind::DataEntry) {
    if (entrySlot >= 1 && entrySlot <= kNextSlot) v.numbers = store.RecentDraws(entrySlot);
  } else {
    const auto& history = store.DrawHistory();
    if (calendarCursor >= 0 && static_cast<std::size_t>(calendarCursor) < history.size())
      v.numbers = history[static_cast<std::size_t>(calendarCursor)];
  }
  return v;
}

void PaintCalendarPage(Canvas& dc, PickerKind kind) {
  dc.SetBkColor(LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Red);
  DrawFrame(dc, 5, 5, 313, 434, 3, Magenta);
  DrawFrame(dc, 313, 5, 632, 434, 3, Magenta);

  dc.SetTextColor(Navy);
  Text(dc, 360, 60, "Tidewell 'Lotto 6/49' Numbers Drawn on:");
  const PromptLine prompt = CalendarPrompt(kind);
  if (!prompt.text.empty()) Text(dc, prompt.x, kPromptY, prompt.text);

  for (int k = -1; k <= 7; ++k) {
    if (k >= 0) {
      const bool outer = k == 0 || k == 7;
      DrawLine(dc, 40 * k + 20, outer ? 14 : 50, 40 * k + 20, outer ? 301 : 300, PenStyle::Solid, 2, Blue);
    }
    if (k == 7) DrawFrame(dc, 580, 158, 615, 194, 3, Blue);
    if (k >= 1 && k <= 6) DrawFrame(dc, 40 * k + 290, 158, 40 * k + 325, 194, 3, Magenta);
    DrawLine(dc, 21, 36 * k + 50, 300, 36 * k + 50, PenStyle::Solid, 2, Blue);
  }

  dc.SetTextColor(Yellow);
  for (int k = 0; k <= 6; ++k)
    Text(dc, 40 * k + 27, 60, std::string(DayNames[static_cast<std::size_t>(k)]).substr(0, 3));
}

void DrawCalendarView(Canvas& dc, const CalendarView& v) {
  dc.SetBkColor(LightGrey);
  dc.SetTextColor(Yellow);
  TextBefore(dc, 320, 96, v.dateLine, kDateHalfInnerRight);

  dc.SetTextColor(Black);
  Text(dc, 82, 24, v.monthHeading);

  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const CalendarCell& cell = v.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      DrawFrame(dc, 40 * c - 15, 36 * r + 55, 40 * c + 14, 36 * r + 80, 3, cell.picked ? Red : LightGrey);
      dc.SetTextColor(Black);
      // Inside the cell's frame, whose right side starts at 40c + 13.
      TextBefore(dc, 40 * c - 12, 36 * r + 60, CellOutput(cell), 40 * c + 13);
    }
  }

  dc.SetTextColor(Blue);
  for (int k = 1; k <= 6; ++k) Text(dc, 40 * k + 296, 168, NumberOutput(v.numbers[k]));
  dc.SetTextColor(Yellow);
  Text(dc, 586, 168, NumberOutput(v.numbers[7]));
}

}  // namespace tw

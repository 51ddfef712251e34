/*
 * Draws lines, boxes, frames and text through Canvas, putting the caller's pen and brush back but
 * leaving the current position wherever the drawing moved it.
 */
#include "draw/primitives.h"

#include <algorithm>

namespace tw {

void DrawLine(Canvas& dc, int x1, int y1, int x2, int y2, PenStyle style, int width, Color colour) {
  const Pen previous = dc.SelectPen(Pen{style, width, colour});
  dc.MoveTo(x1, y1);
  // The end point stays undrawn: (0,0) to (5,0) covers columns 0 to 4.
  dc.LineTo(x2, y2);
  dc.SelectPen(previous);
}

void DrawFilledBox(Canvas& dc, int left, int top, int right, int bottom, int width, Color colour) {
  const Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
  const Brush previousBrush = dc.SelectBrush(Brush{LightGrey});
  dc.Rectangle(left, top, right, bottom);
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
}

void DrawFrame(Canvas& dc, int left, int top, int right, int bottom, int width, Color colour) {
  const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
  // The lines run on `right` and `bottom` themselves, one pixel beyond DrawFilledBox's outline for
  // the same coordinates.
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  // Ending on the MoveTo point lets a wide pen fill the first corner.
  dc.LineTo(left, top);
  dc.SelectPen(previous);
}

// The explicit count means `s` needs no terminating null.
void Text(Canvas& dc, int x, int y, std::string_view s) { dc.TextOut(x, y, s.data(), static_cast<int>(s.size())); }

}  // namespace tw

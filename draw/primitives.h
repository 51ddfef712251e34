#pragma once
// The drawing operations every screen uses. Each creates its own pen (and brush),
// selects it, draws, and selects the previous ones again before returning.
#include <string_view>

#include "draw/canvas.h"

namespace tw {

void DrawLine(Canvas& dc, int x1, int y1, int x2, int y2, PenStyle style, int width, Color colour);
// Rectangle outlined with a solid pen of `width`/`colour` and filled LightGrey.
void DrawFilledBox(Canvas& dc, int left, int top, int right, int bottom, int width, Color colour);
// Four lines (left,top)->(right,top)->(right,bottom)->(left,bottom)->(left,top); no fill.
void DrawFrame(Canvas& dc, int left, int top, int right, int bottom, int width, Color colour);

// TextOut with the text's own length as the character count.
void Text(Canvas& dc, int x, int y, std::string_view s);

}  // namespace tw

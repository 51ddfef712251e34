#pragma once
// The device-context interface every screen draws through. A fresh context has
// text colour Black, background colour White (opaque mode), a black 1-px solid
// pen, a white brush and the current position (0, 0).
#include <string_view>
#include <vector>

#include "draw/color.h"

namespace tw {

enum class PenStyle { Solid, Dot };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Color color = Black;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Color color = White;
  bool operator==(const Brush&) const = default;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Left/top inclusive, right/bottom exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Selecting returns what was selected before, so a caller can restore it.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  virtual Pen SelectedPen() const = 0;
  virtual Brush SelectedBrush() const = 0;

  virtual void SetTextColor(Color c) = 0;
  virtual Color TextColor() const = 0;
  virtual void SetBkColor(Color c) = 0;
  virtual Color BkColor() const = 0;

  virtual void MoveTo(int x, int y) = 0;
  // Line with the selected pen from the current position; the end point is not drawn
  // and becomes the current position. A wide pen covers nothing before the start point;
  // where consecutive lines of one pen meet, and where they return to the point of the
  // last MoveTo, the pen's square centred on that point is filled.
  virtual void LineTo(int x, int y) = 0;
  virtual Point CurrentPosition() const = 0;
  // Outline on columns l and r-1, rows t and b-1 with the selected pen, inside filled
  // with the selected brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // `count` characters of `text`, top-left of the first cell at (x, y), opaque.
  virtual void TextOut(int x, int y, const char* text, int count) = 0;
  virtual int TextWidth(const char* text, int count) const = 0;
  virtual int TextHeight() const = 0;

  // Drawing is limited to the union of `rects` until ClearClip.
  virtual void SetClip(const std::vector<Rect>& rects) = 0;
  virtual void ClearClip() = 0;
};

}  // namespace tw

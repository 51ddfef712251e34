#pragma once
// Draw shapes: the six regular numbers of the chosen period's draws, five panels of
// what a draw looks like (odd numbers, low numbers, the sum, two numbers next to each
// other, repeats from the draw before), each seen against a fair draw with its own chance,
// and one verdict over the five.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chance/draw_shape_statistics.h"
#include "data/draw_store.h"
#include "data/time_period.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kShapePanelTop = 26;
inline constexpr int kShapePanelStep = 62;
inline constexpr int kShapeTextLeft = 12;
inline constexpr int kShapeRowLabelLeft = 176;
// Column j of a panel's table of `columns` ends (its texts right-aligned) here; a table
// of four columns or fewer spreads them wider.
constexpr int ShapeColumnRight(int j, int columns) { return 258 + (columns <= 4 ? 93 : 62) * j; }
inline constexpr int kShapeVerdictY = 340;

struct ShapePanelView {
  std::string name;
  std::string chanceText;
  std::string note;  // a third line under the name; empty for none
  std::vector<std::string> heads, seen, fair;
  bool named = false;  // the panel the verdict names as unusual
};

struct DrawShapesScreen {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  ShapeFigures figures;
  std::string title;
  std::array<ShapePanelView, kShapePanels> panels;
  std::string verdict;
  std::string verdictChance;  // the verdict's second line; empty when nothing is unusual
};

DrawShapesScreen ComputeDrawShapesScreen(const DrawStore& store, TimePeriod timePeriod);
// "Nothing here is unusual for a fair draw." or the panel that is, by its title; and for an
// unusual one a second line with the verdict's chance.
std::string DrawShapesVerdict(const ShapeFigures& f);
std::string DrawShapesVerdictChance(const ShapeFigures& f);

void PaintDrawShapes(Canvas& dc, const DrawShapesScreen& m);

}  // namespace tw

#pragma once
// The draws of a period as a figure table, one row per draw: its number, its date and its
// seven numbers, with the columns of the program's own history file.
#include "data/draw_store.h"
#include "data/figure_table.h"
#include "data/time_period.h"

namespace tw {

// Period 1 to 5: the latest 208, 104, 52, 26 or 12 draws; any other: every draw.
FigureTable DrawFigures(const DrawStore& store, TimePeriod timePeriod);

}  // namespace tw

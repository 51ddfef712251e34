#include "data/draw_figures.h"

#include <algorithm>

namespace tw {

FigureTable DrawFigures(const DrawStore& store, TimePeriod timePeriod) {
  FigureTable t{{"draw", "date", "n1", "n2", "n3", "n4", "n5", "n6", "bonus"}, {}};
  const int total = store.TotalDraws();
  const int first = IsRecentPeriod(timePeriod)
                        ? std::max(0, total - PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(timePeriod))])
                        : 0;
  t.rows.reserve(static_cast<std::size_t>(total - first));
  for (int i = first; i < total; ++i) {
    const DrawRecord& r = store.DrawHistory()[static_cast<std::size_t>(i)];
    // At their full size at once: grown one value at a time, each row was moved three times.
    std::vector<std::string> values;
    values.reserve(8);
    values.push_back(IsoDateText(store.DayOfDraw(i)));
    for (int j = 1; j <= 7; ++j) values.push_back(std::to_string(r[j]));
    t.Add(std::to_string(i + 1), std::move(values));
  }
  return t;
}

}  // namespace tw

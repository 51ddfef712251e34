#pragma once
// Where the 'OVERDUE' chart's bars stand.

namespace tw::testing::overdue {

inline int BarX(int n) { return 12 * n + 39; }

}  // namespace tw::testing::overdue

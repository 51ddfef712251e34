#pragma once
// Checks of the chart screens' windows: which part of the surface a change repaints.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "shell/analyzer_window.h"

namespace tw::testing {

inline constexpr Color kMarker = Cyan;

// Puts a marker pixel in the chart area and one just outside it on every side,
// runs `act`, checks that a repaint is pending, runs `settle`, and checks that the
// outside markers survived while the inside one was painted over; the caller then
// reads what the new chart shows. `inside` must be a pixel the screen's paint draws over.
inline void ExpectChartAreaRepaint(AnalyzerWindow& w, const std::function<void()>& act,
                                   const std::function<void()>& settle, Point inside = {300, 200}) {
  const std::vector<Point> outside = {{2, 200}, {637, 200}, {300, 2}, {300, 394}, {2, 2}, {637, 394}};
  w.DrawImmediately([&](Canvas& dc) {
    for (Point p : outside) DrawLine(dc, p.x, p.y, p.x + 1, p.y, PenStyle::Solid, 1, kMarker);
    DrawLine(dc, inside.x, inside.y, inside.x + 1, inside.y, PenStyle::Solid, 1, kMarker);
  });
  ASSERT_EQ(PixelOf(w.Surface(), inside.x, inside.y), kMarker);
  act();
  EXPECT_TRUE(w.HasPendingPaint());
  settle();
  EXPECT_FALSE(w.HasPendingPaint());
  for (Point p : outside) EXPECT_EQ(PixelOf(w.Surface(), p.x, p.y), kMarker) << p.x << "," << p.y;
  EXPECT_NE(PixelOf(w.Surface(), inside.x, inside.y), kMarker);
}

}  // namespace tw::testing

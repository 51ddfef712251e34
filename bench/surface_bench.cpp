// The floor every paint is measured against: covering the whole client surface once.
#include <benchmark/benchmark.h>

#include "draw/color.h"
#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "platform/window.h"

namespace tw::bench {
namespace {

// Through the canvas, as every paint draws: one filled box over the whole surface.
void BM_Floor_SurfaceFill(benchmark::State& state) {
  QImage surface = NewSurface();
  for (auto _ : state) {
    RasterCanvas dc(surface);
    DrawFilledBox(dc, 0, 0, kClientWidth, kClientHeight, 1, LightGrey);
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Floor_SurfaceFill)->Unit(benchmark::kMicrosecond);

// The toolkit's own fill, for comparison.
void BM_Floor_QImageFill(benchmark::State& state) {
  QImage surface = NewSurface();
  for (auto _ : state) {
    surface.fill(qRgb(LightGrey.r, LightGrey.g, LightGrey.b));
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Floor_QImageFill)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench

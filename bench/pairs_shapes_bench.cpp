// The pairs and draw-shapes screens at the built-in history and at the longest one a
// history may hold (32,767 draws): their computation over every draw, and their paints.
#include <benchmark/benchmark.h>

#include "analyses/draw_shapes.h"
#include "analyses/pairs.h"
#include "bench/bench_histories.h"
#include "chance/draw_shape_statistics.h"
#include "chance/pair_statistics.h"
#include "data/period_draws.h"

namespace tw::bench {
namespace {

constexpr int kLongest = 32767;
constexpr TimePeriod kEveryDraw = TimePeriod::SinceDayOne;

// Both stores are built on the first call, whichever length it asks for, and then shared by the
// later runs. Callers fetch the store before their timed loop, so building it is not measured. Any
// argument but kLongest selects the embedded history, so 513 is compared with nothing here.
const DrawStore& Store(const benchmark::State& state) {
  static const DrawStore embedded = EmbeddedStore();
  static const DrawStore longest = DrawStore(SyntheticHistory(kLongest));
  return state.range(0) == kLongest ? longest : embedded;
}

#define TW_AT_BOTH_LENGTHS(fn) BENCHMARK(fn)->ArgName("draws")->Arg(513)->Arg(kLongest)->Unit(benchmark::kMicrosecond)

void BM_Compute_PairFigures(benchmark::State& state) {
  // Picked out once, before the loop, so the time covers the pair figures alone.
  const auto draws = PeriodDraws(Store(state), kEveryDraw);
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairFigures(draws, 7));
}
TW_AT_BOTH_LENGTHS(BM_Compute_PairFigures);

void BM_Compute_ShapeFigures(benchmark::State& state) {
  const auto draws = PeriodDraws(Store(state), kEveryDraw);
  // DoNotOptimize keeps the unused result alive; without it the compiler could drop the work being
  // timed.
  for (auto _ : state) benchmark::DoNotOptimize(ComputeShapeFigures(draws));
}
TW_AT_BOTH_LENGTHS(BM_Compute_ShapeFigures);

// The whole screens' models, as every paint of their windows works them out.
void BM_Compute_PairsScreen(benchmark::State& state) {
  const DrawStore& store = Store(state);
  // The same pair, 21 and 40, as in BM_Paint_Pairs, so the two times belong to one model.
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairsScreen(store, kEveryDraw, BonusMode::Included, {21, 40}));
}
TW_AT_BOTH_LENGTHS(BM_Compute_PairsScreen);

void BM_Compute_DrawShapesScreen(benchmark::State& state) {
  const DrawStore& store = Store(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDrawShapesScreen(store, kEveryDraw));
}
TW_AT_BOTH_LENGTHS(BM_Compute_DrawShapesScreen);

void BM_Paint_Pairs(benchmark::State& state) {
  // The model is worked out before the loop, so only the painting is timed.
  const PairsScreen m = ComputePairsScreen(Store(state), kEveryDraw, BonusMode::Included, {21, 40});
  PaintLoop(state, [&](Canvas& dc) { PaintPairs(dc, m); });
}
TW_AT_BOTH_LENGTHS(BM_Paint_Pairs);

void BM_Paint_DrawShapes(benchmark::State& state) {
  // Computed once here, as its cost is measured by BM_Compute_DrawShapesScreen.
  const DrawShapesScreen m = ComputeDrawShapesScreen(Store(state), kEveryDraw);
  PaintLoop(state, [&](Canvas& dc) { PaintDrawShapes(dc, m); });
}
TW_AT_BOTH_LENGTHS(BM_Paint_DrawShapes);

}  // namespace
}  // namespace tw::bench

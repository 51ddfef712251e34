// The pairs and draw-shapes screens at the built-in history and at the longest one a
// history may hold (32,767 draws): their computation over every draw, and their paints.
#include <benchmark/benchmark.h>

#include "analyses/draw_shape_statistics.h"
#include "analyses/pair_statistics.h"
#include "analyses/randomness_check.h"
#include "bench/bench_histories.h"

namespace tw::bench {
namespace {

constexpr int kLongest = 32767;
constexpr TimePeriod kEveryDraw = TimePeriod::SinceDayOne;

const DrawStore& Store(const benchmark::State& state) {
  static const DrawStore embedded = EmbeddedStore();
  static const DrawStore longest = DrawStore(SyntheticHistory(kLongest));
  return state.range(0) == kLongest ? longest : embedded;
}

#define TW_AT_BOTH_LENGTHS(fn) \
  BENCHMARK(fn)->ArgName("draws")->Arg(513)->Arg(kLongest)->Unit(benchmark::kMicrosecond)

void BM_Compute_PairFigures(benchmark::State& state) {
  const auto draws = RandomnessPeriodDraws(Store(state), kEveryDraw);
  for (auto _ : state) benchmark::DoNotOptimize(ComputePairFigures(draws, 7));
}
TW_AT_BOTH_LENGTHS(BM_Compute_PairFigures);

void BM_Compute_ShapeFigures(benchmark::State& state) {
  const auto draws = RandomnessPeriodDraws(Store(state), kEveryDraw);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeShapeFigures(draws));
}
TW_AT_BOTH_LENGTHS(BM_Compute_ShapeFigures);

}  // namespace
}  // namespace tw::bench

// The analysis screens: each one's computation alone, and its full paint from a
// computed model onto a fresh context over the client surface.
#include <benchmark/benchmark.h>

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/random_numbers.h"
#include "analyses/randomness_check.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_table.h"
#include "bench/bench_histories.h"
#include "data/random_set.h"
#include "draw/raster_canvas.h"

namespace tw::bench {
namespace {

// The state the screens are measured in: the longest period, bonus numbers
// included, a number in the middle of the range.
constexpr TimePeriod kPeriod = TimePeriod::PastTwoYears;
constexpr BonusMode kBonusMode = BonusMode::Included;
constexpr int kTested = 25;
// The longest period of the skipping table and the randomness check: every draw since Day One.
constexpr TimePeriod kSkippingAllDraws = TimePeriod::SinceDayOne;

void BM_Compute_FrequencyAnalyzer(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFrequencyAnalysis(store, kPeriod, kBonusMode));
}
void BM_Paint_FrequencyAnalyzer(benchmark::State& state) {
  const FrequencyAnalysis m = ComputeFrequencyAnalysis(StoreFor(state), kPeriod, kBonusMode);
  PaintLoop(state, [&](Canvas& dc) { PaintFrequencyAnalysis(dc, m); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_FrequencyAnalyzer);
TW_ON_BOTH_HISTORIES(BM_Paint_FrequencyAnalyzer);

void BM_Compute_RegressionAnalyzer(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeRegressionChart(store, kTested, kBonusMode));
}
void BM_Paint_RegressionAnalyzer(benchmark::State& state) {
  const RegressionChart m = ComputeRegressionChart(StoreFor(state), kTested, kBonusMode);
  PaintLoop(state, [&](Canvas& dc) { PaintRegressionChart(dc, m); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_RegressionAnalyzer);
TW_ON_BOTH_HISTORIES(BM_Paint_RegressionAnalyzer);

void BM_Compute_ConjunctionAnalyzer(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeConjunctionChart(store, kPeriod, kBonusMode, kTested));
}
void BM_Paint_ConjunctionAnalyzer(benchmark::State& state) {
  const ConjunctionChart m = ComputeConjunctionChart(StoreFor(state), kPeriod, kBonusMode, kTested);
  PaintLoop(state, [&](Canvas& dc) { PaintConjunctionChart(dc, m); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_ConjunctionAnalyzer);
TW_ON_BOTH_HISTORIES(BM_Paint_ConjunctionAnalyzer);

void BM_Compute_OverdueChart(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeOverdueChart(store, kBonusMode));
}
void BM_Paint_OverdueChart(benchmark::State& state) {
  const OverdueChart m = ComputeOverdueChart(StoreFor(state), kBonusMode);
  PaintLoop(state, [&](Canvas& dc) { PaintOverdueChart(dc, m); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_OverdueChart);
TW_ON_BOTH_HISTORIES(BM_Paint_OverdueChart);

// The patterns screen reads the draws while it paints; it has no separate model.
void BM_Paint_Patterns(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  PaintLoop(state, [&](Canvas& dc) {
    PaintPatternsFixed(dc);
    PaintPatternsState(dc, store, kBonusMode, kTested);
  });
}
TW_ON_BOTH_HISTORIES(BM_Paint_Patterns);

void BM_Compute_SkippingTable(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeSkippingTable(store, kTested, kBonusMode, kSkippingAllDraws));
}
void BM_Paint_SkippingTable(benchmark::State& state) {
  const SkippingTable m = ComputeSkippingTable(StoreFor(state), kTested, kBonusMode, kSkippingAllDraws);
  PaintLoop(state, [&](Canvas& dc) {
    PaintSkippingFixed(dc);
    PaintSkippingState(dc, m);
  });
}
TW_ON_BOTH_HISTORIES(BM_Compute_SkippingTable);
TW_ON_BOTH_HISTORIES(BM_Paint_SkippingTable);

// The randomness check over every draw, its longest period.
void BM_Compute_RandomnessCheck(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeRandomnessCheck(store, kSkippingAllDraws, kBonusMode));
}
void BM_Paint_RandomnessCheck(benchmark::State& state) {
  const RandomnessCheck m = ComputeRandomnessCheck(StoreFor(state), kSkippingAllDraws, kBonusMode);
  PaintLoop(state, [&](Canvas& dc) { PaintRandomnessCheck(dc, m); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_RandomnessCheck);
TW_ON_BOTH_HISTORIES(BM_Paint_RandomnessCheck);

// The whole check on the most draws a history holds, both bonus modes: its band, the
// count's chance and the absence grow with the history.
void BM_Compute_RandomnessCheckLargest(benchmark::State& state) {
  static const DrawStore store(SyntheticHistory(32767));
  const BonusMode bonusMode = static_cast<BonusMode>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeRandomnessCheck(store, kSkippingAllDraws, bonusMode));
}
BENCHMARK(BM_Compute_RandomnessCheckLargest)->ArgName("bonus")->Arg(6)->Arg(7)->Unit(benchmark::kMicrosecond);

// The random set does not depend on the history; one run each is enough.
void BM_Compute_RandomNumbers(benchmark::State& state) {
  RandomSet set{};
  int tick = 0;
  for (auto _ : state) {
    NewRandomSet(set, TimeOfDay{12, 34, 56, ++tick % 100});
    SortRandomSet(set);
    benchmark::DoNotOptimize(set);
  }
}
void BM_Paint_RandomNumbers(benchmark::State& state) {
  RandomSet set{};
  NewRandomSet(set, TimeOfDay{12, 34, 56, 78});
  SortRandomSet(set);
  PaintLoop(state, [&](Canvas& dc) { PaintRandomNumbers(dc, set); });
}
BENCHMARK(BM_Compute_RandomNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_RandomNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench

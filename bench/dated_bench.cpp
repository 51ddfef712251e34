// The date-driven screens and data entry: each one's computation alone, and its
// full paint from a computed model onto a fresh context over the client surface.
#include <benchmark/benchmark.h>

#include "bench/bench_histories.h"
#include "dated/calendar_page.h"
#include "dated/data_entry.h"
#include "dated/frequency_chart.h"
#include "dated/trend_graph.h"
#include "draw/raster_canvas.h"

namespace tw::bench {
namespace {

constexpr BonusMode kBonusMode = BonusMode::Included;
constexpr int kTested = 25;
constexpr PickerKind kFrequencyPicker = PickerKind::FrequencyChart;
constexpr PickerKind kEntryPicker = PickerKind::DataEntry;

int NewestDraw(const DrawStore& store) { return store.TotalDraws() - 1; }

// The frequency picker opens on the newest draw.
void BM_Compute_DatePicker(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeCalendarView(kFrequencyPicker, NewestDraw(store), 0, store));
}
void BM_Paint_DatePicker(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  const CalendarView view = ComputeCalendarView(kFrequencyPicker, NewestDraw(store), 0, store);
  PaintLoop(state, [&](Canvas& dc) {
    PaintCalendarPage(dc, kFrequencyPicker);
    DrawCalendarView(dc, view);
  });
}
TW_ON_BOTH_HISTORIES(BM_Compute_DatePicker);
TW_ON_BOTH_HISTORIES(BM_Paint_DatePicker);

// Up to the newest draw: every draw of the history is counted.
void BM_Compute_FrequencyChartToDate(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(ComputeFrequencyChart(store.DrawHistory(), NewestDraw(store), kBonusMode));
}
void BM_Paint_FrequencyChartToDate(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  const FrequencyChart chart = ComputeFrequencyChart(store.DrawHistory(), NewestDraw(store), kBonusMode);
  const std::string span = ComputeCalendarView(kFrequencyPicker, NewestDraw(store), 0, store).PickedSpanText;
  const std::string first = LongDateText(store.DateOfDraw(0));
  PaintLoop(state, [&](Canvas& dc) { PaintFrequencyChart(dc, chart, kBonusMode, first, span); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_FrequencyChartToDate);
TW_ON_BOTH_HISTORIES(BM_Paint_FrequencyChartToDate);

// From Day One, as the trend picker opens: the longest line the graph draws.
void BM_Compute_TrendGraph(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTrendGraph(store, 0, store.TotalDraws(), kTested, kBonusMode));
}
void BM_Paint_TrendGraph(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  const TrendGraph graph = ComputeTrendGraph(store, 0, store.TotalDraws(), kTested, kBonusMode);
  const std::string date = ComputeCalendarView(PickerKind::TrendGraph, 0, 0, store).PickedDateText;
  PaintLoop(state, [&](Canvas& dc) { PaintTrendGraph(dc, graph, kTested, kBonusMode, date); });
}
TW_ON_BOTH_HISTORIES(BM_Compute_TrendGraph);
TW_ON_BOTH_HISTORIES(BM_Paint_TrendGraph);

// Saving a new draw: the whole store with the entry added.
void BM_Compute_DataEntry(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  const DrawRecord entry = store.RecentDraws(kRingSlots);
  for (auto _ : state) benchmark::DoNotOptimize(StoreWithEntry(store, kNextSlot, entry));
}
// The page and the refresh the paint runs, on the newest draw.
void BM_Paint_DataEntry(benchmark::State& state) {
  const DrawStore& store = StoreFor(state);
  const std::string date = ComputeCalendarView(kEntryPicker, NewestDraw(store), kRingSlots, store).PickedDateText;
  DataEntryEdit edit;
  edit.EntryBuffer = store.RecentDraws(kRingSlots);
  PaintLoop(state, [&](Canvas& dc) {
    PaintDataEntryPage(dc, date);
    DrawEntryRefresh(dc, {}, edit);
  });
}
TW_ON_BOTH_HISTORIES(BM_Compute_DataEntry);
TW_ON_BOTH_HISTORIES(BM_Paint_DataEntry);

}  // namespace
}  // namespace tw::bench

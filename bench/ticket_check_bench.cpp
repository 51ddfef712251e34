// The ticket check: its figures over every draw of the built-in history and of the most
// draws a history holds (target: 1 ms at 32,767).
#include <benchmark/benchmark.h>

#include "analyses/ticket_statistics.h"
#include "bench/bench_histories.h"

namespace tw::bench {
namespace {

constexpr int kLargestHistory = 32767;
constexpr int kEveryDraw = 6;
constexpr Ticket kTicket = {3, 11, 17, 25, 38, 44};

const std::vector<DrawRecord>& HistoryFor(const benchmark::State& state) {
  static const std::vector<DrawRecord> embedded = EmbeddedStore().DrawHistory();
  static const std::vector<DrawRecord> largest = SyntheticHistory(kLargestHistory);
  return state.range(0) == kLargestHistory ? largest : embedded;
}

void BM_Compute_TicketCheck(benchmark::State& state) {
  const std::vector<DrawRecord>& h = HistoryFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTicketFigures(h, kEveryDraw, kTicket));
}
BENCHMARK(BM_Compute_TicketCheck)->ArgName("draws")->Arg(513)->Arg(kLargestHistory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench

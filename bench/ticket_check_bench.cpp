// The ticket check: its figures over every draw of the built-in history and of the most
// draws a history holds (target: 1 ms at 32,767), the screen's texts from them, and its
// full paint.
#include <benchmark/benchmark.h>

#include "analyses/ticket_check.h"
#include "bench/bench_histories.h"

namespace tw::bench {
namespace {

constexpr int kLargestHistory = 32767;
constexpr TimePeriod kEveryDraw = TimePeriod::SinceDayOne;
constexpr Ticket kTicket = {3, 11, 17, 25, 38, 44};

const DrawStore& TicketStoreFor(const benchmark::State& state) {
  static const DrawStore embedded = EmbeddedStore();
  static const DrawStore largest = DrawStore(SyntheticHistory(kLargestHistory));
  return state.range(0) == kLargestHistory ? largest : embedded;
}

TicketCheckState PickedTicket() {
  TicketCheckState s;
  for (std::uint8_t n : kTicket) s.Toggle(n);
  return s;
}

void BM_Compute_TicketCheck(benchmark::State& state) {
  const std::vector<DrawRecord>& h = TicketStoreFor(state).DrawHistory();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTicketFigures(h, kEveryDraw, kTicket));
}
void BM_Compute_TicketCheckTexts(benchmark::State& state) {
  const DrawStore& store = TicketStoreFor(state);
  const TicketCheckState s = PickedTicket();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTicketCheck(store, kEveryDraw, s));
}
void BM_Paint_TicketCheck(benchmark::State& state) {
  const TicketCheckState s = PickedTicket();
  const TicketCheck m = ComputeTicketCheck(TicketStoreFor(state), kEveryDraw, s);
  PaintLoop(state, [&](Canvas& dc) { PaintTicketCheck(dc, m, s); });
}
#define TW_ON_TICKET_HISTORIES(fn) \
  BENCHMARK(fn)->ArgName("draws")->Arg(513)->Arg(kLargestHistory)->Unit(benchmark::kMicrosecond)
TW_ON_TICKET_HISTORIES(BM_Compute_TicketCheck);
TW_ON_TICKET_HISTORIES(BM_Compute_TicketCheckTexts);
TW_ON_TICKET_HISTORIES(BM_Paint_TicketCheck);

}  // namespace
}  // namespace tw::bench

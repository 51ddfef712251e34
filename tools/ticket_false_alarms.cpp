// How often the ticket check names a ticket better or worse than any six numbers on fair
// histories, each rate with its 95 % interval: the figures the user's guide and the help
// state.
//   ticket_false_alarms [HISTORIES [SEED [THREADS]]]      (default 100000 12345 4)
// For each length of the screen's periods (12, 26, 52, 104, 208 draws) and of longer
// histories (513, 3,828, 32,767), HISTORIES fair histories (six numbers without
// replacement, the bonus from the same drum), each judged for one ticket of six random
// numbers: a ticket chosen before looking at the draws. Then 20 fair histories of 3,828
// draws, each judged for 10,000 random tickets, as a player pressing Random Ticket again and
// again: the share named on each history. The figures depend on the seed, not on the threads.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chance/ticket_statistics.h"
#include "tests/chance/fair_draws.h"
#include "tools/simulated_rate.h"

namespace {

using tw::tools::Rate;

struct Tally {
  Rate better, worse, either;
  Tally& operator+=(const Tally& o) {
    better += o.better, worse += o.worse, either += o.either;
    return *this;
  }
};

tw::Ticket RandomTicket(std::mt19937_64& rng) {
  const tw::DrawRecord d = tw::testing::FairDraw(rng);
  tw::Ticket t{};
  for (int j = 1; j <= 6; ++j) t[static_cast<std::size_t>(j - 1)] = d[j];
  return t;  // FairDraw's six regular numbers are ascending
}

void Judge(Tally& x, tw::TicketVerdict v) {
  ++x.better.trials, ++x.worse.trials, ++x.either.trials;
  x.better.hits += v == tw::TicketVerdict::Better;
  x.worse.hits += v == tw::TicketVerdict::Worse;
  x.either.hits += v != tw::TicketVerdict::AsWellAsAny;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tw;
  const int histories = argc > 1 ? std::atoi(argv[1]) : 100000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 12345;
  const int threads = argc > 3 ? std::atoi(argv[3]) : 4;
  if (histories <= 0) {
    std::fprintf(stderr, "usage: ticket_false_alarms [HISTORIES [SEED [THREADS]]]\n");
    return 2;
  }
  std::printf("%d fair histories a length, seed %llu; one ticket chosen before looking each\n", histories,
              static_cast<unsigned long long>(seed));
  std::printf("draws  named better            named worse             either\n");
  for (const int draws : {12, 26, 52, 104, 208, 513, 3828, 32767}) {
    const Tally t = tools::Simulate<Tally>(
        seed + static_cast<std::uint64_t>(draws), histories, threads, [&](std::mt19937_64& rng, int n) {
          Tally x;
          for (int h = 0; h < n; ++h) {
            const std::vector<DrawRecord> history = testing::FairHistory(rng, draws);
            Judge(x, ComputeTicketFigures(history, TimePeriod::SinceDayOne, RandomTicket(rng)).verdict);
          }
          return x;
        });
    std::printf("%5d  %-22s  %-22s  %-22s\n", draws, t.better.Text().c_str(), t.worse.Text().c_str(),
                t.either.Text().c_str());
  }

  // One history, ticket after ticket.
  constexpr int kHistories = 20, kTickets = 10000, kDraws = 3828;
  std::mt19937_64 rng(seed);
  std::vector<double> shares;
  for (int h = 0; h < kHistories; ++h) {
    const std::vector<DrawRecord> history = testing::FairHistory(rng, kDraws);
    Tally x;
    for (int i = 0; i < kTickets; ++i)
      Judge(x, ComputeTicketFigures(history, TimePeriod::SinceDayOne, RandomTicket(rng)).verdict);
    shares.push_back(100 * x.either.Share());
  }
  std::sort(shares.begin(), shares.end());
  std::printf(
      "%d random tickets on each of %d fair histories of %d draws: named on %.2f %% to %.2f %% of them "
      "(median %.2f %%)\n",
      kTickets, kHistories, kDraws, shares.front(), shares.back(), (shares[9] + shares[10]) / 2);
  return 0;
}

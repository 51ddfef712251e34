// How often the randomness check calls fair histories unusual, view by view, how often the
// band holds all 49 counts, and how often at least one of its 12 views calls a history
// unusual: the figures the user's guide and the help state, each with its 95 % interval.
//   randomness_false_alarms [HISTORIES [DRAWS [SEED [THREADS]]]]   (default 40000 513 12345 4)
// Each history is DRAWS fair draws (without replacement, the bonus from the same drum),
// looked at as the screen does: its latest 12, 26, 52, 104, 208 and all draws, with and
// without the bonus number. The figures depend on the seed, not on the threads.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "chance/randomness_statistics.h"
#include "tests/chance/fair_draws.h"
#include "tools/simulated_rate.h"

namespace {

using tw::tools::Rate;

constexpr int kViews = 6;

struct View {
  Rate unusual, outside, counts, spread, absence;
  // A bar outside the band without the verdict's unusual count, or the other way round:
  // the band and the verdict hold one rule, so this stays 0.
  Rate disagree;
};

struct Tally {
  std::array<std::array<View, 2>, kViews> views{};
  Rate anyView;
  Tally& operator+=(const Tally& o) {
    for (std::size_t v = 0; v < kViews; ++v)
      for (std::size_t m = 0; m < 2; ++m) {
        View& a = views[v][m];
        const View& b = o.views[v][m];
        a.unusual += b.unusual, a.outside += b.outside, a.counts += b.counts;
        a.spread += b.spread, a.absence += b.absence, a.disagree += b.disagree;
      }
    anyView += o.anyView;
    return *this;
  }
};

void Count(Rate& r, bool hit) {
  ++r.trials;
  r.hits += hit ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tw;
  const int histories = argc > 1 ? std::atoi(argv[1]) : 40000;
  const int total = argc > 2 ? std::atoi(argv[2]) : 513;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 12345;
  const int threads = argc > 4 ? std::atoi(argv[4]) : 4;
  if (histories <= 0 || total < 208 || total > 32767) {
    std::fprintf(stderr, "usage: randomness_false_alarms [HISTORIES [DRAWS (208 to 32767) [SEED [THREADS]]]]\n");
    return 2;
  }
  const std::array<int, kViews> lengths = {12, 26, 52, 104, 208, total};
  const Tally t = tools::Simulate<Tally>(seed, histories, threads, [&](std::mt19937_64& rng, int n) {
    Tally x;
    for (int h = 0; h < n; ++h) {
      const std::vector<DrawRecord> history = testing::FairHistory(rng, total);
      bool any = false;
      for (std::size_t v = 0; v < kViews; ++v)
        for (std::size_t m = 0; m < 2; ++m) {
          const RandomnessFigures f = ComputeRandomnessFigures(
              std::span<const DrawRecord>(history).last(static_cast<std::size_t>(lengths[v])), 6 + static_cast<int>(m));
          View& view = x.views[v][m];
          Count(view.unusual, f.Unusual());
          Count(view.outside, !f.outside.empty());
          Count(view.counts, f.CountsUnusual());
          Count(view.spread, f.SpreadUnusual());
          Count(view.absence, f.AbsenceUnusual());
          Count(view.disagree, f.outside.empty() == f.CountsUnusual());
          any = any || f.Unusual();
        }
      Count(x.anyView, any);
    }
    return x;
  });

  std::printf("%d fair histories of %d draws, seed %llu; each rate with its 95 %% interval\n", histories, total,
              static_cast<unsigned long long>(seed));
  std::printf(
      "draws bonus  called unusual          count farthest out      all 49 inside the band  band and verdict "
      "apart\n");
  for (std::size_t v = 0; v < kViews; ++v)
    for (std::size_t m = 0; m < 2; ++m) {
      const View& view = t.views[v][m];
      const Rate inside{view.outside.trials - view.outside.hits, view.outside.trials};
      std::printf("%5d %-5s  %-22s  %-22s  %-22s  %lld\n", lengths[v], m == 1 ? "in" : "out",
                  view.unusual.Text().c_str(), view.counts.Text().c_str(), inside.Text().c_str(),
                  static_cast<long long>(view.disagree.hits));
    }
  std::printf("at least one of the 12 views: %s\n", t.anyView.Text().c_str());
  return 0;
}

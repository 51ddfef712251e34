// How often the randomness check calls fair histories unusual, view by view, and how often
// at least one of its 12 views does: the figures the user's guide and the help state.
//   randomness_false_alarms [HISTORIES [DRAWS [SEED]]]      (default 40000 513 12345)
// Each history is DRAWS fair draws (without replacement, the bonus from the same drum),
// looked at as the screen does: its latest 12, 26, 52, 104, 208 and all draws, with and
// without the bonus number.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>

#include "chance/randomness_statistics.h"
#include "tests/chance/fair_draws.h"

int main(int argc, char** argv) {
  using namespace tw;
  const int histories = argc > 1 ? std::atoi(argv[1]) : 40000;
  const int total = argc > 2 ? std::atoi(argv[2]) : 513;
  std::mt19937_64 rng(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 12345);
  if (histories <= 0 || total < 208) {
    std::fprintf(stderr, "usage: randomness_false_alarms [HISTORIES [DRAWS (208 or more) [SEED]]]\n");
    return 2;
  }
  const int lengths[6] = {12, 26, 52, 104, 208, total};
  int unusual[6][2]{}, outside[6][2]{}, anyView = 0;
  for (int h = 0; h < histories; ++h) {
    const std::vector<DrawRecord> history = testing::FairHistory(rng, total);
    bool any = false;
    for (int v = 0; v < 6; ++v)
      for (int m = 0; m < 2; ++m) {
        const RandomnessFigures f = ComputeRandomnessFigures(
            std::span<const DrawRecord>(history).last(static_cast<std::size_t>(lengths[v])), 6 + m);
        unusual[v][m] += f.Unusual();
        outside[v][m] += !f.outside.empty();
        any = any || f.Unusual();
      }
    anyView += any;
  }
  std::printf("draws  bonus  called unusual  all 49 inside the band\n");
  for (int v = 0; v < 6; ++v)
    for (int m = 0; m < 2; ++m)
      std::printf("%5d  %-5s  %13.1f %%  %21.1f %%\n", lengths[v], m == 1 ? "in" : "out",
                  100.0 * unusual[v][m] / histories, 100.0 - 100.0 * outside[v][m] / histories);
  std::printf("at least one of the 12 views: %.1f %% of %d histories of %d draws\n", 100.0 * anyView / histories,
              histories, total);
  return 0;
}

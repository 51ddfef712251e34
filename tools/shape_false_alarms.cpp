// How often the draw-shapes screen calls fair histories unusual, and how often each of its
// panels reaches the verdict's mark, at lengths from 12 draws to LONGEST: the rates the
// documentation and the help state, each with its sample size and a 95 % interval.
//   shape_false_alarms [HISTORIES [LONGEST [SEED [THREADS]]]]     (default 20000 32767 2027 4)
// Each history is LONGEST fair draws (without replacement, the bonus from the same drum); its
// first N draws are a fair history of N draws, counted as they come and worked out as the
// screen does at every length of the list.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "chance/draw_shape_statistics.h"
#include "tests/chance/fair_draws.h"

namespace {

std::vector<int> Lengths(int longest) {
  std::vector<int> n;
  for (int i = 12; i <= 60 && i <= longest; ++i) n.push_back(i);
  for (double x = 60; x < longest;) {
    x *= 1.05;
    const int v = std::min(longest, static_cast<int>(std::lround(x)));
    if (v > n.back()) n.push_back(v);
  }
  for (const int v : {104, 208, 513, 600, 700, 800, 3828})
    if (v <= longest) n.push_back(v);
  std::sort(n.begin(), n.end());
  n.erase(std::unique(n.begin(), n.end()), n.end());
  return n;
}

struct Tally {
  std::vector<long> unusual;                               // by length
  std::vector<std::array<long, tw::kShapePanels>> marked;  // panel's chance at the mark or below
  long histories = 0;
};

void Simulate(const std::vector<int>& lengths, long histories, std::uint64_t seed, Tally& t) {
  t.unusual.assign(lengths.size(), 0);
  t.marked.assign(lengths.size(), {});
  std::mt19937_64 rng(seed);
  constexpr std::uint64_t kOddBits = 0x2AAAAAAAAAAAAull, kLowBits = 0x1FFFFFEull;
  for (long h = 0; h < histories; ++h) {
    tw::ShapeFigures f;
    long sum = 0;
    std::uint64_t before = 0;
    std::size_t next = 0;
    for (int n = 1; n <= lengths.back(); ++n) {
      const tw::DrawRecord r = tw::testing::FairDraw(rng);
      std::uint64_t drawn = 0;
      int drawSum = 0;
      for (int j = 1; j <= 6; ++j) {
        drawn |= std::uint64_t{1} << r[j];
        drawSum += r[j];
      }
      ++f.odd[static_cast<std::size_t>(std::popcount(drawn & kOddBits))];
      ++f.low[static_cast<std::size_t>(std::popcount(drawn & kLowBits))];
      for (std::size_t b = 0; b < tw::kSumBands.size(); ++b)
        if (drawSum >= tw::kSumBands[b].first && drawSum <= tw::kSumBands[b].last) ++f.sumBands[b];
      sum += drawSum;
      if ((drawn & (drawn << 1)) != 0) ++f.consecutive;
      if (n > 1) ++f.repeats[static_cast<std::size_t>(std::min(std::popcount(drawn & before), 3))];
      before = drawn;
      if (n == lengths[next]) {
        tw::ShapeFigures done = f;
        done.draws = n;
        tw::WorkOutShapeChances(done, sum);
        t.unusual[next] += done.Unusual();
        for (std::size_t p = 0; p < tw::kShapePanels; ++p) t.marked[next][p] += done.chance[p] <= tw::kShapePanelMark;
        ++next;
      }
    }
  }
  t.histories = histories;
}

// A 95 % interval for a share of `n` (Wilson's).
void Interval(long k, long n, double& low, double& high) {
  const double z = 1.96, p = static_cast<double>(k) / n, d = 1 + z * z / n;
  const double centre = (p + z * z / (2 * n)) / d, half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / d;
  low = centre - half;
  high = centre + half;
}

}  // namespace

int main(int argc, char** argv) {
  const long histories = argc > 1 ? std::atol(argv[1]) : 20000;
  const int longest = argc > 2 ? std::atoi(argv[2]) : 32767;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 2027;
  const int threads = argc > 4 ? std::atoi(argv[4]) : 4;
  if (histories <= 0 || longest < 12 || longest > 32767 || threads <= 0) {
    std::fprintf(stderr, "usage: shape_false_alarms [HISTORIES [LONGEST (12 to 32767) [SEED [THREADS]]]]\n");
    return 2;
  }
  const std::vector<int> lengths = Lengths(longest);
  std::vector<Tally> parts(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int i = 0; i < threads; ++i) {
    const long share = histories / threads + (i < histories % threads ? 1 : 0);
    running.emplace_back([&, i, share] {
      Simulate(lengths, share, seed * 1000003u + static_cast<unsigned>(i), parts[static_cast<std::size_t>(i)]);
    });
  }
  for (std::thread& r : running) r.join();
  Tally all = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) {
    all.histories += parts[i].histories;
    for (std::size_t l = 0; l < lengths.size(); ++l) {
      all.unusual[l] += parts[i].unusual[l];
      for (std::size_t p = 0; p < tw::kShapePanels; ++p) all.marked[l][p] += parts[i].marked[l][p];
    }
  }
  std::printf("%ld fair histories a length, seed %llu; 95 %% intervals (Wilson)\n", all.histories,
              static_cast<unsigned long long>(seed));
  std::printf(
      "draws  called unusual               panel chance at the mark: odd  low  sum  consecutive  repeats (%%)\n");
  double worst = 0;
  int worstAt = 0;
  for (std::size_t l = 0; l < lengths.size(); ++l) {
    double low = 0, high = 0;
    Interval(all.unusual[l], all.histories, low, high);
    const double rate = static_cast<double>(all.unusual[l]) / all.histories;
    if (rate > worst) {
      worst = rate;
      worstAt = lengths[l];
    }
    std::printf("%5d  %5.2f %% (%5.2f-%5.2f)  ", lengths[l], 100 * rate, 100 * low, 100 * high);
    for (std::size_t p = 0; p < tw::kShapePanels; ++p) std::printf(" %5.2f", 100.0 * all.marked[l][p] / all.histories);
    std::printf("\n");
  }
  std::printf("highest rate: %.2f %% at %d draws\n", 100 * worst, worstAt);
  return 0;
}

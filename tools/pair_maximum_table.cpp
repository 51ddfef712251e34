// The chance that the most frequent of the 1,176 pairs reaches a count, in fair histories:
// the simulation behind the program's table, the table's source, and the check of the
// program's figure against a simulation of its own.
//   pair_maximum_table simulate HISTORIES SEED THREADS > counts.csv
//   pair_maximum_table source counts.csv > chance/pair_maximum_table.inc
//   pair_maximum_table check HISTORIES SEED THREADS
// Each history is 32,767 fair draws (without replacement, the bonus from the same drum);
// its first N draws are a fair history of N draws, so one history gives the largest pair
// count at every length, with and without the bonus number.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chance/pair_statistics.h"
#include "chance/randomness_statistics.h"
#include "tests/chance/fair_draws.h"

namespace {

constexpr int kLongest = 32767;
constexpr int kModes = 2;  // 0: six numbers a draw, 1: seven

// The lengths the table holds: every length to 100, then steps of 3 % or more.
std::vector<int> TableLengths() {
  std::vector<int> n;
  for (int i = 1; i <= 100; ++i) n.push_back(i);
  for (double x = 100; x < kLongest;) {
    x *= 1.03;
    const int v = std::min(kLongest, static_cast<int>(std::lround(x)));
    if (v > n.back()) n.push_back(v);
  }
  if (n.back() != kLongest) n.push_back(kLongest);
  return n;
}

// For each length and mode, how many histories had each largest count.
struct Tally {
  std::vector<int> lengths;
  std::vector<std::array<std::map<int, long>, kModes>> most;  // by length index
  long histories = 0;
};

void Simulate(Tally& t, long histories, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<std::uint16_t> c6(50 * 50), c7(50 * 50);
  const int last = t.lengths.back();
  for (long h = 0; h < histories; ++h) {
    std::fill(c6.begin(), c6.end(), 0);
    std::fill(c7.begin(), c7.end(), 0);
    int most6 = 0, most7 = 0;
    std::size_t next = 0;
    for (int n = 1; n <= last; ++n) {
      const tw::DrawRecord r = tw::testing::FairDraw(rng);
      for (int i = 1; i <= 6; ++i) {
        for (int j = i + 1; j <= 6; ++j) {
          const int at = r[i] * 50 + r[j];  // regular numbers ascend
          most6 = std::max<int>(most6, ++c6[static_cast<std::size_t>(at)]);
          most7 = std::max<int>(most7, ++c7[static_cast<std::size_t>(at)]);
        }
        const int at = std::min(r[i], r[7]) * 50 + std::max(r[i], r[7]);
        most7 = std::max<int>(most7, ++c7[static_cast<std::size_t>(at)]);
      }
      if (n == t.lengths[next]) {
        ++t.most[next][0][most6];
        ++t.most[next][1][most7];
        ++next;
      }
    }
  }
  t.histories += histories;
}

Tally SimulateInThreads(const std::vector<int>& lengths, long histories, std::uint64_t seed, int threads) {
  std::vector<Tally> parts(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int i = 0; i < threads; ++i) {
    Tally& p = parts[static_cast<std::size_t>(i)];
    p.lengths = lengths;
    p.most.resize(lengths.size());
    const long share = histories / threads + (i < histories % threads ? 1 : 0);
    // Each thread its own stream, from the one seed.
    running.emplace_back([&p, share, seed, i] { Simulate(p, share, seed * 1000003u + static_cast<unsigned>(i)); });
  }
  for (std::thread& r : running) r.join();
  Tally all = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) {
    for (std::size_t l = 0; l < lengths.size(); ++l)
      for (int m = 0; m < kModes; ++m)
        for (const auto& [v, c] : parts[i].most[l][static_cast<std::size_t>(m)])
          all.most[l][static_cast<std::size_t>(m)][v] += c;
    all.histories += parts[i].histories;
  }
  return all;
}

// Histories whose largest count reaches `count`.
long Reaching(const std::map<int, long>& most, int count) {
  long n = 0;
  for (const auto& [v, c] : most)
    if (v >= count) n += c;
  return n;
}

int Usage() {
  std::fprintf(stderr,
               "usage: pair_maximum_table simulate HISTORIES SEED THREADS\n"
               "       pair_maximum_table source COUNTS.csv\n"
               "       pair_maximum_table check HISTORIES SEED THREADS\n");
  return 2;
}

int SimulateCommand(long histories, std::uint64_t seed, int threads) {
  const Tally t = SimulateInThreads(TableLengths(), histories, seed, threads);
  std::printf("perDraw,draws,most,histories\n");
  for (std::size_t l = 0; l < t.lengths.size(); ++l)
    for (int m = 0; m < kModes; ++m)
      for (const auto& [v, c] : t.most[l][static_cast<std::size_t>(m)])
        std::printf("%d,%d,%d,%ld\n", 6 + m, t.lengths[l], v, c);
  return 0;
}

// The table: for each length and count that one simulated history in a thousand or more
// reaches and as many do not, with Λ = −1,176·log(1 − q), q one pair's chance to reach the
// count, the r that fits P(largest < count) = exp(−r·Λ), and x = log Λ to find it by.
int SourceCommand(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::map<std::pair<int, int>, std::map<int, long>> most;  // (perDraw, draws) → largest → histories
  while (std::getline(in, line)) {
    int k = 0, n = 0, v = 0;
    long c = 0;
    if (std::sscanf(line.c_str(), "%d,%d,%d,%ld", &k, &n, &v, &c) == 4) most[{k, n}][v] += c;
  }
  std::printf(
      "// Made by tools/pair_maximum_table from a simulation of fair histories; do not edit.\n"
      "// {perDraw, draws, count, x, r}: see MaximumEntry in chance/pair_statistics.cpp.\n");
  long histories = 0;
  for (const auto& [key, m] : most) {
    long total = 0;
    for (const auto& [v, c] : m) total += c;
    histories = std::max(histories, total);
    for (const auto& [v, c] : m) {
      // Past one history in a thousand either way the figure hardly depends on r; the row's
      // end values stand for it there.
      const long reaching = Reaching(m, v), below = total - reaching;
      if (reaching * 1000 < total || below * 1000 < total) continue;
      const double q = tw::PairChanceAtLeast(v, key.second, key.first);
      if (!(q > 0) || !(q < 1)) continue;
      const double hazard = -tw::kPairCount * std::log1p(-q);
      const double r = -std::log(static_cast<double>(below) / total) / hazard;
      std::printf("{%d, %d, %d, %.4ff, %.4ff},\n", key.first, key.second, v, std::log(hazard), r);
    }
  }
  std::fprintf(stderr, "%ld histories a length\n", histories);
  return 0;
}

// The program's figure against a fresh simulation at the lengths the screens show most.
int CheckCommand(long histories, std::uint64_t seed, int threads) {
  const std::vector<int> lengths = {12, 26, 52, 104, 208, 513, 1000, 3828, 10000, 32767};
  const Tally t = SimulateInThreads(lengths, histories, seed, threads);
  std::printf("%ld fair histories a length, seed %llu\n", t.histories, static_cast<unsigned long long>(seed));
  std::printf(
      "perDraw  draws  largest difference  at count  figure  simulated  (± 2 s.e.)  red line (95 %% interval)\n");
  double worst = 0;
  for (std::size_t l = 0; l < lengths.size(); ++l)
    for (int m = 0; m < kModes; ++m) {
      const auto& most = t.most[l][static_cast<std::size_t>(m)];
      double diff = 0, fig = 0, sim = 0;
      int at = 0;
      for (int v = most.begin()->first - 2; v <= most.rbegin()->first + 2; ++v) {
        const double s = static_cast<double>(Reaching(most, v)) / static_cast<double>(t.histories);
        const double f = tw::PairMaximumChance(v, lengths[l], 6 + m);
        if (std::abs(f - s) >= diff) {
          diff = std::abs(f - s);
          fig = f;
          sim = s;
          at = v;
        }
      }
      worst = std::max(worst, diff);
      // How often the screen's line is red: the top count's chance at 1 in 20 or less.
      long red = 0;
      for (const auto& [v, c] : most)
        if (tw::PairMaximumChance(v, lengths[l], 6 + m) <= tw::kUnusualLevel) red += c;
      const double n = static_cast<double>(t.histories), share = red / n, z = 1.96;
      const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
      const double half = z * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n)) / (1 + z * z / n);
      std::printf("%7d  %5d  %18.4f  %8d  %6.4f  %9.4f  (± %.4f)  %5.2f %% (%.2f-%.2f)\n", 6 + m, lengths[l], diff, at,
                  fig, sim, 2 * std::sqrt(sim * (1 - sim) / n), 100 * share, 100 * (centre - half),
                  100 * (centre + half));
    }
  std::printf("largest difference over all: %.4f\n", worst);
  return worst <= 0.01 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "source" && argc == 3) return SourceCommand(argv[2]);
  if ((command == "simulate" || command == "check") && argc == 5) {
    const long histories = std::atol(argv[2]);
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    const int threads = std::atoi(argv[4]);
    if (histories <= 0 || threads <= 0) return Usage();
    return command == "simulate" ? SimulateCommand(histories, seed, threads) : CheckCommand(histories, seed, threads);
  }
  return Usage();
}

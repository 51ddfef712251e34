#pragma once
// What the simulation tools share: a rate counted on simulated histories, written with its
// 95 % interval (Wilson's, which stays inside 0..100 % for rates near either end), and
// simulated histories spread over a few threads in fixed chunks, each chunk with a seed of
// its own, so that a run gives the same figures whatever the number of threads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace tw::tools {

struct Rate {
  std::int64_t hits = 0;
  std::int64_t trials = 0;

  double Share() const { return trials > 0 ? static_cast<double>(hits) / static_cast<double>(trials) : 0; }
  // The 95 % Wilson interval of the share.
  std::pair<double, double> Interval() const {
    if (trials == 0) return {0, 1};
    const double z = 1.959964, n = static_cast<double>(trials), p = Share();
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
  }
  // "4.62 % (4.41-4.84)": percent with the interval, to `decimals` places.
  std::string Text(int decimals = 2) const {
    const auto [low, high] = Interval();
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*f %% (%.*f-%.*f)", decimals, 100 * Share(), decimals, 100 * low, decimals,
                  100 * high);
    return buf;
  }
  Rate& operator+=(const Rate& o) {
    hits += o.hits;
    trials += o.trials;
    return *this;
  }
};

// Runs `work(rng, histories)` over `histories` split into 64 chunks, on up to `threads`
// threads; each chunk's generator is seeded from `seed` and the chunk's number. `work`
// returns its tally, which `T::operator+=` adds up in chunk order.
template <class T>
T Simulate(std::uint64_t seed, int histories, int threads, const std::function<T(std::mt19937_64&, int)>& work) {
  constexpr int kChunks = 64;
  std::vector<T> tallies(kChunks);
  std::vector<std::thread> pool;
  const int used = std::clamp(threads, 1, kChunks);
  for (int t = 0; t < used; ++t)
    pool.emplace_back([&, t] {
      for (int c = t; c < kChunks; c += used) {
        std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                          static_cast<std::uint32_t>(c)};
        std::mt19937_64 rng(seq);
        const int share = histories / kChunks + (c < histories % kChunks ? 1 : 0);
        tallies[static_cast<std::size_t>(c)] = work(rng, share);
      }
    });
  for (std::thread& th : pool) th.join();
  T total{};
  for (const T& x : tallies) total += x;
  return total;
}

}  // namespace tw::tools

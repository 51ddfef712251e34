#pragma once
// The two histories every benchmark runs on: the embedded one, and a long synthetic
// one of valid records from a fixed seed, built once; and the loop every paint runs in.
#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/draw_store.h"
#include "data/history_csv.h"
#include "draw/raster_canvas.h"
#include "platform/window.h"

namespace tw::bench {

inline constexpr int kLongHistory = 10000;

inline std::vector<DrawRecord> SyntheticHistory(int draws) {
  std::mt19937 rng(20240601);
  std::array<int, 49> pool{};
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<DrawRecord> out;
  out.reserve(static_cast<std::size_t>(draws));
  for (int d = 0; d < draws; ++d) {
    // A partial shuffle picks seven different numbers; the first six become the regular ones.
    for (int k = 0; k < 7; ++k) {
      std::uniform_int_distribution<int> pick(k, 48);
      std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(pick(rng))]);
    }
    std::array<int, 6> regular{};
    std::copy_n(pool.begin(), 6, regular.begin());
    std::sort(regular.begin(), regular.end());
    DrawRecord r;
    for (int j = 1; j <= 6; ++j) r[j] = static_cast<std::uint8_t>(regular[static_cast<std::size_t>(j - 1)]);
    r[7] = static_cast<std::uint8_t>(pool[6]);
    out.push_back(r);
  }
  return out;
}

// The store for a benchmark's argument: the embedded history, or kLongHistory draws.
inline const DrawStore& StoreFor(const benchmark::State& state) {
  static const DrawStore embedded = EmbeddedStore();
  static const DrawStore synthetic = [] {
    const std::vector<DrawRecord> h = SyntheticHistory(kLongHistory);
    for (const DrawRecord& r : h)
      if (!IsValidRecord(r)) std::abort();
    return DrawStore(h);
  }();
  return state.range(0) == kLongHistory ? synthetic : embedded;
}

// Registers a benchmark for both histories; the argument is the number of draws.
#define TW_ON_BOTH_HISTORIES(fn) \
  BENCHMARK(fn)->ArgName("draws")->Arg(513)->Arg(::tw::bench::kLongHistory)->Unit(benchmark::kMicrosecond)

// Runs one full paint per iteration on a fresh context over the same surface.
template <class Draw>
void PaintLoop(benchmark::State& state, Draw&& draw) {
  QImage surface = NewSurface();
  for (auto _ : state) {
    RasterCanvas dc(surface);
    draw(dc);
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

}  // namespace tw::bench

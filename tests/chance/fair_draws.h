#pragma once
// Fair draws from a seeded generator, for the tests of the randomness figures.
#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "data/draw_record.h"

namespace tw::testing {

// Seven distinct numbers, every set equally likely: six ascending regular numbers and a bonus.
inline DrawRecord FairDraw(std::mt19937_64& rng) {
  std::array<int, 49> pool;
  std::iota(pool.begin(), pool.end(), 1);
  for (int i = 0; i < 7; ++i) {
    std::uniform_int_distribution<int> pick(i, 48);
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(pick(rng))]);
  }
  std::sort(pool.begin(), pool.begin() + 6);
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(j - 1)]);
  return r;
}

// A draw of the seven numbers given, in their order: a record as the tests need it,
// sound or not.
inline DrawRecord DrawOf(std::array<int, 7> v) {
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(j - 1)]);
  return r;
}

inline std::vector<DrawRecord> FairHistory(std::mt19937_64& rng, int draws) {
  std::vector<DrawRecord> h;
  h.reserve(static_cast<std::size_t>(draws));
  for (int i = 0; i < draws; ++i) h.push_back(FairDraw(rng));
  return h;
}

}  // namespace tw::testing

#pragma once

// A small seeded random source (SplitMix64). The same seed gives the same
// particles, so the headless backend's frames and screenshots repeat exactly.

#include <cstdint>

namespace eng {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x5eed;

  explicit Random(std::uint64_t seed = kDefaultSeed) : state_(seed) {}
  void seed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_;
};

}  // namespace eng

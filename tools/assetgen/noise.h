#pragma once

// Deterministic noise and random numbers: every picture and sound is drawn
// from a seed (its file name), so a rebuild makes the same bytes.

#include <cmath>
#include <cstdint>
#include <string>

namespace assetgen {

inline std::uint64_t hash64(const std::string& s, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

inline std::uint32_t mix32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// A small fast generator (xorshift*), seeded.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  std::uint64_t next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
  double range(double a, double b) { return a + (b - a) * uniform(); }
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(uniform() * n); }

 private:
  std::uint64_t s_;
};

// Smooth value noise in -1..1.
inline float valueNoise(double x, double y, std::uint32_t seed) {
  auto lattice = [seed](int ix, int iy) {
    std::uint32_t h = mix32(static_cast<std::uint32_t>(ix) * 73856093u ^ static_cast<std::uint32_t>(iy) * 19349663u ^
                            seed);
    return (h & 0xffffff) / static_cast<float>(0xffffff) * 2.f - 1.f;
  };
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = static_cast<float>(x - ix), fy = static_cast<float>(y - iy);
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Fractal sum of octaves, in about -1..1.
inline float fbm(double x, double y, std::uint32_t seed, int octaves = 4) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + 977u * i);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace assetgen

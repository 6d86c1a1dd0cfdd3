#pragma once

// The rules of the cellar's barrel walls (E58PVINOSA, E58PVINOSB): six lids
// that turn 60 degrees a touch. A lid stands upright at 360 (0 looks the
// same, but a lid never stops there): from 360 the next touch gives 60.

#include <array>

namespace act2 {

inline constexpr int kLids = 6;
// Under the purple light the lids start turned away; lid 5 stands upright.
inline constexpr std::array<double, kLids> kPurpleLidStart{180, 180, 120, 120, 360, 60};

// A lid's rotation after one touch.
double turnedLid(double rotation);

// Whether every lid stands at exactly 360.
bool lidsUpright(const std::array<double, kLids>& rotations);

}  // namespace act2

/*
 * Steps a lid's rotation and tests all lids for exactly 360.
 */
#include "act2/barrel_lids.h"

#include <algorithm>

namespace act2 {

// 300 gives 360 and 360 gives 60, so 0 never comes back.
double turnedLid(double rotation) { return rotation < 360 ? rotation + 60 : 60; }

bool lidsUpright(const std::array<double, kLids>& rotations) {
  return std::all_of(rotations.begin(), rotations.end(), [](double r) { return r == 360; });
}

}  // namespace act2

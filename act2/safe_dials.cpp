/*
 * Finds the dial under a point, steps a dial's angle and tests the three angles against their
 * targets.
 */
#include "act2/safe_dials.h"

namespace act2 {

// Starting from 0, a full turn ends at 360 and the next touch gives 45; 0 never returns.
double turnedDial(double angle) { return angle < 360 ? angle + 45 : 45; }

std::optional<int> dialAt(double x, double y) {
  for (int i = 0; i < static_cast<int>(kSafeDials.size()); ++i) {
    double dx = x - kSafeDials[i].cx, dy = y - kSafeDials[i].cy;
    if (dx * dx + dy * dy <= kDialRadius * kDialRadius) return i;
  }
  return std::nullopt;
}

bool safeOpens(const std::array<double, 3>& angles) {
  for (size_t i = 0; i < kSafeDials.size(); ++i)
    if (angles[i] != kSafeDials[i].target) return false;
  return true;
}

}  // namespace act2

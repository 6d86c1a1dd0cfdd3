/*
 * Converts touches to stops and stops to left edges, the form in which the combination is tested.
 */
#include "act2/padlock.h"

namespace act2 {

double stripX(int stop) { return 196.5 - 46.0 * stop; }

std::optional<int> nextStripStop(int stop, double startX, double endX) {
  const int next = startX >= endX ? stop + 1 : stop - 1;
  if (next < 0 || next > kStripLastStop) return std::nullopt;
  return next;
}

bool padlockOpens(const std::array<double, 3>& stripXs, bool bottleUncorked) {
  if (!bottleUncorked) return false;
  // Stops 4, 6 and 8 give 12.5, -79.5 and -171.5, all exact in a double.
  for (int i = 0; i < 3; ++i)
    if (stripXs[i] != stripX(kPadlockStops[i])) return false;
  return true;
}

}  // namespace act2

#pragma once

// The rules of the storehouse padlock (E54CANDADO): three symbol strips
// that slide 46 points a stop, from stop 0 (the start of every visit) to
// stop 8, never wrapping. The padlock opens with the top strip at stop 4,
// the middle one at 6 and the bottom one at 8, once the kitchen bottle has
// been uncorked.

#include <array>
#include <optional>

namespace act2 {

inline constexpr int kStripLastStop = 8;
inline constexpr std::array<int, 3> kPadlockStops{4, 6, 8};  // top, middle, bottom

// The strip picture's left edge at a stop: 196.5 at stop 0, 46 further left a stop.
double stripX(int stop);

// The stop a strip goes to for a touch that began at `startX` and ended at
// `endX`: a tap or a swipe to the left goes one stop left (stop + 1), a
// swipe to the right one stop right; none at an end stop.
std::optional<int> nextStripStop(int stop, double startX, double endX);

// Whether the padlock opens with its strip pictures at these left edges
// (top, middle, bottom), compared exactly, and the bottle uncorked or not.
bool padlockOpens(const std::array<double, 3>& stripXs, bool bottleUncorked);

}  // namespace act2

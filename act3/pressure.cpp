/*
 * Applies one valve turn to the caller's gauge, and judges and resets the attempt on the last.
 */
#include "act3/pressure.h"

namespace act3 {

namespace {

constexpr double kLowerBound = -35;
constexpr double kUpperBound = 37;

}  // namespace

Turn turnValve(Gauge& gauge, Valve valve) {
  if (gauge.turns >= kTurnsPerAttempt) return Turn::Refused;
  // Tested before the step: 28, 32.5, 37, then Bottom is refused uncounted.
  const bool inBound = valve == Valve::Bottom ? gauge.needle < kUpperBound : gauge.needle > kLowerBound;
  if (!inBound) return Turn::Refused;
  ++gauge.turns;
  gauge.needle += valve == Valve::Left ? -4.5 : valve == Valve::Bottom ? 4.5 : -18;
  if (gauge.turns < kTurnsPerAttempt) return Turn::Made;
  // Two Rights and two Lefts: 28 - 36 - 9 = -17.
  if (gauge.needle == kNeedleTarget) return Turn::Solved;
  gauge.needle = kNeedleStart;
  gauge.turns = 0;
  return Turn::Failed;
}

}  // namespace act3

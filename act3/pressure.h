#pragma once

// The boiler's pressure gauge: three valves move the needle by fixed steps,
// and an attempt is judged after exactly four turns. Kept apart from the
// screen so that the rules can be tested on their own.

namespace act3 {

enum class Valve { Left, Bottom, Right };

// The gauge as each visit starts: the needle at 28 degrees clockwise from
// upright, no turn made. Every reachable angle is a multiple of 0.5, so
// comparing against the target is exact.
struct Gauge {
  double needle = 28;
  int turns = 0;
};

inline constexpr double kNeedleStart = 28;
inline constexpr double kNeedleTarget = -17;
inline constexpr int kTurnsPerAttempt = 4;

enum class Turn {
  Refused,  // no turns left, or the needle at the valve's bound: nothing happens
  Made,     // counted, the needle moved
  Solved,   // the fourth turn left the needle on the target; the count stays at 4
  Failed,   // the fourth turn missed: the needle back at the start, the count at 0
};

// A touch on a valve: the left one lowers the needle by 4.5 and the right
// one by 18 while it is above -35; the bottom one raises it by 4.5 while it
// is below 37.
Turn turnValve(Gauge& gauge, Valve valve);

}  // namespace act3

/*
 * Steps each hand by whole degrees and wraps by test, so exact comparison holds.
 */
#include "act1/clock_hands.h"

namespace act1::clock {

double nextHour(double angle) { return angle == -360 ? -30 : angle - 30; }

double nextMinute(double angle) { return angle < 360 ? angle + 30 : 30; }

bool opens(double hour, double minute) { return hour == kHourOpen && minute == kMinuteOpen; }

}  // namespace act1::clock

#pragma once

// The grandfather clock's two hands: each button press turns one hand a
// twelfth of a turn, and the door opens when they show ten to five.
//
// Angles are degrees clockwise about each hand's pivot. At 0 the hour hand
// stands up at the 12 and the minute hand hangs down at the 6. The hour
// hand runs -30, -60 ... -360 and round again from -30 (anticlockwise); the
// minute hand 30, 60 ... 360 and again from 30 (clockwise).

namespace act1::clock {

inline constexpr double kHourOpen = -240;   // on the 4
inline constexpr double kMinuteOpen = 120;  // on the 10

double nextHour(double angle);
double nextMinute(double angle);
// Both hands exactly where the door opens.
bool opens(double hour, double minute);

}  // namespace act1::clock

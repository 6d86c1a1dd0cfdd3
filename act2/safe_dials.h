#pragma once

// The rules of the safe under the fountain (E43CAJAFB): three dials that
// turn 45 degrees a touch and a handle that gives only when each dial
// stands at its own angle. Angles are degrees, clockwise; a visit starts
// with every dial at 0, and after a full turn a dial shows 360, never 0.

#include <array>
#include <optional>

namespace act2 {

struct SafeDial {
  double x, y, w, h;  // the picture's top-left corner and size
  double cx, cy;      // the centre it turns about
  double target;      // the angle the handle wants
};

// Top, lower left, lower right.
inline constexpr std::array<SafeDial, 3> kSafeDials{{
    {167.5, 70.5, 106, 103, 220.5, 122, 90},
    {111.5, 163.5, 106, 103, 164.5, 215, 270},
    {224, 163, 106, 103, 277, 214.5, 315},
}};

// A dial takes a touch within this distance of its centre: half the
// picture's height, so that no point lies on two dials although their
// pictures overlap.
inline constexpr double kDialRadius = 51.5;

// The angle after one touch: 45 more below 360, and 45 again from 360.
double turnedDial(double angle);

// The dial whose circle holds the canvas point, if any.
std::optional<int> dialAt(double x, double y);

// Whether the handle gives at these angles (top, lower left, lower right).
bool safeOpens(const std::array<double, 3>& angles);

}  // namespace act2

#pragma once

#include <cmath>

namespace eng {

// The logical canvas every screen is laid out on.
inline constexpr double kCanvasWidth = 480;
inline constexpr double kCanvasHeight = 320;

struct Vec2 {
  double x = 0;
  double y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Colours are kept as 0..1 components, as the scenes give them.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  static Color rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  double determinant() const { return a * d - b * c; }

  // The inverse, or nothing when the transform squashes to a line or point.
  bool invert(Affine& out) const {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) return false;
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
  }

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on a y-down canvas.
  // Quarter turns are exact, so 360 draws as 0 and puzzles' right angles hit-test exactly.
  static Affine rotate(double degrees) {
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360.0;
    double cs, sn;
    if (turn == 0) {
      cs = 1;
      sn = 0;
    } else if (turn == 90) {
      cs = 0;
      sn = 1;
    } else if (turn == 180) {
      cs = -1;
      sn = 0;
    } else if (turn == 270) {
      cs = 0;
      sn = -1;
    } else {
      double r = turn * M_PI / 180.0;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace eng

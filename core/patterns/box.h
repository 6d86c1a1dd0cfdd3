#pragma once

// A rectangle of the canvas as the scene tables give it: the top-left corner
// (x, y) and the size (w, h), in points.

namespace patterns {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  // The box of the size w x h centred on (cx, cy).
  static constexpr Box centred(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, w, h}; }
  constexpr double centreX() const { return x + w / 2; }
  constexpr double centreY() const { return y + h / 2; }
};

}  // namespace patterns

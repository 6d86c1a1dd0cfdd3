#pragma once

// Where a point of the window lands on the canvas. The window reports mouse
// positions in its own points and touches as fractions of its size, while the
// canvas is placed in the drawable's pixels (more pixels than points on a
// HiDPI screen). Points in the bands around the canvas map to canvas
// coordinates outside 0..480 x 0..320, where the engine lets no object take
// them (nothing is drawn there).

#include "engine/geometry.h"

namespace eng {

struct ScreenFit {
  double windowWidth = kCanvasWidth;  // the window, in its points
  double windowHeight = kCanvasHeight;
  double pixelWidth = kCanvasWidth;  // the drawable, in pixels
  double pixelHeight = kCanvasHeight;
  double scale = 1;    // pixels per canvas point
  double offsetX = 0;  // the canvas's top-left corner, in pixels
  double offsetY = 0;

  Vec2 pixelToCanvas(Vec2 pixel) const {
    if (scale <= 0) return {};
    return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
  }

  // A mouse position, in window points.
  Vec2 windowToCanvas(Vec2 point) const {
    double sx = windowWidth > 0 ? pixelWidth / windowWidth : 1;
    double sy = windowHeight > 0 ? pixelHeight / windowHeight : 1;
    return pixelToCanvas({point.x * sx, point.y * sy});
  }

  // A touch position, as fractions (0..1) of the window's width and height.
  Vec2 fractionToCanvas(Vec2 fraction) const {
    return pixelToCanvas({fraction.x * pixelWidth, fraction.y * pixelHeight});
  }
};

}  // namespace eng

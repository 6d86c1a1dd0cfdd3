#include "engine/window_size.h"

#include <algorithm>

#include "engine/geometry.h"

namespace eng {

ScreenArea openingWindow(const ScreenArea& area, const WindowFrame& frame) {
  const int cw = static_cast<int>(kCanvasWidth), ch = static_cast<int>(kCanvasHeight);
  int frameW = std::max(frame.left, 0) + std::max(frame.right, 0);
  int frameH = std::max(frame.top, 0) + std::max(frame.bottom, 0);
  // Whole multiples keep every picture pixel-sharp; a screen smaller than the
  // canvas still gets the canvas at its own size, the smallest that reads.
  int times = std::max(1, std::min((area.width - frameW) / cw, (area.height - frameH) / ch));
  ScreenArea w;
  w.width = cw * times;
  w.height = ch * times;
  w.x = area.x + (area.width - w.width - frameW) / 2 + std::max(frame.left, 0);
  w.y = area.y + (area.height - w.height - frameH) / 2 + std::max(frame.top, 0);
  return w;
}

}  // namespace eng

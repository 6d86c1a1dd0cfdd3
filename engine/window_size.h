#pragma once

// The size a new window opens at: the largest whole multiple of the canvas
// that fits the screen's usable area together with the window's frame, at
// least the canvas itself, centred in that area.

namespace eng {

struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The room the window's decorations take on each side of its content.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// `area` is the usable part of the display (without task bars), in screen
// points; the result is the window's content, placed so that the whole
// window, frame included, sits in the middle of the area.
ScreenArea openingWindow(const ScreenArea& area, const WindowFrame& frame);

}  // namespace eng

// The size and place a new window opens at.

#include <gtest/gtest.h>

#include <string>

#include "engine/window_size.h"

namespace {

// Runs a table of screens through openingWindow and checks the size and corner it returns: a whole
// multiple of 480x320, never below 1x, centred in what the frame leaves free.
TEST(OpeningWindow, LargestWholeMultipleThatFitsWithItsFrameCentred) {
  struct Case {
    const char* what;
    eng::ScreenArea area;
    eng::WindowFrame frame;
    // The place excludes the frame but includes the area's own offset: with 773 lines from y 27
    // and a 30-line title bar, 743 remain, 2x takes 640, and y is 27 + 30 + 51 = 108.
    eng::ScreenArea expected;
  } cases[] = {
      // An 800-pixel-wide screen: twice the canvas would run off it.
      {"800x600", {0, 0, 800, 600}, {}, {160, 140, 480, 320}},
      {"1280x800 with a panel and a title bar", {0, 27, 1280, 773}, {30, 0, 0, 0}, {160, 108, 960, 640}},
      {"1920x1080, a title bar", {0, 0, 1920, 1050}, {30, 0, 0, 0}, {240, 60, 1440, 960}},
      {"2x fits exactly", {0, 0, 960, 640}, {}, {0, 0, 960, 640}},
      {"one line short of 2x", {0, 0, 960, 639}, {}, {240, 159, 480, 320}},
      {"the frame tips it to 1x", {0, 0, 960, 660}, {24, 2, 2, 2}, {240, 181, 480, 320}},
      {"smaller than the canvas: still 1x", {0, 0, 400, 300}, {}, {-40, -10, 480, 320}},
      {"a second display to the right", {1920, 0, 2560, 1440}, {}, {2240, 80, 1920, 1280}},
      {"a nonsense frame counts as none", {0, 0, 960, 640}, {-5, -5, -5, -5}, {0, 0, 960, 640}},
  };
  for (const auto& c : cases) {
    // Names the row in any failure, since the expectations below don't stop the loop.
    SCOPED_TRACE(c.what);
    eng::ScreenArea w = eng::openingWindow(c.area, c.frame);
    EXPECT_EQ(w.width, c.expected.width);
    EXPECT_EQ(w.height, c.expected.height);
    EXPECT_EQ(w.x, c.expected.x);
    EXPECT_EQ(w.y, c.expected.y);
  }
}

}  // namespace

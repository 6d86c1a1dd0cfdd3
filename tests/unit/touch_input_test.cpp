// Window points and touch fractions to canvas points through the letterbox,
// and mouse and finger events as one stream of touches.

#include <gtest/gtest.h>

#include <vector>

#include "engine/screen_fit.h"
#include "engine/sdl/touch_input.h"

namespace {

using Phase = eng::Touch::Phase;

// The canvas in a window of `ww` x `wh` points drawn at `ratio` pixels a point,
// placed as the letterbox places it: uniform, centred across, at the top.
eng::ScreenFit fitFor(double ww, double wh, double ratio) {
  eng::ScreenFit f;
  f.windowWidth = ww;
  f.windowHeight = wh;
  f.pixelWidth = ww * ratio;
  f.pixelHeight = wh * ratio;
  f.scale = std::min(f.pixelWidth / eng::kCanvasWidth, f.pixelHeight / eng::kCanvasHeight);
  f.offsetX = (f.pixelWidth - eng::kCanvasWidth * f.scale) / 2;
  f.offsetY = 0;
  return f;
}

TEST(ScreenFit, WindowPointsToCanvasPoints) {
  struct Case {
    double ww, wh, ratio;
    eng::Vec2 window, canvas;
  } cases[] = {
      {960, 640, 1, {480, 320}, {240, 160}},
      {960, 640, 2, {480, 320}, {240, 160}},  // HiDPI: pixels differ from points
      {960, 640, 2, {0, 0}, {0, 0}},
      {1200, 640, 1, {120, 0}, {0, 0}},      // bands left and right
      {1200, 640, 1, {100, 10}, {-10, 5}},   // in the left band: negative x
      {1200, 640, 1, {1190, 10}, {535, 5}},  // in the right band
      {960, 900, 2, {0, 700}, {0, 350}},     // the band below the canvas
      {480, 320, 1.5, {479, 319}, {479, 319}},
  };
  for (const auto& c : cases) {
    eng::Vec2 got = fitFor(c.ww, c.wh, c.ratio).windowToCanvas(c.window);
    EXPECT_DOUBLE_EQ(got.x, c.canvas.x) << c.ww << "x" << c.wh << " @" << c.ratio << " (" << c.window.x << ","
                                        << c.window.y << ")";
    EXPECT_DOUBLE_EQ(got.y, c.canvas.y) << c.ww << "x" << c.wh << " @" << c.ratio << " (" << c.window.x << ","
                                        << c.window.y << ")";
  }
}

TEST(ScreenFit, TouchFractionsToCanvasPoints) {
  eng::ScreenFit f = fitFor(1200, 640, 2);
  EXPECT_EQ(f.fractionToCanvas({0.5, 0.5}), (eng::Vec2{240, 160}));
  EXPECT_EQ(f.fractionToCanvas({0, 1}), (eng::Vec2{-60, 320}));
  // A window without size (minimised) maps somewhere finite rather than dividing by zero.
  eng::ScreenFit empty;
  empty.windowWidth = empty.windowHeight = empty.pixelWidth = empty.pixelHeight = 0;
  empty.scale = 0;
  EXPECT_EQ(empty.windowToCanvas({5, 5}), (eng::Vec2{0, 0}));
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class TouchInputTest : public ::testing::Test {
 protected:
  void feed(const SDL_Event& e) {
    input.handle(e, fit, [this](const eng::Touch& t) { got.push_back(t); });
  }
  eng::ScreenFit fit = fitFor(960, 640, 1);  // two window points a canvas point
  eng::TouchInput input;
  std::vector<eng::Touch> got;
};

TEST_F(TouchInputTest, MousePressDragAndReleaseAreOneTouch) {
  feed(mouseMotion(10, 10));  // hovering is no touch
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  feed(mouseMotion(140, 80));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 200, 100));
  feed(mouseMotion(300, 300));  // released: no longer a touch
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].phase, Phase::Began);
  EXPECT_EQ(got[1].phase, Phase::Moved);
  EXPECT_EQ(got[2].phase, Phase::Ended);
  EXPECT_EQ(got[0].point, (eng::Vec2{50, 30}));
  EXPECT_EQ(got[2].point, (eng::Vec2{100, 50}));
  for (const auto& t : got) {
    EXPECT_EQ(t.id, got[0].id);
    EXPECT_EQ(t.start, (eng::Vec2{50, 30}));
  }
  EXPECT_FALSE(input.active());
}

TEST_F(TouchInputTest, CopiesOfEventsAndOtherButtonsAreIgnored) {
  // SDL's mouse events made from touches, and touches made from the mouse.
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  feed(mouseMotion(120, 60, SDL_TOUCH_MOUSEID));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 60, SDL_BUTTON_RIGHT));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 60));  // a release with no press
  feed(finger(SDL_FINGERUP, 9, 0.5f, 0.5f));      // a lift with no touch-down
  EXPECT_TRUE(got.empty());
}

TEST_F(TouchInputTest, FingersAreSeparateTouchesWithFreshIds) {
  feed(finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f));
  feed(finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f));
  feed(finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f));
  feed(finger(SDL_FINGERUP, 2, 0.75f, 0.5f));
  feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  feed(finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f));  // the same finger again: a new touch
  ASSERT_EQ(got.size(), 6u);
  int first = got[0].id, second = got[1].id;
  EXPECT_NE(first, second);
  EXPECT_EQ(got[1].point, (eng::Vec2{360, 160}));
  EXPECT_EQ(got[2].id, first);
  EXPECT_EQ(got[2].start, (eng::Vec2{120, 80}));
  EXPECT_EQ(got[3].id, second);
  EXPECT_EQ(got[3].phase, Phase::Ended);
  EXPECT_EQ(got[4].id, first);
  EXPECT_EQ(got[4].point, (eng::Vec2{240, 160}));
  EXPECT_NE(got[5].id, first);
  EXPECT_NE(got[5].id, second);
}

TEST_F(TouchInputTest, CancelAllEndsEveryOpenTouch) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  feed(mouseMotion(110, 70));
  feed(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
  got.clear();
  input.cancelAll([this](const eng::Touch& t) { got.push_back(t); });
  ASSERT_EQ(got.size(), 2u);
  for (const auto& t : got) EXPECT_EQ(t.phase, Phase::Cancelled);
  EXPECT_EQ(got[0].point, (eng::Vec2{55, 35}));  // where the mouse last was
  EXPECT_FALSE(input.active());
  got.clear();
  feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 60));  // the release after the cancel does nothing
  EXPECT_TRUE(got.empty());
}

TEST_F(TouchInputTest, APressWithoutItsReleaseIsCancelledByTheNext) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 60));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].phase, Phase::Cancelled);
  EXPECT_EQ(got[1].id, got[0].id);
  EXPECT_EQ(got[2].phase, Phase::Began);
  EXPECT_NE(got[2].id, got[0].id);
}

}  // namespace

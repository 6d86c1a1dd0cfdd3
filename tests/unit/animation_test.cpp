// Tweens and timers on the engine's clock.

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/engine_fixture.h"

using namespace eng;
using testing_support::makeEngine;

namespace {

struct Animation : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();
  Rect* box = e->content().addRect(10, 10, Color{});

  void run(double ms, double frame = 1000.0 / 60.0) {
    for (double t = 0; t < ms - 1e-9; t += frame) e->advance(std::min(frame, ms - t));
  }
};

TEST_F(Animation, LinearStepsAndAnExactEnd) {
  box->x = 0;
  e->tween(box, {.x = 100.1}, {.time = 300});
  run(150);
  EXPECT_NEAR(box->x, 50.05, 1e-9);
  run(1000.0 / 60.0 * 9.3);  // frames that do not land on the end exactly
  EXPECT_EQ(box->x, 100.1);
}

TEST_F(Animation, TheStartValueIsReadWhenTheDelayEnds) {
  box->alpha = 1;
  e->tween(box, {.alpha = 0.5}, {.time = 100, .delay = 200});
  run(100);
  box->alpha = 0;  // changed during the delay: the tween starts from here
  run(150);
  EXPECT_NEAR(box->alpha, 0.25, 1e-9);
  run(100);
  EXPECT_EQ(box->alpha, 0.5);
}

TEST_F(Animation, TweensOnOnePropertyStepInCreationOrderSoTheLatestWritesLast) {
  e->tween(box, {.alpha = 1}, {.time = 500});
  e->tween(box, {.alpha = 0}, {.time = 200});
  run(100);
  EXPECT_NEAR(box->alpha, 0.5, 1e-9);  // the second one's value at 100 of 200
  run(400);
  EXPECT_EQ(box->alpha, 1);  // the first one ends last and leaves its target
}

TEST_F(Animation, AZeroTimeTweenAppliesWhenItStarts) {
  bool done = false;
  e->tween(box, {.rotation = 360}, {.time = 0, .delay = 50, .onComplete = [&] { done = true; }});
  run(1000.0 / 60.0);
  EXPECT_EQ(box->rotation, 0);
  run(50);
  EXPECT_EQ(box->rotation, 360);  // kept exactly as set
  EXPECT_TRUE(done);
}

TEST_F(Animation, ACancelledTweenStopsWhereItIsWithoutItsCompletion) {
  bool done = false;
  box->alpha = 0;
  Tweens::Id fadeIn = e->tween(box, {.alpha = 1}, {.time = 200, .onComplete = [&] { done = true; }});
  Tweens::Id later = e->tween(box, {.x = 10}, {.time = 100, .delay = 500});
  run(100);
  e->cancelTween(fadeIn);
  box->alpha = 0;         // set by hand: nothing writes it back
  e->cancelTween(later);  // still waiting out its delay: it never starts
  e->cancelTween(0);
  run(600);
  EXPECT_EQ(box->alpha, 0);
  EXPECT_EQ(box->x, 0);
  EXPECT_FALSE(done);
  EXPECT_NE(fadeIn, later);
}

TEST_F(Animation, StartAndCompletionCallbacksRunOnceInOrder) {
  std::vector<int> calls;
  e->tween(box, {.y = 5},
           {.time = 100,
            .delay = 10,
            .onStart = [&] { calls.push_back(1); },
            .onComplete = [&] { calls.push_back(2); }});
  run(500);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(Animation, ATweenWhoseObjectIsGoneStopsWithoutItsCompletion) {
  struct Case {
    const char* what;
    double time;
    bool removeAtStart;  // removed by the tween's own start callback, else half-way
  } cases[] = {
      {"removed half-way", 100, false},
      {"removed by its start callback", 100, true},
      {"removed by the start callback of a zero-time tween", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rect* r = e->content().addRect(10, 10, Color{});
    bool done = false;
    TweenOptions o{.time = c.time, .onComplete = [&] { done = true; }};
    if (c.removeAtStart) o.onStart = [r] { r->removeSelf(); };
    e->tween(r, {.x = 10}, std::move(o));
    run(50);
    if (!c.removeAtStart) r->removeSelf();
    run(200);
    EXPECT_FALSE(done);
    EXPECT_EQ(e->tweenCount(), 0u);
  }
}

TEST_F(Animation, TimersFireOnceInDueOrderAndCanBeCancelled) {
  std::vector<int> fired;
  e->after(300, [&] { fired.push_back(3); });
  e->after(100, [&] { fired.push_back(1); });
  auto cancelled = e->after(200, [&] { fired.push_back(2); });
  e->cancelTimer(cancelled);
  run(1000);
  EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

// What a window idling between frames may sleep until: the earliest timer
// still waiting, whichever was made first, none once all fired or went.
TEST_F(Animation, TheNextTimersDeadlineIsTheEarliestStillWaiting) {
  EXPECT_EQ(e->msToNextTimer(), std::nullopt);
  e->after(50, [] {});
  auto soon = e->after(20, [] {});
  EXPECT_EQ(e->msToNextTimer(), 20);
  e->advance(5);
  EXPECT_EQ(e->msToNextTimer(), 15);
  e->cancelTimer(soon);
  EXPECT_EQ(e->msToNextTimer(), 45);
  e->advance(45);
  EXPECT_EQ(e->msToNextTimer(), std::nullopt);
}

TEST_F(Animation, ATimerMadeByATimerWaitsForTheNextFrame) {
  int count = 0;
  e->after(0, [&] {
    ++count;
    e->after(0, [&] { ++count; });
  });
  e->advance(16);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(e->msToNextTimer(), 0);  // due already: no waiting before the next frame
  e->advance(16);
  EXPECT_EQ(count, 2);
}

}  // namespace

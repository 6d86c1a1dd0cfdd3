// Screen changes, transitions, reloads, queued changes, pop-ups, and the rule
// that nothing a screen made acts after the screen is gone.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/unit/engine_fixture.h"

using namespace eng;
using testing_support::makeEngine;
using testing_support::tap;

namespace {

struct Screens : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();
  std::map<std::string, int> builds;
  std::vector<std::string> log;

  void SetUp() override {
    e->content().insert(e->scenes().view());
    for (std::string name : {"A", "B", "C"}) {
      e->scenes().add(name, [this, name] {
        ++builds[name];
        auto g = Group::create();
        Rect* spot = g->addHotspot(0, 0, 480, 320);
        spot->onTap([this, name] { log.push_back(name); });
        return g;
      });
    }
  }

  void run(double ms) {
    for (double t = 0; t < ms; t += 1000.0 / 60.0) e->advance(1000.0 / 60.0);
  }
  size_t screensInView() { return e->scenes().view()->children().size(); }
};

TEST_F(Screens, AChangeIsCarriedOutAfterTheHandlerAndBothScreensLiveThroughTheTransition) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  ASSERT_EQ(e->scenes().currentName(), "A");
  EXPECT_EQ(screensInView(), 1u);

  Group* a = e->scenes().currentGroup();
  a->children()[0]->onTap([this] {
    e->scenes().change("B", Transition::CrossFade);
    EXPECT_EQ(builds["B"], 0);  // not yet: after this handler returns
  });
  tap(*e, 10, 10);
  EXPECT_EQ(builds["B"], 1);
  EXPECT_TRUE(e->scenes().transitioning());
  EXPECT_EQ(screensInView(), 2u);
  run(transitionMs(Transition::CrossFade) + 50);
  EXPECT_FALSE(e->scenes().transitioning());
  EXPECT_EQ(screensInView(), 1u);
  EXPECT_EQ(e->scenes().currentName(), "B");
}

TEST_F(Screens, ChangingToTheScreenShownRebuildsIt) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  Group* first = e->scenes().currentGroup();
  e->scenes().change("A", Transition::None);
  e->advance(16);
  EXPECT_EQ(builds["A"], 2);
  EXPECT_NE(e->scenes().currentGroup(), first);
  EXPECT_EQ(screensInView(), 1u);
}

TEST_F(Screens, AChangeAskedForDuringATransitionWaitsForItsEnd) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  e->scenes().change("B", Transition::Fade);
  e->advance(16);
  e->scenes().change("C", Transition::None);
  e->advance(16);
  EXPECT_EQ(builds["C"], 0);
  EXPECT_EQ(e->scenes().currentName(), "C");  // the one being changed to
  run(transitionMs(Transition::Fade) + 50);
  EXPECT_EQ(builds["C"], 1);
  EXPECT_EQ(screensInView(), 1u);
}

TEST_F(Screens, AnUnknownScreenIsLoggedAndTheCurrentOneStays) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  e->scenes().change("NOWHERE", Transition::CrossFade);
  e->advance(16);
  EXPECT_EQ(e->scenes().currentName(), "A");
  EXPECT_EQ(e->consoleLines().back(), "unknown screen NOWHERE");
}

TEST_F(Screens, TouchesDuringATransitionAreIgnored) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  e->scenes().change("B", Transition::CrossFade);
  e->advance(16);
  tap(*e, 10, 10);
  EXPECT_TRUE(log.empty());
  run(1000);
  tap(*e, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"B"}));
}

TEST_F(Screens, OnceAHandlerAsksForAChangeTheTouchGoesNoFurther) {
  e->scenes().change("A", Transition::None);
  e->advance(16);
  Group* a = e->scenes().currentGroup();
  Rect* door = a->addHotspot(0, 0, 100, 100);
  door->onTap([this] { e->scenes().change("B", Transition::None); });
  tap(*e, 10, 10);
  EXPECT_TRUE(log.empty());  // the screen's own hotspot below the door did not act
  EXPECT_EQ(e->scenes().currentName(), "B");
}

TEST_F(Screens, NothingAScreenMadeActsAfterTheScreenIsGone) {
  // The screen schedules timers, tweens with callbacks and frame callbacks
  // that all point at its own objects, then the player leaves at once.
  int fired = 0;
  e->scenes().add("BUSY", [&] {
    auto g = Group::create();
    Rect* r = g->addRect(10, 10, Color{});
    auto counter = std::make_shared<int>(0);
    e->after(500, [r, &fired] { r->x = 5; ++fired; });
    e->everyFrame([r, counter, &fired](double) { r->y += 1; ++*counter; if (*counter > 100) ++fired; });
    Rect* outside = e->content().addRect(5, 5, Color{});  // a stage object tweened by the screen
    e->tween(outside, {.x = 50}, {.time = 800, .onComplete = [r, &fired] { r->alpha = 0; ++fired; }});
    e->tween(r, {.x = 100}, {.time = 800, .onComplete = [&fired] { ++fired; }});
    return g;
  });
  e->scenes().change("BUSY", Transition::None);
  e->advance(16);
  e->scenes().change("A", Transition::None);
  e->advance(16);
  run(2000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(e->timerCount(), 0u);
  // The stage object's own move still ends where it was going.
  EXPECT_EQ(e->content().children().back()->x, 50);
}

TEST_F(Screens, APopupClaimsTouchesAndClosesWithTheScreenBeneath) {
  e->scenes().add("PAGE", [this] {
    auto g = Group::create();
    Rect* close = g->addHotspot(400, 0, 80, 80);
    close->onTap([this] {
      log.push_back("close");
      e->scenes().closePopup();
    });
    return g;
  });
  e->scenes().change("A", Transition::None);
  e->advance(16);
  e->scenes().openPopup("PAGE");
  tap(*e, 10, 10);  // on the screen beneath, outside the page's controls
  EXPECT_TRUE(log.empty());
  tap(*e, 410, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(e->scenes().popupOpen());
  EXPECT_EQ(screensInView(), 1u);
  tap(*e, 10, 10);
  EXPECT_EQ(log.back(), "A");

  e->scenes().openPopup("PAGE");
  e->scenes().change("B", Transition::None);
  e->advance(16);
  EXPECT_FALSE(e->scenes().popupOpen());
  EXPECT_EQ(screensInView(), 1u);
}

TEST_F(Screens, EveryTransitionIsAtMostOneSecond) {
  for (auto t : {Transition::None, Transition::CrossFade, Transition::Fade, Transition::SlideFromLeft,
                 Transition::SlideFromRight, Transition::SlideFromTop, Transition::SlideFromBottom,
                 Transition::FlipDown})
    EXPECT_LE(transitionMs(t), 1000);
}

}  // namespace

// Which objects a touch reaches, in which order, and what an earlier handler
// of the same touch can change for the later ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/engine_fixture.h"

using namespace eng;
using testing_support::makeEngine;
using testing_support::tap;

namespace {

struct Dispatch : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();
  Group* layer = e->content().addGroup();
  std::vector<std::string> log;

  Rect* spot(const std::string& name, double x, double y, double w, double h) {
    Rect* r = layer->addRect(w, h, Color{1, 0, 0, 1});
    r->placeAt(x, y);
    r->name = name;
    r->onTap([this, name] { log.push_back(name); });
    return r;
  }
};

TEST_F(Dispatch, EveryObjectUnderThePointActsTopmostFirst) {
  spot("bottom", 0, 0, 100, 100);
  spot("middle", 50, 50, 100, 100);
  spot("top", 60, 60, 10, 10);
  tap(*e, 65, 65);
  EXPECT_EQ(log, (std::vector<std::string>{"top", "middle", "bottom"}));
}

TEST_F(Dispatch, AClaimStopsTheTouch) {
  spot("bottom", 0, 0, 100, 100);
  Rect* top = spot("top", 0, 0, 100, 100);
  top->onTapClaim([this] { log.push_back("top"); });
  tap(*e, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"top"}));
}

TEST_F(Dispatch, VisibilityAlphaAndTouchableDecideWhoTakesATouch) {
  struct Case {
    const char* what;
    bool visible;
    double alpha;
    bool hotspot;
    bool touchable;
    double scale;
    bool takes;
  };
  const Case cases[] = {
      {"plain picture", true, 1, false, true, 1, true},     {"faded to zero", true, 0, false, true, 1, false},
      {"hotspot at alpha 0", true, 0, true, true, 1, true}, {"hidden picture", false, 1, false, true, 1, false},
      {"hidden hotspot", false, 0, true, true, 1, false},   {"switched-off hotspot", true, 0, true, false, 1, false},
      {"scaled to zero", true, 1, false, true, 0, false},   {"nearly transparent", true, 0.01, false, true, 1, true},
  };
  for (const auto& c : cases) {
    log.clear();
    layer->clear();
    Rect* r = spot("it", 0, 0, 50, 50);
    r->visible = c.visible;
    r->alpha = c.alpha;
    r->hitWhenTransparent = c.hotspot;
    r->touchable = c.touchable;
    r->xScale = c.scale;
    tap(*e, 10, 10);
    EXPECT_EQ(!log.empty(), c.takes) << c.what;
  }
}

TEST_F(Dispatch, AHiddenGroupShieldsItsChildrenButGroupAlphaDoesNot) {
  Group* sub = layer->addGroup();
  Rect* r = sub->addHotspot(0, 0, 50, 50);
  r->onTap([this] { log.push_back("hit"); });
  sub->alpha = 0;
  tap(*e, 10, 10);
  EXPECT_EQ(log.size(), 1u);
  sub->visible = false;
  tap(*e, 10, 10);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Dispatch, RectanglesAreHalfOpen) {
  spot("it", 10, 20, 30, 40);
  const struct {
    double x, y;
    bool hit;
  } points[] = {{10, 20, true}, {39.99, 59.99, true}, {40, 30, false}, {20, 60, false}, {9.99, 30, false}};
  for (auto p : points) {
    log.clear();
    tap(*e, p.x, p.y);
    EXPECT_EQ(!log.empty(), p.hit) << p.x << "," << p.y;
  }
}

TEST_F(Dispatch, PointsAreTestedInTheObjectsOwnFrame) {
  // A 100x20 bar turned a quarter about its centre stands upright: 20x100.
  Rect* bar = spot("bar", 100, 100, 100, 20);
  bar->rotation = 90;
  tap(*e, 150, 60);  // inside the upright bar, outside the unturned one
  EXPECT_EQ(log.size(), 1u);
  tap(*e, 105, 110);  // inside the unturned bar only
  EXPECT_EQ(log.size(), 1u);

  // Mirrored about its centre, a picture still covers the same rectangle.
  log.clear();
  Rect* mirrored = spot("mirrored", 300, 0, 40, 40);
  mirrored->xScale = -1;
  tap(*e, 301, 1);
  tap(*e, 339, 39);
  EXPECT_EQ(log.size(), 2u);

  // A 720-degree turn is stored as set and hit-tests like no turn at all.
  log.clear();
  Rect* spun = spot("spun", 0, 200, 50, 10);
  spun->rotation = 720;
  EXPECT_EQ(spun->rotation, 720);
  tap(*e, 45, 205);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Dispatch, TheObjectsUnderThePointAreTakenWhenTheTouchEnds) {
  Rect* removed = spot("removed", 0, 0, 50, 50);
  spot("kept", 0, 0, 50, 50);
  Rect* hidden = spot("hidden", 0, 0, 50, 50);
  // The topmost handler hides one object below it, removes another and adds a new one.
  Rect* top = spot("top", 0, 0, 50, 50);
  bool first = true;
  top->onTap([&] {
    log.push_back("top");
    if (!first) return;
    first = false;
    hidden->visible = false;
    removed->removeSelf();
    spot("added", 0, 0, 50, 50);
  });
  tap(*e, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"top", "kept"}));
  // The next touch finds the new object, topmost.
  log.clear();
  tap(*e, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"added", "top", "kept"}));
}

TEST_F(Dispatch, AnObjectMadeUntouchableByAnEarlierHandlerIsSkipped) {
  Rect* below = spot("below", 0, 0, 50, 50);
  Rect* above = spot("above", 0, 0, 50, 50);
  above->onTap([&] {
    log.push_back("above");
    below->touchable = false;
  });
  tap(*e, 10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"above"}));
}

TEST_F(Dispatch, OnlyTheEndOfATouchActs) {
  spot("it", 0, 0, 50, 50);
  e->touch(testing_support::touchAt(Touch::Phase::Began, 10, 10));
  e->touch(testing_support::touchAt(Touch::Phase::Moved, 20, 20));
  EXPECT_TRUE(log.empty());
  e->touch(testing_support::touchAt(Touch::Phase::Ended, 20, 20));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Dispatch, ACapturedTouchGoesToItsCaptorWhereverItMoves) {
  std::vector<Touch::Phase> phases;
  Rect* knob = layer->addRect(10, 10, Color{});
  knob->onTouch([&](const Touch& t) {
    phases.push_back(t.phase);
    if (t.phase == Touch::Phase::Began) e->captureTouch(knob, t.id);
    return true;
  });
  spot("elsewhere", 100, 100, 50, 50);
  e->touch(testing_support::touchAt(Touch::Phase::Began, 5, 5));
  e->touch(testing_support::touchAt(Touch::Phase::Moved, 120, 120));
  e->touch(testing_support::touchAt(Touch::Phase::Ended, 120, 120));
  EXPECT_EQ(phases.size(), 3u);
  EXPECT_TRUE(log.empty());
}

// Nothing is drawn in the window's bars, so nothing there takes a touch: an
// object wholly outside the canvas, nor the part of one that reaches past it.
TEST_F(Dispatch, TouchesOutsideTheCanvasReachNothing) {
  spot("left", -60, 0, 60, 320);
  spot("below", 0, 320, 480, 80);
  spot("overhang", -40, -40, 560, 400);
  for (Vec2 p : {Vec2{-30, 100}, Vec2{240, 330}, Vec2{240, 399}, Vec2{500, 100}, Vec2{240, -1}, Vec2{480, 160},
                 Vec2{100, 320}}) {
    tap(*e, p.x, p.y);
    EXPECT_TRUE(log.empty()) << p.x << "," << p.y << " reached " << log.front();
  }
  tap(*e, 479, 319);  // the canvas's last point
  EXPECT_EQ(log, (std::vector<std::string>{"overhang"}));
}

}  // namespace

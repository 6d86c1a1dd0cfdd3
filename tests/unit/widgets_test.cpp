// The slider and the scroll view, driven through a real engine's touches and
// frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/recording_audio.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

using namespace eng;

namespace {

constexpr double kFrame = 1000.0 / 60;

std::unique_ptr<Engine> makeEngine() {
  EngineParts parts;
  parts.audioDevice = std::make_unique<RecordingAudio>();
  parts.services = std::make_unique<HeadlessServices>("/nonexistent/", "en", "Linux", nullptr);
  parts.echoConsole = false;
  return std::make_unique<Engine>(std::move(parts));
}

// One finger: a touch that begins, moves and ends, carrying its start point.
struct Finger {
  Engine& e;
  Vec2 start;
  int id = 0;

  void send(Touch::Phase phase, Vec2 p) {
    Touch t;
    t.phase = phase;
    t.point = p;
    t.start = start;
    t.id = id;
    e.touch(t);
  }
  void down() { send(Touch::Phase::Began, start); }
  void move(double x, double y) { send(Touch::Phase::Moved, {x, y}); }
  void up(double x, double y) { send(Touch::Phase::Ended, {x, y}); }
};

void tap(Engine& e, double x, double y) {
  Finger f{e, {x, y}};
  f.down();
  f.up(x, y);
}

// ---- Slider ----

struct WidgetsSlider : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();
  std::vector<int> changes;

  // The options screen's effects slider: left 218, top 83, 160 wide.
  Slider* make(double start) {
    return e->content().add<Slider>(218, 83, 160, start, [this](int p) { changes.push_back(p); });
  }
  // The canvas point over a position of that slider, at the track's height.
  static Vec2 at(double position) { return {218 + 160 * position / 100, 83 + Slider::kHeight / 2}; }
};

TEST_F(WidgetsSlider, StartPositionIsRoundedNeverTruncated) {
  struct Case {
    double field;
    int position;
  };
  const Case cases[] = {{0.29, 29},  {0.6, 60},    {0.9, 90},  {0, 0},    {1, 100},
                        {0.994, 99}, {0.996, 100}, {1.7, 100}, {-0.3, 0}, {NAN, 0}};
  ASSERT_LT(0.29 * 100, 29.0);  // the case that truncation gets wrong
  for (const Case& c : cases) {
    Slider* s = make(c.field * 100);
    EXPECT_EQ(s->position(), c.position) << "field " << c.field;
    s->removeSelf();
  }
  EXPECT_TRUE(changes.empty()) << "the start position is not a change";
}

TEST_F(WidgetsSlider, DraggingTheThumbCallsBackOnEachNewWholePosition) {
  Slider* s = make(50);
  // Grabbing the thumb off its centre leaves it where it is.
  Finger f{*e, {at(50).x + 5, at(50).y}};
  f.down();
  EXPECT_EQ(s->position(), 50);
  f.move(at(51).x + 5, f.start.y);    // one position right
  f.move(at(51.3).x + 5, f.start.y);  // still 51
  f.move(at(52).x + 5, f.start.y + 8);
  f.move(at(52).x + 5, f.start.y + 8);
  f.move(at(49).x + 5, f.start.y);
  f.up(at(49).x + 5, f.start.y);
  EXPECT_EQ(changes, (std::vector<int>{51, 52, 49}));
  EXPECT_EQ(s->position(), 49);
}

TEST_F(WidgetsSlider, ATouchOnTheBareTrackBringsTheThumbThere) {
  Slider* s = make(90);
  Finger f{*e, at(25)};
  f.down();
  f.up(at(25).x, at(25).y);
  EXPECT_EQ(changes, (std::vector<int>{25}));
  EXPECT_EQ(s->position(), 25);
}

TEST_F(WidgetsSlider, ACapturedDragKeepsDrivingItAnywhereAndClampsAtTheEnds) {
  Slider* s = make(60);
  // Something elsewhere on the canvas that would take the moves if the slider
  // did not hold on to the touch.
  int elsewhere = 0;
  e->content().addHotspot(0, 200, 480, 120)->onTouch([&](const Touch&) {
    ++elsewhere;
    return false;
  });
  Finger f{*e, at(60)};
  f.down();
  f.move(-50, 300);  // far left, below the slider
  f.move(5, 250);
  f.move(479, 300);  // far right
  f.move(470, 310);
  f.up(470, 310);
  EXPECT_EQ(changes, (std::vector<int>{0, 100}));
  EXPECT_EQ(s->position(), 100);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(WidgetsSlider, AHiddenSliderTakesNoTouchAndShowingItRestoresIt) {
  int beneath = 0;
  e->content().addHotspot(200, 70, 200, 60)->onTap([&] { ++beneath; });
  Slider* s = make(60);
  s->hide();
  tap(*e, at(20).x, at(20).y);
  EXPECT_EQ(s->position(), 60);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(beneath, 1) << "the touch goes through to what lies beneath";

  s->show();
  tap(*e, at(20).x, at(20).y);
  EXPECT_EQ(changes, (std::vector<int>{20}));
  EXPECT_EQ(beneath, 1) << "a shown slider claims its touches";
}

TEST_F(WidgetsSlider, HidingItOrWhatHoldsItDuringADragStopsTheDrag) {
  for (bool hideParent : {false, true}) {
    changes.clear();
    Group* holder = e->content().addGroup();
    Slider* s = holder->add<Slider>(218, 83, 160, 60, [this](int p) { changes.push_back(p); });
    Finger f{*e, at(60)};
    f.down();
    f.move(at(70).x, f.start.y);
    if (hideParent) holder->visible = false;
    else s->hide();
    f.move(at(80).x, f.start.y);
    if (hideParent) holder->visible = true;
    else s->show();
    f.move(at(90).x, f.start.y);
    f.up(at(90).x, f.start.y);
    EXPECT_EQ(changes, (std::vector<int>{70})) << "parent hidden: " << hideParent;
    EXPECT_EQ(s->position(), 70);
    holder->removeSelf();
  }
}

// ---- Scroll view ----

struct WidgetsScrollView : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();

  ScrollView* make(ScrollViewOptions o) { return e->content().add<ScrollView>(o); }
  // The map pages: the whole canvas onto 840 x 690, both ways.
  ScrollView* map() { return make({.contentWidth = 840, .contentHeight = 690}); }
  // The hint pages: vertical only, content width 0, 7600 high.
  ScrollView* list() { return make({.contentWidth = 0, .contentHeight = 7600, .horizontal = false}); }

  // A drag in `steps` even moves, one a frame; the finger lifts with the last.
  void drag(Vec2 from, Vec2 to, int steps, bool restBeforeLifting = false) {
    Finger f{*e, from};
    f.down();
    for (int i = 1; i <= steps; ++i) {
      e->advance(kFrame);
      f.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    }
    if (restBeforeLifting) e->advance(500);
    f.up(to.x, to.y);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) e->advance(kFrame);
  }
};

TEST_F(WidgetsScrollView, OffsetsAreClampedToTheContentsEnds) {
  struct Case {
    Vec2 asked, got;
  };
  const Case cases[] = {
      {{-270, -370}, {-270, -370}},  // the maps' start window
      {{50, 20}, {0, 0}},
      {{-1000, -1000}, {-360, -370}},
      {{-400, 10}, {-360, 0}},
  };
  ScrollView* v = map();
  for (const Case& c : cases) {
    v->scrollTo(c.asked.x, c.asked.y);
    EXPECT_EQ(v->offset(), c.got) << c.asked.x << "," << c.asked.y;
  }
}

TEST_F(WidgetsScrollView, TheInitialOffsetIsSetWithoutAnimation) {
  ScrollView* v = map();
  v->content().addImage("Graficos/fmapa.jpg", 840, 690);
  v->scrollTo(-270, -370);
  EXPECT_EQ(v->offset(), (Vec2{-270, -370}));
  frames(30);
  EXPECT_EQ(v->offset(), (Vec2{-270, -370}));
  EXPECT_FALSE(v->flinging());
}

TEST_F(WidgetsScrollView, ADragMovesTheContentWithTheFingerOnceItPassesTheSlop) {
  ScrollView* v = map();
  v->scrollTo(-100, -100);
  Finger f{*e, {240, 160}};
  f.down();
  f.move(244, 156);  // within 5 points: still a tap
  EXPECT_EQ(v->offset(), (Vec2{-100, -100}));
  EXPECT_FALSE(v->dragging());
  f.move(250, 140);  // past it: the content catches up with the finger
  EXPECT_TRUE(v->dragging());
  EXPECT_EQ(v->offset(), (Vec2{-90, -120}));
  f.move(100, 400);  // beyond the ends: clamped, no overshoot
  EXPECT_EQ(v->offset(), (Vec2{-240, 0}));
  e->advance(500);
  f.up(100, 400);
  frames(60);
  EXPECT_EQ(v->offset(), (Vec2{-240, 0})) << "no bounce back from an end";
}

TEST_F(WidgetsScrollView, AViewWithNoContentWidthNeverScrollsAcross) {
  for (bool horizontalAllowed : {false, true}) {
    ScrollView* v = make({.contentWidth = 0, .contentHeight = 7600, .horizontal = horizontalAllowed});
    EXPECT_FALSE(v->scrollsHorizontally());
    EXPECT_EQ(v->minOffset(), (Vec2{0, -7280}));
    drag({300, 300}, {100, 100}, 10);
    EXPECT_EQ(v->offset(), (Vec2{0, -200}));
    v->scrollTo(-50, -8000);
    EXPECT_EQ(v->offset(), (Vec2{0, -7280}));
    v->removeSelf();
  }
}

TEST_F(WidgetsScrollView, AFlingSlowsByTheFrictionPerSixtiethAndStops) {
  ScrollView* v = list();
  drag({240, 300}, {240, 200}, 10);  // 10 points a frame, upwards: 0.6 points per ms
  ASSERT_TRUE(v->flinging());
  EXPECT_NEAR(v->velocity().y, -0.6, 1e-9);
  EXPECT_EQ(v->offset().y, -100);

  std::vector<double> steps;
  double last = v->offset().y;
  int frameCount = 0;
  while (v->flinging() && frameCount < 2000) {
    e->advance(kFrame);
    ++frameCount;
    steps.push_back(v->offset().y - last);
    last = v->offset().y;
  }
  ASSERT_FALSE(v->flinging());
  ASSERT_GT(steps.size(), 10u);
  for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i] / steps[i - 1], 0.972, 1e-9) << i;
  // The whole glide is the speed's integral: 0.6 * (1000/60) / -ln(0.972),
  // short of the small tail below the stopping speed.
  double glide = -(v->offset().y + 100);
  double full = 0.6 * kFrame / -std::log(0.972);
  EXPECT_LT(glide, full);
  EXPECT_GT(glide, full - ScrollView::kStopSpeed * kFrame / -std::log(0.972) - 1e-6);
  double rested = v->offset().y;
  frames(30);
  EXPECT_EQ(v->offset().y, rested);
}

TEST_F(WidgetsScrollView, TheFlingFollowsElapsedTimeNotTheFrameCount) {
  // The same flick, stepped at 60 and at 144 frames a second and once after a
  // long stall, is at the same place after the same time.
  std::vector<double> at;
  for (double frameMs : {kFrame, 1000.0 / 144, 250.0}) {
    ScrollView* v = list();
    drag({240, 300}, {240, 200}, 10);
    double until = e->now() + 500;
    while (e->now() + frameMs <= until + 1e-9) e->advance(frameMs);
    e->advance(until - e->now());
    at.push_back(v->offset().y);
    v->removeSelf();
  }
  EXPECT_NEAR(at[1], at[0], 1e-6);
  EXPECT_NEAR(at[2], at[0], 1e-6);
  EXPECT_LT(at[0], -290);
}

TEST_F(WidgetsScrollView, AFingerThatRestsBeforeLiftingLeavesNoFling) {
  ScrollView* v = list();
  drag({240, 300}, {240, 200}, 10, /*restBeforeLifting=*/true);
  EXPECT_FALSE(v->flinging());
  frames(10);
  EXPECT_EQ(v->offset().y, -100);
}

TEST_F(WidgetsScrollView, AFlingStopsDeadAtAnEnd) {
  ScrollView* v = list();
  v->scrollTo(0, -150);
  drag({240, 100}, {240, 200}, 5);  // fast, downwards, towards the top
  ASSERT_TRUE(v->flinging());
  for (int i = 0; i < 120; ++i) {
    e->advance(kFrame);
    ASSERT_LE(v->offset().y, 0);
  }
  EXPECT_EQ(v->offset().y, 0);
  EXPECT_FALSE(v->flinging());
}

TEST_F(WidgetsScrollView, ATouchCatchesAMovingList) {
  ScrollView* v = list();
  drag({240, 300}, {240, 200}, 10);
  frames(5);
  ASSERT_TRUE(v->flinging());
  Finger f{*e, {240, 160}};
  f.down();
  double caught = v->offset().y;
  frames(20);
  EXPECT_FALSE(v->flinging());
  EXPECT_EQ(v->offset().y, caught);
  f.up(240, 160);
}

// A hint cover: claims every phase of its touches and hands a touch over to
// the view once it has moved more than 5 points; its end toggles the hint.
struct Cover {
  Rect* rect = nullptr;
  int phases = 0;
  int toggles = 0;
};

Cover& addCover(ScrollView* view, double centreY, Cover& c) {
  c.rect = view->content().addRect(413, 113, Color{1, 1, 1, 1});
  c.rect->anchor = {0.5, 0.5};
  c.rect->placeAt(240, centreY);
  c.rect->onTouch([view, &c](const Touch& t) {
    ++c.phases;
    if (t.phase == Touch::Phase::Began) engine().captureTouch(c.rect, t.id);
    if (t.phase == Touch::Phase::Moved && (std::abs(t.point.x - t.start.x) > 5 || std::abs(t.point.y - t.start.y) > 5))
      view->takeOver(t);
    if (t.phase == Touch::Phase::Ended) ++c.toggles;
    return true;
  });
  return c;
}

TEST_F(WidgetsScrollView, ACoverHandsAMovingTouchToTheView) {
  struct Case {
    const char* what;
    Vec2 move;  // from the touch's start
    bool handedOver;
    double offsetY;  // once the finger has gone 7 times as far the same way
  };
  const Case cases[] = {
      {"5 points up is still a tap", {0, -5}, false, 0},
      {"6 points up scrolls", {0, -6}, true, -42},
      {"6 points sideways is handed over too, but does not scroll across", {6, 0}, true, 0},
      {"6 points down at the top of the list is clamped", {0, 6}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScrollView* v = list();
    Cover cover;
    addCover(v, 170, cover);
    Finger f{*e, {100, 170}};
    f.down();
    e->advance(kFrame);
    f.move(100 + c.move.x, 170 + c.move.y);
    EXPECT_EQ(v->dragging(), c.handedOver);
    int phasesAtHandOver = cover.phases;
    if (c.handedOver) {
      e->advance(kFrame);
      Vec2 far{100 + c.move.x * 7, 170 + c.move.y * 7};
      f.move(far.x, far.y);
      e->advance(500);
      f.up(far.x, far.y);
      EXPECT_EQ(cover.phases, phasesAtHandOver) << "the cover gets nothing after the hand-over";
      EXPECT_EQ(cover.toggles, 0);
      EXPECT_DOUBLE_EQ(v->offset().y, c.offsetY);
    } else {
      f.up(100 + c.move.x, 170 + c.move.y);
      EXPECT_EQ(cover.toggles, 1);
      EXPECT_EQ(v->offset().y, 0);
    }
    EXPECT_EQ(v->offset().x, 0);
    v->removeSelf();
  }
}

TEST_F(WidgetsScrollView, ContentIsHitAtContentCoordinatesAfterScrolling) {
  ScrollView* v = list();
  int tile = 0;
  Rect* r = v->content().addRect(100, 50, Color{0, 0, 1, 1});
  r->placeAt(0, 400);
  r->onTap([&] { ++tile; });
  v->scrollTo(0, -300);  // content y 400..450 now shows at canvas y 100..150
  tap(*e, 50, 120);
  EXPECT_EQ(tile, 1);
  tap(*e, 50, 420);  // where it would be unscrolled: content y 720
  EXPECT_EQ(tile, 1);

  // A drag that begins on it is a scroll, not a tap on it.
  drag({50, 120}, {50, 60}, 6, /*restBeforeLifting=*/true);
  EXPECT_EQ(tile, 1);
  EXPECT_EQ(v->offset().y, -360);
}

TEST_F(WidgetsScrollView, TheClipShieldsContentOutsideTheWindow) {
  int beneath = 0;
  e->content().addHotspot(0, 0, 480, 320)->onTap([&] { ++beneath; });
  ScrollView* v = make({.left = 40, .top = 60, .width = 200, .height = 100, .contentHeight = 400});
  int inside = 0, outside = 0;
  Rect* in = v->content().addRect(100, 80, Color{1, 0, 0, 1});
  in->placeAt(0, 60);  // straddles the window's bottom edge (content y 100)
  in->onTap([&] { ++inside; });
  Rect* out = v->content().addRect(100, 50, Color{1, 0, 0, 1});
  out->placeAt(0, 150);
  out->onTap([&] { ++outside; });

  tap(*e, 50, 60 + 90);   // the part of `in` within the window
  tap(*e, 50, 60 + 120);  // the part of `in` below the window
  tap(*e, 50, 60 + 170);  // on `out`, which lies wholly below
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(beneath, 3) << "taps are no drags: the view lets them through";

  v->scrollTo(0, -120);  // now `out` shows at window y 30..80
  tap(*e, 50, 60 + 50);
  EXPECT_EQ(outside, 1);
}

TEST_F(WidgetsScrollView, ADragThatBeganOutsideTheViewDoesNotScrollIt) {
  ScrollView* v = make({.left = 40, .top = 60, .width = 200, .height = 100, .contentHeight = 400});
  // A touch that begins just inside the bottom edge and lifts just outside:
  // the view never sees its end.
  Finger first{*e, {100, 158}};
  first.down();
  first.move(100, 161);
  first.up(100, 161);
  // The next one (same id, as a mouse gives) begins below and comes up over it.
  Finger second{*e, {100, 220}};
  second.down();
  second.move(100, 150);
  second.move(100, 100);
  second.up(100, 100);
  EXPECT_EQ(v->offset(), (Vec2{0, 0}));
  EXPECT_FALSE(v->dragging());
}

TEST_F(WidgetsScrollView, NothingMovesOnceTheViewOrItsScreenHasGone) {
  e->content().insert(e->scenes().view());
  std::shared_ptr<ScrollView> held;
  e->scenes().add("LIST", [&] {
    auto g = Group::create();
    ScrollView* v = g->add<ScrollView>(ScrollViewOptions{.contentWidth = 0, .contentHeight = 7600});
    held = std::static_pointer_cast<ScrollView>(v->shared_from_this());
    return g;
  });
  e->scenes().add("OTHER", [] { return Group::create(); });
  e->scenes().change("LIST", Transition::None);
  e->advance(kFrame);
  ASSERT_TRUE(held);

  // Left while flinging: the old screen's view is frozen where it was.
  drag({240, 300}, {240, 200}, 10);
  ASSERT_TRUE(held->flinging());
  e->scenes().change("OTHER", Transition::None);
  e->advance(kFrame);
  EXPECT_FALSE(held->attached());
  double left = held->offset().y;
  frames(30);
  EXPECT_EQ(held->offset().y, left);

  // Removed from a screen that stays: the same.
  held.reset();
  ScrollView* v = list();
  drag({240, 300}, {240, 200}, 10);
  ASSERT_TRUE(v->flinging());
  held = std::static_pointer_cast<ScrollView>(v->shared_from_this());
  v->removeSelf();
  frames(2);
  double removed = held->offset().y;
  frames(30);
  EXPECT_EQ(held->offset().y, removed);
  EXPECT_FALSE(held->flinging());
}

}  // namespace

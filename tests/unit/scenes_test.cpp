// Screen changes, transitions, reloads, queued changes, pop-ups, and the rule
// that nothing a screen made acts after the screen is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/recording_audio.h"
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
  // Asked for during a transition, it never passes for the screen being changed to.
  e->scenes().change("B", Transition::Fade);
  e->advance(16);
  e->scenes().change("ELSEWHERE", Transition::None);
  EXPECT_EQ(e->scenes().currentName(), "B");
  run(transitionMs(Transition::Fade) + 50);
  EXPECT_EQ(e->scenes().currentName(), "B");
  EXPECT_EQ(e->consoleLines().back(), "unknown screen ELSEWHERE");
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
    e->after(500, [r, &fired] {
      r->x = 5;
      ++fired;
    });
    e->everyFrame([r, counter, &fired](double) {
      r->y += 1;
      ++*counter;
      if (*counter > 100) ++fired;
    });
    Rect* outside = e->content().addRect(5, 5, Color{});  // a stage object tweened by the screen
    outside->name = "moved now";
    e->tween(outside, {.x = 50}, {.time = 800, .onComplete = [r, &fired] {
                                    r->alpha = 0;
                                    ++fired;
                                  }});
    e->tween(r, {.x = 100}, {.time = 800, .onComplete = [&fired] { ++fired; }});
    // A timed move of a stage object, still waiting when the screen goes.
    Rect* later = e->content().addRect(5, 5, Color{});
    later->name = "moved later";
    e->tween(later, {.x = 70}, {.time = 100, .delay = 300});
    return g;
  });
  e->scenes().change("BUSY", Transition::None);
  e->advance(16);
  e->scenes().change("A", Transition::None);
  e->advance(16);
  run(2000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(e->timerCount(), 0u);
  // The stage object's move under way still ends where it was going; the
  // one still waiting out its delay never starts.
  const auto& stage = e->content().children();
  auto named = [&](const std::string& name) {
    auto it = std::find_if(stage.begin(), stage.end(), [&](const NodePtr& n) { return n->name == name; });
    return it == stage.end() ? nullptr : it->get();
  };
  ASSERT_NE(named("moved later"), nullptr);
  EXPECT_EQ(named("moved later")->x, 0);
  ASSERT_NE(named("moved now"), nullptr);
  EXPECT_EQ(named("moved now")->x, 50);
}

// 8 kHz mono 16-bit silence of `ms` milliseconds.
void writeWav(const std::filesystem::path& path, int ms) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(char(v));
    out.put(char(v >> 8));
  };
  std::uint32_t bytes = 16 * ms;
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
  out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
  out.write("data", 4), u32(bytes);
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(0);
}

// The player leaves a screen while its sounds play and its timer, tween and
// frame callback are pending, all pointing at the screen's objects and
// sounds. Run under AddressSanitizer, this shows that no callback reaches
// freed memory; the recorder shows that no buffer goes while it still plays.
TEST(ScreensWithSound, LeavingAScreenWithEverythingPendingTouchesNothingFreed) {
  char tmpl[] = "/tmp/scenes-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::filesystem::path dir = tmpl;
  std::filesystem::create_directories(dir / "Audio");
  writeWav(dir / "Audio/door.wav", 100);
  std::ofstream(dir / "Audio/hum.mp3") << "ID3";
  {
    EngineParts parts;
    auto device = std::make_unique<RecordingAudio>();
    RecordingAudio* rec = device.get();
    parts.audioDevice = std::move(device);
    parts.services = std::make_unique<testing_support::FakeServices>();
    parts.assetRoots = {dir.string()};
    parts.echoConsole = false;
    Engine e(std::move(parts));
    e.content().insert(e.scenes().view());
    int fired = 0, frames = 0;
    e.scenes().add("NOISY", [&] {
      auto g = Group::create();
      Rect* r = g->addRect(480, 320, Color{});
      Sound door = e.audio().loadSound("Audio/door.wav", e.context());
      Sound hum = e.audio().loadSound("Audio/hum.mp3", e.context());
      e.audio().play(hum, {.channel = 5, .loops = kLoopForever});
      // All due after the cross-fade, when the screen has gone.
      double later = transitionMs(Transition::CrossFade) + 200;
      e.after(later, [&, r, hum] {
        r->x = 1;
        e.audio().play(hum);
        ++fired;
      });
      e.tween(r, {.alpha = 0.5},
              {.time = 500,
               .delay = later,
               .onStart =
                   [&, r] {
                     r->y = 1;
                     ++fired;
                   },
               .onComplete =
                   [&, r, door] {
                     r->x = 2;
                     e.audio().play(door);
                     ++fired;
                   }});
      e.everyFrame([&, r](double) {
        r->rotation += 1;
        ++frames;
      });
      r->onTap([&, door] {
        e.audio().play(door, {.channel = 3});
        e.scenes().change("QUIET", Transition::CrossFade);
      });
      return g;
    });
    e.scenes().add("QUIET", [] { return Group::create(); });
    e.scenes().change("NOISY", Transition::None);
    e.advance(16);
    tap(e, 10, 10);
    ASSERT_TRUE(e.scenes().transitioning());
    EXPECT_EQ(rec->file(3), "Audio/door.wav");  // the door sound is heard whole
    while (e.scenes().transitioning()) e.advance(1000.0 / 60.0);
    int framesWhileShown = frames;
    EXPECT_GT(framesWhileShown, 0);
    for (int i = 0; i < 120; ++i) e.advance(1000.0 / 60.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(frames, framesWhileShown);
    EXPECT_EQ(e.timerCount(), 0u);
    EXPECT_EQ(e.tweenCount(), 0u);
    EXPECT_EQ(rec->file(3), "");
    // The screen's looping hum still holds its buffer until it is stopped.
    EXPECT_EQ(rec->loaded(), std::vector<std::string>{"Audio/hum.mp3"});
    e.audio().stop(5);
    EXPECT_EQ(e.audio().bufferCount(), 0u);
    EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
  }
  std::filesystem::remove_all(dir);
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
  for (auto t :
       {Transition::None, Transition::CrossFade, Transition::Fade, Transition::SlideFromLeft,
        Transition::SlideFromRight, Transition::SlideFromTop, Transition::SlideFromBottom, Transition::FlipDown})
    EXPECT_LE(transitionMs(t), 1000);
}

}  // namespace

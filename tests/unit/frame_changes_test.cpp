// Which frames the window may leave undrawn: a stage that draws the same as
// the last frame is unchanged; anything drawing reads (a field of a shown
// object, a picture, a text, a transition's progress, the output size) or a
// live particle makes it change.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/frame_changes.h"
#include "engine/particles/particles.h"
#include "tests/unit/engine_fixture.h"

using namespace eng;
using testing_support::makeEngine;

namespace {

struct FrameChangesTest : ::testing::Test {
  std::unique_ptr<Engine> e = makeEngine();
  FrameChanges changes;
  Group* screen = nullptr;
  Image* picture = nullptr;
  Text* label = nullptr;
  Rect* hidden = nullptr;

  void SetUp() override {
    e->content().insert(e->scenes().view());
    e->scenes().add("A", [this] {
      auto g = Group::create();
      screen = g.get();
      picture = g->addImage("Graficos/a.png", 100, 50);
      label = g->add<Text>("Hello", Font{"text", 16}, Color{1, 1, 1, 1});
      hidden = g->addRect(10, 10, Color{1, 0, 0, 1});
      hidden->visible = false;
      return g;
    });
    e->scenes().add("B", [] { return Group::create(); });
    e->scenes().change("A", Transition::None);
    e->advance(16);
  }
  bool changed(int w = 960, int h = 640) { return changes.changed(*e, w, h); }
};

TEST_F(FrameChangesTest, AStillStageIsUnchangedUntilSomethingItDrawsChanges) {
  EXPECT_TRUE(changed());  // nothing drawn yet
  EXPECT_FALSE(changed());
  e->advance(1000);  // time alone changes nothing here
  EXPECT_FALSE(changed());

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"moved", [&] { picture->x += 1; }},
      {"faded", [&] { picture->alpha = 0.5; }},
      {"turned", [&] { picture->rotation = 3; }},
      {"scaled", [&] { screen->xScale = 0.9; }},
      {"another picture", [&] { picture->file = "Graficos/b.png"; }},
      {"resized", [&] { picture->width = 120; }},
      {"new text", [&] { label->setText("Bye"); }},
      {"recoloured text",
       [&] {
         label->color = Color{1, 0, 0, 1};
       }},
      {"centred lines", [&] { label->centredLines = true; }},
      {"hidden", [&] { label->visible = false; }},
      {"shown", [&] { hidden->visible = true; }},
      {"added",
       [&] {
         screen->addRect(5, 5, Color{0, 1, 0, 1});
       }},
      {"clipped",
       [&] {
         screen->clipOrigin = Vec2{0, 0};
       }},
      {"stage layer",
       [&] {
         e->topLayer().addRect(5, 5, Color{0, 0, 1, 1});
       }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(changed()) << c.what;
    EXPECT_FALSE(changed()) << c.what << ", drawn once";
  }
  // A hidden object's own fields are not drawn, so they change nothing.
  hidden->visible = false;
  changed();
  hidden->x = 40;
  hidden->fill = Color{0, 0, 1, 1};
  EXPECT_FALSE(changed());
}

TEST_F(FrameChangesTest, OutputSizeTransitionsParticlesAndForgettingAllCount) {
  changed();
  EXPECT_TRUE(changed(1280, 640));
  EXPECT_FALSE(changed(1280, 640));
  EXPECT_TRUE(changed());

  changes.forget();
  EXPECT_TRUE(changed());  // the window was exposed: draw whatever it holds
  EXPECT_FALSE(changed());

  // Every frame of a cross-fade moves it on; after it, the new screen stands still.
  e->scenes().change("B", Transition::CrossFade);
  e->advance(16);
  EXPECT_TRUE(changed());
  e->advance(16);
  EXPECT_TRUE(changed());
  e->advance(1000);
  EXPECT_TRUE(changed());
  EXPECT_FALSE(changed());

  // Live particles move every frame, even with nothing else changing.
  Particles& particles = e->particles();
  ParticleType fog;
  fog.picture = "Graficos/fog.png";
  fog.lifetime = 5000;
  Emitter* emitter = particles.createEmitter(e->content(), "fog", 100, 100, 0, false, true);
  emitter->attach(fog, Emission{20, 99999, 0});
  emitter->start();
  particles.setAutoUpdate(true);
  e->advance(500);
  ASSERT_GT(emitter->liveCount(), 0u);
  EXPECT_TRUE(changed());
  e->advance(16);
  EXPECT_TRUE(changed());
}

}  // namespace

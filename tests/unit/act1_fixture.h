#pragma once

// Act 1's scenes in the whole game: the screens are the game's own, driven
// by touches and time; these helpers read their banners and objects by name.

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/game_state.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/patterns_fixture.h"

namespace act1_testing {

struct Act1Test : patterns_testing::PatternsTest {
  // The scenes' own sounds that the shared test set lacks.
  void addSounds(std::initializer_list<const char*> wavs) {
    for (const char* wav : wavs) game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
  }

  patterns::Banner& banner(const std::string& name) {
    for (const auto& b : scene()->banners())
      if (b->spec().name == name) return *b;
    ADD_FAILURE() << "no banner " << name << " in " << shown();
    return *scene()->banners().front();
  }
  // The alpha a banner shows: its sub-group's, or its band's.
  double up(const std::string& name) {
    patterns::Banner& b = banner(name);
    return b.wholeGroup() ? b.wholeGroup()->alpha : b.bandRect()->alpha;
  }
  double alpha(const std::string& name) {
    eng::Node* n = find(name);
    if (!n) ADD_FAILURE() << "no object " << name << " in " << shown();
    return n ? n->alpha : -1;
  }
  bool visible(const std::string& name) {
    eng::Node* n = find(name);
    if (!n) ADD_FAILURE() << "no object " << name << " in " << shown();
    return n && n->visible;
  }
  // A field as a save line holds it after a load: as text.
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  size_t particles() { return game::Particles().liveParticles(); }
  double now() { return g.engine().now(); }
  // A touch, returning the clock at its end.
  double touch(double x, double y) {
    g.app().tap(x, y);
    return now();
  }
  // Runs the clock on to `ms` after `start`.
  void at(double start, double ms) {
    double left = start + ms - now();
    if (left > 0) wait(left);
  }
};

}  // namespace act1_testing

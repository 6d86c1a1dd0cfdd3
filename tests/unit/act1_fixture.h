#pragma once

// The manor's scenes in the whole game, as the act-1 tests drive them: the
// banners by name, the objects' alpha and visibility, fields as a loaded
// save line holds them, and the clock.

#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/game_state.h"
#include "core/patterns/banner.h"
#include "tests/unit/patterns_fixture.h"

namespace patterns_testing {

struct Act1Scenes : PatternsTest {
  // The scenes' own sounds that the shared test set lacks.
  void sounds(std::initializer_list<const char*> files) {
    for (const char* wav : files) game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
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
    eng::Node* node = find(name);
    if (!node) ADD_FAILURE() << "no object " << name << " in " << shown();
    return node ? node->alpha : -1;
  }
  bool visible(const std::string& name) {
    eng::Node* node = find(name);
    if (!node) ADD_FAILURE() << "no object " << name << " in " << shown();
    return node && node->visible;
  }
  // A field as a save line holds it after a load: as text.
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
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

}  // namespace patterns_testing

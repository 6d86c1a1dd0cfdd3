#pragma once

// Small test screens built from the screen patterns, run in the whole game
// on the headless backend: each test registers the screens it needs, enters
// one and drives it by touches and time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/patterns/patterns.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "tests/unit/game_fixture.h"

namespace patterns_testing {

using game_testing::GameApp;
using patterns::Scene;

// The sounds the test screens load.
inline constexpr const char* kTestSounds[] = {
    "Audio/beep.wav",     "Audio/wrong.wav", "Audio/foto.wav",   "Audio/papel.wav",
    "Audio/ccerrada.wav", "Audio/tocar.wav", "Audio/puerta.wav", "Audio/loop.wav",
};

struct PatternsTest : ::testing::Test {
  GameApp g;
  std::string extraAssets = game_testing::makeTempDir();

  void SetUp() override {
    for (const char* wav : kTestSounds) game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    g.launch();
    g.engine().assets().addRoot(extraAssets);
    g.audio().clearCalls();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(extraAssets, ec);
  }

  // A screen whose build runs `body` on a scene entered under `name`.
  void screen(const std::string& name, std::function<void(Scene*)> body) {
    patterns::addScreen(g.engine(), name, patterns::Form::Scene, [body](Scene& s) { body(&s); });
  }
  // A plain screen to leave to.
  void elsewhere(const std::string& name) {
    game::addScreen(g.engine(), name, game::Records::Nothing, [] { return eng::Group::create(); });
  }
  void enter(const std::string& name) {
    g.engine().scenes().change(name, eng::Transition::None);
    g.app().wait(20);
  }

  Scene* scene() { return dynamic_cast<Scene*>(g.engine().scenes().currentGroup()); }
  std::string shown() { return g.engine().scenes().currentName(); }

  // The first object of the current screen with that name, or null.
  eng::Node* find(const std::string& name) {
    eng::Node* found = nullptr;
    if (auto* root = g.engine().scenes().currentGroup())
      eng::forEachNode(*root, [&](const eng::Node& n) {
        if (!found && n.name == name) found = const_cast<eng::Node*>(&n);
      });
    return found;
  }

  void tap(double x, double y) {
    g.app().tap(x, y);
    g.app().wait(20);
  }
  // Taps the centre of the topmost shown object with that name ("cabin-door").
  void tap(const std::string& name) {
    EXPECT_TRUE(g.app().tap(name)) << "no object named " << name << " is shown on " << shown();
    g.app().wait(20);
  }
  void wait(double ms) { g.app().wait(ms); }

  // How many times a file was started since the last clearCalls.
  int plays(const std::string& file) {
    const auto& calls = g.audio().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind("play ", 0) == 0 && c.find(" " + file + " ") != std::string::npos;
    }));
  }

  void hold(const char* stem) { game::set(game::heldField(stem), 1); }
  // Selects a held item as the player would: the tray opened, its icon touched.
  void select(const char* stem) {
    hold(stem);
    g.inv().abrirmanual();
    wait(250);
    int slot = game::items()[game::itemIndex(stem)].slot;
    tap(112.5 + 55 * (slot - 1), 289);
    ASSERT_TRUE(g.inv().selected(stem));
  }
};

}  // namespace patterns_testing

#pragma once

// The whole game on the headless backend, for tests of start-up, the save
// file, the reset and the overlay: a documents folder and an asset folder of
// its own (tiny WAVs for the sounds, empty files for the tracks), and a test
// scene that records itself and counts the touches that reach it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/startup.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/recording_audio.h"

namespace game_testing {

namespace fs = std::filesystem;

inline std::string makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "manor-game-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

// A mono 8 kHz 16-bit WAV of `ms` milliseconds.
inline void writeWav(const fs::path& path, int ms = 100) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v));
    out.put(static_cast<char>(v >> 8));
  };
  std::uint32_t data = 16 * ms;
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  for (std::uint32_t i = 0; i < data; ++i) out.put(0);
}

inline void writeAssets(const fs::path& root) {
  for (const char* wav : {"Audio/SBoton.wav", "Audio/item.wav", "Audio/SInventario.wav"}) writeWav(root / wav);
  for (const char* track : {"intro", "musica", "mansion", "jardines", "complejo", "laboratorio"}) {
    fs::create_directories(root / "Audio");
    std::ofstream(root / "Audio" / (std::string(track) + ".mp3")) << "mp3";
  }
}

inline constexpr const char* kTestScene = "ETESTSCENE";

// Touches that reached the test scene's full-canvas hotspot.
inline int& sceneTouches() {
  static int n = 0;
  return n;
}

// A scene as every game scene behaves on entry: it records itself and shows the overlay.
inline void registerTestScene(eng::Engine& engine) {
  game::addScreen(engine, kTestScene, game::Records::Itself, [] {
    game::setText("escena", kTestScene);
    game::inventario().mostrari();
    auto group = eng::Group::create();
    auto* everywhere = group->addHotspot(-100, -100, 700, 600);
    everywhere->onTap([] { ++sceneTouches(); });
    return group;
  });
}

struct GameOptions {
  std::string deviceLanguage = "en";
  std::string platform = "Linux";
  bool noDocumentsFolder = false;  // a device that gives no folder for saves
};

class GameApp {
 public:
  explicit GameApp(GameOptions options = {}) : saveDir_(makeTempDir()), assetDir_(makeTempDir()) {
    writeAssets(assetDir_);
    options_ = options;
  }
  ~GameApp() {
    app_.reset();
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
    fs::remove_all(assetDir_, ec);
  }

  // Starts the app (again, if it ran: as a kill and a new launch would).
  void launch() {
    app_.reset();
    eng::HeadlessOptions o;
    o.saveDir = saveDir_;
    o.deviceLanguage = options_.deviceLanguage;
    o.platform = options_.platform;
    o.noDocumentsFolder = options_.noDocumentsFolder;
    o.assetRoots = {assetDir_};
    app_ = std::make_unique<eng::HeadlessApp>(o, [](eng::Engine& e) {
      registerTestScene(e);
      manorStart(e);
    });
  }

  // Shows the test scene as a game scene would be entered.
  void enterScene() {
    engine().scenes().change(kTestScene, eng::Transition::None);
    app_->wait(50);
  }

  eng::HeadlessApp& app() { return *app_; }
  eng::Engine& engine() { return app_->engine(); }
  eng::RecordingAudio& audio() { return app_->audio(); }
  game::Inventario& inv() { return game::inventario(); }
  const std::string& saveDir() const { return saveDir_; }
  std::string savePath() const { return saveDir_ + "/datosb.txt"; }

  void writeSave(const std::string& line) { std::ofstream(savePath(), std::ios::binary) << line; }
  std::string readSave() const {
    std::ifstream in(savePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool consoleHas(const std::string& line) const {
    for (const auto& l : app_->engine().consoleLines())
      if (l == line) return true;
    return false;
  }

  GameOptions options_;

 private:
  std::string saveDir_;
  std::string assetDir_;
  std::unique_ptr<eng::HeadlessApp> app_;
};

}  // namespace game_testing

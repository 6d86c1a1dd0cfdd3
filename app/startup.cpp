#include "app/startup.h"

#include <optional>
#include <string>
#include <vector>

#include "app/screens.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/inventory/items.h"
#include "core/save_file.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/field_probe.h"

namespace {

// The script player reads the game state by name: every saved field, the
// run-only values set so far and the inventory's selection flags.
void offerFieldsToTools() {
  eng::setFieldReader([](const std::string& name) -> std::optional<std::string> {
    if (game::state().has(name)) return game::state().text(name);
    if (name.size() > 2 && name.ends_with("es") && game::hasInventario()) {
      std::string_view stem(name.data(), name.size() - 2);
      if (game::itemIndex(stem) >= 0 || stem == "traje")
        return std::string(game::inventario().selected(stem) ? "1" : "0");
    }
    return std::nullopt;
  });
  eng::setFieldLister([] {
    std::vector<std::string> names = game::state().fieldNames();
    for (const auto& item : game::items()) names.push_back(std::string(item.stem) + "es");
    return names;
  });
}

void onAppEvent(eng::AppEvent event) {
  // Suspend and exit write the save line; resume leaves everything as it is.
  if (event == eng::AppEvent::Suspend || event == eng::AppEvent::Exit) game::guardarestado();
}

}  // namespace

void manorStart(eng::Engine& engine) {
  using namespace game;
  auto& audio = engine.audio();
  const auto& stage = engine.stageLifetime();

  // 1. The device's status bar.
  engine.services().hideStatusBar();

  // 2. The particle package's handle is the engine's own (`Particles()`).

  // 3. The scene manager with every screen, and the text font.
  app::registerScreens(engine);
  registerGameFonts();
  fuente = kTextFace;

  // 4. The shared sounds, loaded whole.
  SBoton = audio.loadSound("Audio/SBoton.wav", stage);
  sitem = audio.loadSound("Audio/item.wav", stage);

  // 5. The holder of every screen, then the black bands left and right of the canvas.
  eng::Group* holder = engine.content().addGroup();
  holder->name = "holder";
  eng::Rect* leftBand = engine.content().addRect(60, 320, eng::Color{0, 0, 0, 1});
  leftBand->placeAt(-60, 0);
  leftBand->name = "left-band";
  eng::Rect* rightBand = engine.content().addRect(60, 320, eng::Color{0, 0, 0, 1});
  rightBand->placeAt(480, 0);
  rightBand->name = "right-band";

  // 6. `explode` is a plain function (core/explode.h).

  // 7. The game state: the save line, or a new game.
  state().onUnknownField = [](const std::string& name) {
    if (eng::hasEngine()) eng::engine().log(std::string(game::kUnknownFieldLine) + name);
  };
  cargarestado();
  offerFieldsToTools();

  // 8. Suspend and exit save the game.
  engine.onAppEvent(onAppEvent);

  // 9. The saved track on channel 20, streamed: decoding a whole track would
  // hold up the first frame. The volumes are set before it plays, so a saved
  // music volume of 0 starts silent.
  MusicaFondo = audio.loadStream(text("pista"), stage);
  audio.setVolume(kStartupMusicChannel, num("vmusica"));
  audio.setMasterVolume(num("vsonido"));
  audio.play(MusicaFondo, {.channel = kStartupMusicChannel, .loops = eng::kLoopForever});

  // 10. The inventory overlay, built once and hidden.
  Minventario(engine).esconderi();

  // 11. The screens go into the holder, and the title comes up.
  holder->insert(engine.scenes().view());
  engine.scenes().change("E00TITULO", eng::Transition::CrossFade);
}

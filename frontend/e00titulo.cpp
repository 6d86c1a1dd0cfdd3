#include "frontend/e00titulo.h"

#include <memory>

#include "core/patterns/scene.h"
#include "core/screens.h"
#include "core/shared.h"
#include "engine/engine.h"

namespace frontend {

namespace {

constexpr double kFadeOutMs = 1500;
constexpr double kFadeInMs = 1000;

std::shared_ptr<eng::Group> build() {
  auto screen = std::make_shared<patterns::Scene>(kTitleScreen);
  patterns::Scene* s = screen.get();

  auto* title = s->picture("title", "Graficos/E00TITULO.jpg", {0, 0, 480, 320});
  // The captions take no touch of their own, so a touch on them reaches the title.
  patterns::Scene::onTap(title, [s] {
    if (!s->live()) return;
    game::playClick();
    s->go("E00MENU", eng::Transition::CrossFade, patterns::Tray::AsItWas);
  });

  std::string caption =
      patterns::pictureInLanguage("Graficos/e00empezare.png", "Graficos/e00empezari.png");
  auto* pulsing = s->picture("caption", caption, {98, 213, 296, 18});
  // A faint copy over the pulsing one, so the caption never vanishes.
  auto* faint = s->picture("caption faint", caption, {98, 213, 296, 18});
  faint->alpha = 0.3;

  // Tested on every frame: at either end of the swing the next tween starts;
  // while one runs (its first frame included, when it still reads its end
  // value) nothing is started.
  bool& running = s->keep(false);
  eng::engine().everyFrame([pulsing, &running](double) {
    if (running) return;
    auto done = [&running] { running = false; };
    if (pulsing->alpha == 1) {
      running = true;
      eng::tween(pulsing, {.alpha = 0}, {.time = kFadeOutMs, .onComplete = done});
    } else if (pulsing->alpha == 0) {
      running = true;
      eng::tween(pulsing, {.alpha = 1}, {.time = kFadeInMs, .onComplete = done});
    }
  });
  return screen;
}

}  // namespace

void registerE00TITULO(eng::Engine& engine) {
  game::addScreen(engine, kTitleScreen, game::Records::Nothing, build);
}

}  // namespace frontend

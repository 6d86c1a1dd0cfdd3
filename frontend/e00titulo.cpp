// The title: the title picture with a caption that pulses between faint and
// full strength; a touch anywhere goes on to the main menu.

#include "frontend/frontend.h"

namespace frontend {

using namespace patterns;

namespace {

constexpr double kFadeOutMs = 1500;
constexpr double kFadeInMs = 1000;

}  // namespace

void E00TITULO(Scene& s) {
  auto* title = s.picture("title", "Graficos/E00TITULO.jpg", {0, 0, 480, 320});
  // The captions take no touch of their own, so a touch on them reaches the title.
  Scene::onTap(title, [&s] {
    if (!s.live()) return;
    Scene::click();
    s.go("E00MENU", Transition::CrossFade, Tray::AsItWas);
  });

  std::string caption = pictureInLanguage("Graficos/e00empezare.png", "Graficos/e00empezari.png");
  auto* pulsing = s.picture("caption", caption, {98, 213, 296, 18});
  // A faint copy over the pulsing one, so the caption never vanishes.
  auto* faint = s.picture("caption-faint", caption, {98, 213, 296, 18});
  faint->alpha = 0.3;

  // Tested on every frame: at either end of the swing the next tween starts;
  // while one runs (its first frame included, when it still reads its end
  // value) nothing is started.
  bool& running = s.keep(false);
  s.everyFrame([pulsing, &running](double) {
    if (running) return;
    auto done = [&running] { running = false; };
    if (pulsing->alpha == 1) {
      running = true;
      Scene::tween(pulsing, {.alpha = 0}, {.time = kFadeOutMs, .onComplete = done});
    } else if (pulsing->alpha == 0) {
      running = true;
      Scene::tween(pulsing, {.alpha = 1}, {.time = kFadeInMs, .onComplete = done});
    }
  });
}

}  // namespace frontend

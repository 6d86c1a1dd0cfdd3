// The service elevator behind the machine hall's exit door: one touch on
// the cage rides it up into the manor's entrance hall, where the lift then
// stands. The tray and the music reach the hall as they were.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr double kRideMs = 3500;
constexpr double kCageTopY = -300;

}  // namespace

void E70ELEVADOR(Scene& s) {
  Sound lift = s.sound("Audio/sportonc.wav");
  s.background();
  auto* cage = s.picture("cage", "Graficos/e70elevador.png", {143.5, 0, 194, 304});
  bool& riding = s.keep(false);
  Scene::onTap(cage, [&s, cage, lift, &riding] {
    if (riding || !s.live()) return;
    riding = true;
    s.play(lift);
    Scene::tween(cage, {.y = kCageTopY}, {.time = kRideMs, .onComplete = [&s] {
                   // A player who left before the cage arrived has left the
                   // ride too: nothing is set and no change follows.
                   if (!s.live()) return;
                   game::set("elevadora", 1);
                   game::set("animare", 1);
                   s.go("E07VESTIBULO", Transition::CrossFade, Tray::AsItWas);
                 }});
  });
  s.backArrow("E69MAQUINAS", {.tray = Tray::AsItWas});
}

}  // namespace act3

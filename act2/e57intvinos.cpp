// The wine cellar: a wall lamp without a bulb, a wall of barrels and the
// way to the back of the cellar. The purple bulb lights the lamp, and from
// then on the barrel wall is seen under the purple light.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E57INTVINOS(Scene& s) {
  s.background();
  const bool lit = game::flag("lencendida");
  auto* litCellar = s.picture("lit-cellar", "Graficos/e57encendido.jpg", {0, 0, 480, 320},
                              lit ? Look::Shown : Look::Transparent);
  Banner& noBulb = s.banner(
      {.name = "no-bulb",
       .kind = BannerKind::Remark,
       .lines = {{"Que lugar tan raro para colocar una lampara", "What a weird place to put a lamp, besides"},
                 {"ademas no funciona, le falta un bombillo", "it does not work, it has no bulb"}},
       .holdMs = 5000,
       .guard = Guard::Band});
  Sound switchOn = s.sound("Audio/luz.wav");
  if (!lit) {
    auto* lamp = s.hotspot("lamp", {30, 43, 127, 150});
    s.use({.spot = lamp,
           .item = "bombillom",
           .done = "lencendida",
           .sound = switchOn,
           .effect =
               [&s, litCellar] {
                 Scene::tween(litCellar, {.alpha = 1}, {.time = 2000, .onComplete = [&s] { s.play(game::sitem); }});
               },
           .refusal = &noBulb});
  }
  // Where the barrels lead is read at the touch: right after the lamp is
  // lit they already show under the purple light.
  s.hotspot("barrels", {270, 89, 109, 160}, [&s] { s.leave(game::flag("lencendida") ? "E58PVINOSB" : "E58PVINOSA"); });
  s.exit("back-of-cellar", {173, 74, 63, 98}, "E59FVINOS");
  s.backArrow("E56EVINOS");
}

}  // namespace act2

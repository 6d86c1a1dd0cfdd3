// The changing rooms: a protective suit on its hook, which the player puts
// on at once (it never goes into the tray), the coded keycard for the
// manor's card reader, and a worker's note.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

void E71VESTIDORES(Scene& s) {
  Sound suitOn = s.sound("Audio/straje.wav");
  s.background();
  auto* suit = s.picture("suit", "Graficos/e71traje.png", {329.5, 0, 102, 162}, hiddenWhen("trajepuesto"));
  auto* card = s.picture("keycard", "Graficos/e71card.png", {368, 226, 73, 55}, hiddenWhen("cardtomada"));
  Banner& wearing = s.banner(
      {.name = "suit-on",
       .lines = {{"Ahora llevo puesto un traje protector industrial", "I'm wearing an industrial protective suit now"}},
       .holdMs = 3000,
       .guard = Guard::None});
  Banner& found = s.banner(
      {.name = "keycard-found",
       .lines = {{"He encontrado una tarjeta de acceso codificada", "I have found a coded keycard"}},
       .guard = Guard::None});

  // Worn at once: only the story field records it.
  Scene::onTap(suit, [&s, suit, suitOn, &wearing] {
    if (game::flag("trajepuesto")) return;
    game::set("trajepuesto", 1);
    s.play(suitOn);
    wearing.show();
    Scene::tween(suit, {.alpha = 0}, {.time = 100});
  });
  s.pickUp({.item = "card", .taken = "cardtomada", .picture = card, .banner = &found});
  s.document("workers-note", {370, 173, 98, 56}, "epoperario");
  s.backArrow("E69MAQUINAS");
}

}  // namespace act3

// The main bedroom: the king's statuette on its shelf, a letter on the
// table, and the door to the bathroom.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E28HABITACIONP(Scene& s) {
  s.background();
  auto* statuette = s.picture("statuette", "Graficos/e28caballero.png", {106, 88, 38, 72});
  Banner& found = s.banner(
      {.name = "statuette-found",
       .lines = {{"He encontrado la estatuilla de un rey medieval", "I have found a medieval king's small statue"},
                 {"parece estar vistiendo un atuendo de batalla", "it appears to be wearing a battle outfit"}},
       .size = 19,
       .holdMs = 5000});
  s.pickUp({.item = "caballero", .taken = "caballerotomado", .picture = statuette, .banner = &found});
  s.document("letter", {85, 206, 116, 50}, "EP08CARTA");
  s.exit("bathroom-door", {364, 8, 116, 232}, "E29BANO");
  s.backArrow("E24HABITACIONES", {.transition = Transition::SlideFromLeft});
}

}  // namespace act1

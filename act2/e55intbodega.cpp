// Inside the storehouse: the shovel that digs up the fountain's gold, the
// purple bulb for the cellar's lamp, the procedure sheet and the gardener's
// diary.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E55INTBODEGA(Scene& s) {
  s.background();
  auto* bulb = s.picture("purple-bulb", "Graficos/e55bombillo.png", {255.5, 170.5, 48, 38},
                         hiddenWhen("bombillotomado"));
  auto* shovel = s.picture("shovel", "Graficos/e55pala.png", {123, 38, 79, 221}, hiddenWhen("palatomada"));
  // Each banner has its own band; in this act showing one clears the other at once.
  Banner& shovelFound = s.banner(
      {.name = "shovel-found", .lines = {{"Esta pala podria resultar util", "This shovel could be useful"}}});
  Banner& bulbFound = s.banner(
      {.name = "bulb-found",
       .lines = {{"Un bombillo violeta, puede que me sirva", "A purple light bulb, I could use it"}}});
  s.pickUp({.item = "bombillom", .taken = "bombillotomado", .picture = bulb, .banner = &bulbFound});
  s.pickUp({.item = "pala", .taken = "palatomada", .picture = shovel, .banner = &shovelFound});
  s.exit("diary", {290, 203, 111, 48}, "E55DIARIOB");
  s.document("sheet", {207, 203, 83, 32}, "EP14PROCEDIMIENTO");
  s.backArrow("E53BODEGA");
}

}  // namespace act2

// The main bedroom's bathroom: the spare bulb on the washbasin's counter,
// for the roof room's projector.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E29BANO(Scene& s) {
  s.background();  // "E29BANO.jpg", without the usual "BG"
  auto* bulb = s.picture("bulb", "Graficos/e29bombillo.png", {346, 156.5, 44, 30});
  Banner& found = s.banner(
      {.name = "bulb-found",
       .lines = {{"Este bombillo de reemplazo podria ser util", "This replacement bulb could be useful"}},
       .holdMs = 3000});
  s.pickUp({.item = "bombillo", .taken = "bombillot", .picture = bulb, .banner = &found});
  s.backArrow("E28HABITACIONP");
}

}  // namespace act1

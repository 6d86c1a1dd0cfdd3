// The back of the wine cellar: a corkscrew on a barrel (it uncorks the
// kitchen's message bottle), the cook's note, and the wine shelf, whose
// close-up holds the way down to the complex once the shelf has slid away.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E59FVINOS(Scene& s) {
  s.background();
  auto* corkscrew = s.picture("corkscrew", "Graficos/e59scorchos.png", {301, 191.5, 61, 24},
                              hiddenWhen("scorchostomado"));
  s.picture("shelf-open", "Graficos/e59panel.png", {210.5, 147, 122, 115}, shownWhen("panelva", Look::Hidden));
  Banner& found = s.banner(
      {.name = "corkscrew-found",
       .lines = {{"Habia un sacacorchos sobre este barril", "You take a corkscrew from the barrel"}}});
  s.pickUp({.item = "scorchos", .taken = "scorchostomado", .picture = corkscrew, .banner = &found});
  s.exit("shelf", {181, 64, 107, 213}, "E60BOTVINO");
  s.exit("shelf-top", {288, 64, 64, 114}, "E60BOTVINO");
  s.document("note", {377, 178, 102, 57}, "epcocinera2");
  s.backArrow("E57INTVINOS");
}

}  // namespace act2

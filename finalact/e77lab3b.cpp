// The laboratory's second room, behind the second keypad door: the door on
// to the third keypad door, the third page of the confession, and the way
// back to the first room without the keypad.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

void E77LAB3B(Scene& s) {
  s.background();
  s.exit("laboratory-door", {183, 121, 171, 113}, "E78LAB4A", {.tray = Tray::AsItWas});
  s.document("confession-paper", {173, 248, 107, 57}, "EPCONFESION3");
  s.backArrow("E76LAB2B");
}

}  // namespace finalact

// The laboratory's first room, behind the first keypad door: the door on
// to the second keypad door, the second page of the confession on the
// floor, and the way back to the hall without the keypad.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

void E76LAB2B(Scene& s) {
  s.background();
  s.exit("laboratory-door", {149, 0, 245, 229}, "E77LAB3A", {.tray = Tray::AsItWas});
  s.document("confession-paper", {188, 229, 156, 91}, "EPCONFESION2");
  s.backArrow("E75LAB1");
}

}  // namespace finalact

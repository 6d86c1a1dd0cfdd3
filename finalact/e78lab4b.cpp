// The laboratory's third room, behind the third keypad door: the door into
// the machine room (the tray closes first), the fourth page of the
// confession, and the way back to the second room without the keypad.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

void E78LAB4B(Scene& s) {
  s.background();
  s.exit("machine-room-door", {220, 99, 164, 128}, "E79MAQUINA");
  s.document("confession-paper", {304, 238, 104, 70}, "EPCONFESION4");
  s.backArrow("E77LAB3B");
}

}  // namespace finalact

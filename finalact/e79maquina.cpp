// The machine room: the machine's control panel, which opens the final
// choice, and the last page of the confession on the floor before it.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

void E79MAQUINA(Scene& s) {
  s.background();
  s.exit("control-panel", {165, 71, 125, 133}, "E80BOTONES");
  s.document("confession-paper", {180, 215, 110, 84}, "EPCONFESION5");
  s.backArrow("E78LAB4B");
}

}  // namespace finalact

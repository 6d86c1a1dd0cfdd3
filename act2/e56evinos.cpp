// The wine cellar's entrance: its door opens at a first touch and the
// doorway leads in at a second. The open door is not kept: every entry
// finds it closed.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E56EVINOS(Scene& s) {
  s.background();
  auto* closed = s.picture("door", "Graficos/e56puerta.png", {137.5, 58.5, 155, 217});
  Sound doorSound = s.sound("Audio/spuerta.wav");
  s.backArrow("E38JARDINES");
  // The doorway is added by the touch that opens the door, above the arrow.
  s.door({.name = "door",
          .area = {127, 40, 189, 216},
          .sound = doorSound,
          .first = closed,
          .closes = closed,
          .fadeMs = 300,
          .fadeDelayMs = 200,
          .target = "E57INTVINOS"});
}

}  // namespace act2

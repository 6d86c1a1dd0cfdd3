#pragma once

// The final act, the laboratory under the complex: its screen list, and
// everything a scene file of the act needs. A scene file of the act
// includes this header only.

#include "core/patterns/patterns.h"

// E75LAB1 comes first: the final act's card leads to it.
#define FINALACT_SCREENS(X) \
  X(E75LAB1, Scene, "the laboratory hall under the manor: a door on, a paper, the elevator back up") \
  X(E76LAB2A, Scene, "the laboratory's first keypad door") \
  X(E76LAB2B, Scene, "the laboratory's first room: a door on, a paper") \
  X(E77LAB3A, Scene, "the laboratory's second keypad door") \
  X(E77LAB3B, Scene, "the laboratory's second room: a door on, a paper") \
  X(E78LAB4A, Scene, "the laboratory's third keypad door") \
  X(E78LAB4B, Scene, "the laboratory's third room: the machine room's door, a paper")

namespace eng {
class Engine;
}

namespace finalact {

MANOR_DECLARE_SCREENS(FINALACT_SCREENS)

// Registers every screen of the list with the scene manager.
void registerFinalAct(eng::Engine& engine);

}  // namespace finalact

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
  X(E78LAB4B, Scene, "the laboratory's third room: the machine room's door, a paper") \
  X(E79MAQUINA, Scene, "the machine room: the control panel and the last confession page") \
  X(E80BOTONES, Scene, "the final choice: two great buttons, each to its own ending") \
  X(E81EPILOGOA1, RecordedPage, "ending A, first page: the story's theme again") \
  X(E81EPILOGOA2, RecordedPage, "ending A, second page") \
  X(E81EPILOGOA3, RecordedPage, "ending A, last page: the restart into a new game") \
  X(E81EPILOGOB1, RecordedPage, "ending B, first page: the story's theme again") \
  X(E81EPILOGOB2, RecordedPage, "ending B, second page") \
  X(E81EPILOGOB3, RecordedPage, "ending B, last page: the restart into a new game")

namespace eng {
class Engine;
}

namespace finalact {

MANOR_DECLARE_SCREENS(FINALACT_SCREENS)

// Registers every screen of the list with the scene manager.
void registerFinalAct(eng::Engine& engine);

}  // namespace finalact

#pragma once

// The final act, the laboratory under the complex: its screen list, and
// everything a scene file of the act needs. A scene file of the act
// includes this header only.

#include "core/patterns/patterns.h"

// E75LAB1 comes first: the final act's card leads to it.
#define FINALACT_SCREENS(X)

namespace eng {
class Engine;
}

namespace finalact {

MANOR_DECLARE_SCREENS(FINALACT_SCREENS)

// Registers every screen of the list with the scene manager.
void registerFinalAct(eng::Engine& engine);

}  // namespace finalact

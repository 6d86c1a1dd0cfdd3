/*
 * Registers the act's screens straight from FINALACT_SCREENS, so new rows need no edit here.
 */
#include "finalact/finalact.h"

namespace finalact {

void registerFinalAct(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, FINALACT_SCREENS) }

}  // namespace finalact

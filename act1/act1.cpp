/*
 * Expands the act's screen list into registrations with the engine.
 */
#include "act1/act1.h"

namespace act1 {

void registerAct1(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, ACT1_SCREENS) }

}  // namespace act1

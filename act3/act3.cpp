/*
 * Registers the act's screens by expanding the list in its header.
 */
#include "act3/act3.h"

namespace act3 {

void registerAct3(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, ACT3_SCREENS) }

}  // namespace act3

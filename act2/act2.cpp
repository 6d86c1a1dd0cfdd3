/*
 * Registers the act's screens from the same list that declares them.
 */
#include "act2/act2.h"

namespace act2 {

void registerAct2(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, ACT2_SCREENS) }

}  // namespace act2

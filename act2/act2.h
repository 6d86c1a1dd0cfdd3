#pragma once

// Act 2, the gardens and the wine cellar: its screen list, and everything a
// scene file of the act needs (the screen patterns, the lions' water, the
// safe's dials, the virtues' statues). A scene file of the act includes this
// header only.

#include "act2/safe_dials.h"
#include "act2/virtues.h"
#include "act2/water.h"
#include "core/patterns/patterns.h"

// E38JARDINES comes first: the act-2 card leads to it.
#define ACT2_SCREENS(X)                                                                          \
  X(E38JARDINES, Scene, "the gardens behind the kitchen: birds, fountain, storehouse, cellar")     \
  X(E37PAJAROS, Scene, "the birds' corner, a heart-shaped ruby on the ground")                    \
  X(E39FUENTE, Scene, "the fountain with its three stone lions, the ground before it")            \
  X(E40LEONES, Scene, "the three lions close up, an empty slot above each")                       \
  X(E43CAJAFB, Scene, "the safe under the fountain: three dials and a handle")                    \
  X(E42BELLEZA, Scene, "the statue garden: three virtues and an engraving")                       \
  X(E41GRABADO, Scene, "the engraving in the statue garden")                                      \
  X(E44SVALOR, Scene, "the statue of bravery")                                                    \
  X(E45EVALOR, Scene, "the inscription at the foot of the bravery statue")                        \
  X(E46BVALOR, Scene, "the base of the bravery statue")                                           \
  X(E47SGRANDEZA, Scene, "the statue of greatness")                                               \
  X(E49EGRANDEZA, Scene, "the inscription under the greatness statue")                            \
  X(E48BGRANDEZA, Scene, "the base of the greatness statue")                                      \
  X(E50SCORAJE, Scene, "the statue of courage")                                                   \
  X(E51ECORAJE, Scene, "the inscription at the foot of the courage statue")                       \
  X(E52BCORAJE, Scene, "the base of the courage statue")

namespace eng {
class Engine;
}

namespace act2 {

MANOR_DECLARE_SCREENS(ACT2_SCREENS)

// Registers every screen of the list with the scene manager.
void registerAct2(eng::Engine& engine);

}  // namespace act2

#pragma once

// Act 3, the secret complex under the estate: its screen list, and
// everything a scene file of the act needs. A scene file of the act
// includes this header only.

#include "core/patterns/patterns.h"

// E61PORTONC comes first: the act-3 card leads to it.
#define ACT3_SCREENS(X) \
  X(E61PORTONC, Scene, "the complex's security door, two sliding steel leaves") \
  X(E62PANELPC, Scene, "the security door's switch panel: four levers, two knobs, a big lever") \
  X(E63COMPLEJOS, Scene, "the complex's entrance hall: the janitor's door, the workshop, the steam corridor") \
  X(E64CTORNO, Scene, "the workshop: a crowbar, the engineer's note, machinery, the lathe beyond") \
  X(E65TORNO, Scene, "the lathe, with the maintenance key on the wall") \
  X(E66TUBERIAS, Scene, "the pipe corridor, blocked by a jet of steam from a broken valve") \
  X(E67CONSERJE, Scene, "the janitor's room: an orange key, the electrical room's door, a safe, a diary") \
  X(E67DIARIOC, Scene, "the janitor's diary, open on six dated entries") \
  X(E68CIRCUITOS, Scene, "the electrical board: cover plates over circuit tiles, six lamps") \
  X(E69MAQUINAS, Scene, "the machine hall: a plank across a door, a forklift before another, the boiler room") \
  X(E70ELEVADOR, Scene, "the service elevator's cage, up to the manor's entrance hall") \
  X(E71VESTIDORES, Scene, "the changing rooms: a protective suit, a keycard, a worker's note") \
  X(E72CALDERA, Scene, "the boiler room: the fire in the boiler, a box inside it, the pressure gauge") \
  X(E73CNARANJA, Scene, "the orange box from the boiler, the coded key inside") \
  X(E74PRESION, Scene, "the pressure gauge and its three valves")

namespace eng {
class Engine;
}

namespace act3 {

MANOR_DECLARE_SCREENS(ACT3_SCREENS)

// Registers every screen of the list with the scene manager.
void registerAct3(eng::Engine& engine);

}  // namespace act3

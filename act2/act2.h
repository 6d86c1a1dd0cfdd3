#pragma once

// Act 2, the gardens and the wine cellar: its screen list, and everything a
// scene file of the act needs (the screen patterns, the lions' water, the
// safe's dials, the virtues' statues, the padlock's strips and the barrel
// lids). A scene file of the act includes this header only.

#include "act2/barrel_lids.h"
#include "act2/padlock.h"
#include "act2/safe_dials.h"
#include "act2/virtues.h"
#include "act2/water.h"
#include "core/patterns/patterns.h"

// E38JARDINES comes first: the act-2 card leads to it.
#define ACT2_SCREENS(X) \
  X(E38JARDINES, Scene, "the gardens behind the kitchen: birds, fountain, storehouse, cellar") \
  X(E37PAJAROS, Scene, "the birds' corner, a heart-shaped ruby on the ground") \
  X(E39FUENTE, Scene, "the fountain with its three stone lions, the ground before it") \
  X(E40LEONES, Scene, "the three lions close up, an empty slot above each") \
  X(E43CAJAFB, Scene, "the safe under the fountain: three dials and a handle") \
  X(E42BELLEZA, Scene, "the statue garden: three virtues and an engraving") \
  X(E41GRABADO, Scene, "the engraving in the statue garden") \
  X(E44SVALOR, Scene, "the statue of bravery") \
  X(E45EVALOR, Scene, "the inscription at the foot of the bravery statue") \
  X(E46BVALOR, Scene, "the base of the bravery statue") \
  X(E47SGRANDEZA, Scene, "the statue of greatness") \
  X(E49EGRANDEZA, Scene, "the inscription under the greatness statue") \
  X(E48BGRANDEZA, Scene, "the base of the greatness statue") \
  X(E50SCORAJE, Scene, "the statue of courage") \
  X(E51ECORAJE, Scene, "the inscription at the foot of the courage statue") \
  X(E52BCORAJE, Scene, "the base of the courage statue") \
  X(E53BODEGA, Scene, "the storehouse, its padlocked door and a battery above the window") \
  X(E54CANDADO, Scene, "the storehouse padlock: three sliding symbol strips") \
  X(E55INTBODEGA, Scene, "inside the storehouse: a shovel, a purple bulb, a sheet and a diary") \
  X(E55DIARIOB, Scene, "the gardener's diary, open on six dated entries") \
  X(E56EVINOS, Scene, "the wine cellar's entrance door") \
  X(E57INTVINOS, Scene, "the wine cellar: a lamp without a bulb, a wall of barrels") \
  X(E58PVINOSA, Scene, "the barrel wall in ordinary light: six lids around a central barrel") \
  X(E58PVINOSB, Scene, "the barrel wall under the purple light, the lids' marks showing") \
  X(E59FVINOS, Scene, "the back of the cellar: a corkscrew on a barrel, a note, the wine shelf") \
  X(E60BOTVINO, Scene, "the wine shelf with one bottle missing, the passage behind it")

namespace eng {
class Engine;
}

namespace act2 {

MANOR_DECLARE_SCREENS(ACT2_SCREENS)

// The gardener's diary in the storehouse (E55DIARIOB).
extern const patterns::Diary kStorehouseDiary;

// Registers every screen of the list with the scene manager.
void registerAct2(eng::Engine& engine);

}  // namespace act2

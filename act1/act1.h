#pragma once

// Act 1, the manor: its screen list, and everything a scene file of the act
// needs (the screen patterns, the fog of the grounds, the rules of the
// attic's pose lock and of the roof projector). A scene file of the act
// includes this header only.

#include "act1/clock_hands.h"
#include "act1/flames.h"
#include "act1/fog.h"
#include "act1/passage.h"
#include "act1/portrait_puzzle.h"
#include "act1/pose_lock.h"
#include "act1/projector_run.h"
#include "core/patterns/patterns.h"

// E01PORTONES comes first: the act-1 card leads to it.
#define ACT1_SCREENS(X) \
  X(E01PORTONES, Scene, "the front gate, between two stone lions") \
  X(E00LEON, Scene, "the right-hand stone lion, close up, a small key in its mouth") \
  X(E02CASETA, Scene, "outside the guard's cabin, in drifting fog") \
  X(E03INTCASETA, Scene, "inside the guard's cabin: the locked box and the diary") \
  X(E04DIARIO, Scene, "the guard's diary, open on six dated entries") \
  X(E05MANSION, Scene, "the drive through the fog toward the house") \
  X(E06PUERTA, Scene, "the manor's front door") \
  X(E07VESTIBULO, Scene, "the entrance hall: the emblem frame, the stairs, the elevator") \
  X(E08EMBLEMAS, Scene, "the emblem frame close up, three slots over an inscription") \
  X(E09PANEL, Scene, "the card reader that calls the elevator") \
  X(E10SALA, Scene, "the drawing room: the desk, the telephone, the bowl, the painting") \
  X(E11ESCRIBA, Scene, "the knights' writing desk close up") \
  X(E12TELEFONO, Scene, "the rotary telephone close up") \
  X(E13TAZON, Scene, "the bowl with the clover key and the butler's note") \
  X(E22COCINA, Scene, "the kitchen with its garden door") \
  X(E23BOTELLA, Scene, "the bottle fixed to the kitchen table, a message inside") \
  X(E24HABITACIONES, Scene, "the upper landing: the steel door, two bedroom doors, stairs up and down") \
  X(E25HABITACIOND, Scene, "the right-hand bedroom with the locked wardrobe") \
  X(E26HABITACIONI, Scene, "the left-hand bedroom: the bed, the team photo, the discs") \
  X(E26PUZZLE, Scene, "the wooden mechanism of three discs, close up") \
  X(E27PORRISTAS, Scene, "the cheerleaders' team photo, close up") \
  X(E28HABITACIONP, Scene, "the main bedroom: the king's statuette and a letter") \
  X(E29BANO, Scene, "the main bedroom's bathroom, a spare bulb by the basin") \
  X(E31ESTUDIO, Scene, "the owner's study behind the steel door") \
  X(E32MAPA, Scene, "the study's wall map on its grid, close up") \
  X(E33COORDENADAS, Scene, "the list of destinations on the study's desk") \
  X(E30AZOTEA, Scene, "the roof room, with an old film projector") \
  X(E34CUARTOS, Scene, "the attic rooms above the study") \
  X(E35OSPREL, Scene, "the attic's painting close up: a figure and a lock of bolts") \
  X(E36MAPA, Scene, "the treasure map found behind the painting") \
  X(E14CHIMENEA, Scene, "the drawing room's fireplace, its portrait plate and bookshelf") \
  X(E15RETRATERAS, Scene, "the five portraits above the fireplace, close up") \
  X(E16LIBRERO, Scene, "the secret passage behind the bookshelf, its two panels") \
  X(E17COMPUTADORA, Scene, "the old computer behind the passage's panels") \
  X(E18COMEDOR, Scene, "the dining room: table, tapestry, figure and clock") \
  X(E19FIGURA, Scene, "the dining room's figure with a heart-shaped hollow") \
  X(E20RELOJ, Scene, "the grandfather clock's face, close up") \
  X(E21CAJAFA, Scene, "the strongbox behind the tapestry, its keypad")

namespace eng {
class Engine;
}

namespace act1 {

MANOR_DECLARE_SCREENS(ACT1_SCREENS)

// The guard's diary (E04DIARIO).
extern const patterns::Diary kGuardDiary;

// Registers every screen of the list with the scene manager.
void registerAct1(eng::Engine& engine);

}  // namespace act1

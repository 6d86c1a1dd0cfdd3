#pragma once

// The notebook: its screen list, and what a notebook page's file needs. A
// notebook page's file includes this header.

#include "core/patterns/patterns.h"

#define NOTEBOOK_SCREENS(X) \
  X(E000INDICE, Page, "the notebook's index: clues, maps and hints") \
  X(EGUIA01, Page, "clue page 1: the guard's diary and the cheerleaders' photo") \
  X(EGUIA02, Page, "clue page 2: the computer's help screen and the solved discs") \
  X(EGUIA03, Page, "clue page 3: the treasure map and the destinations list") \
  X(EGUIA04, Page, "clue page 4: the bottle's message and the projected film") \
  X(EMAPA, Page, "the map index: Map A, Map B and Map C") \
  X(EMAPA01, Page, "Map A, the manor") \
  X(EMAPA02, Page, "Map B, the gardens and the wine cellar") \
  X(EMAPA03, Page, "Map C, the complex and the laboratory") \
  X(EGPISTAS, Page, "the hint index: the three levels") \
  X(EPISTAS01, Page, "hints of level 1, A-1 to A-9") \
  X(EPISTAS02, Page, "hints of level 2, B-1 to B-9") \
  X(EPISTAS03, Page, "hints of level 3, C-1 to C-10")

namespace eng {
class Engine;
}

namespace notebook {

MANOR_DECLARE_SCREENS(NOTEBOOK_SCREENS)

// Registers every page of the list.
void registerNotebook(eng::Engine& engine);

}  // namespace notebook

#pragma once

// The notebook: its screen list, and what a notebook page's file needs. A
// notebook page's file includes this header.

#include "core/patterns/patterns.h"

#define NOTEBOOK_SCREENS(X) \
  X(E000INDICE, Page, "the notebook's index: clues, maps and hints")

namespace eng {
class Engine;
}

namespace notebook {

MANOR_DECLARE_SCREENS(NOTEBOOK_SCREENS)

// Registers every page of the list.
void registerNotebook(eng::Engine& engine);

}  // namespace notebook

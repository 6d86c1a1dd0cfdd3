/*
 * Registers pages straight from the header's list, so additions need no edit here.
 */
#include "notebook/notebook.h"

namespace notebook {

void registerNotebook(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, NOTEBOOK_SCREENS) }

}  // namespace notebook

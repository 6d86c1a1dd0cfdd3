#include "frontend/frontend.h"

#include "frontend/act_cards.h"
#include "frontend/e00menu.h"
#include "frontend/e00opciones.h"
#include "frontend/e00titulo.h"
#include "frontend/eintro.h"
#include "frontend/help_pages.h"
#include "frontend/links.h"

namespace frontend {

void registerFrontend(eng::Engine& engine) {
  // Start-up registers the screens once, so the link settings are read here.
  loadLinks();
  registerE00TITULO(engine);
  registerE00MENU(engine);
  registerE00OPCIONES(engine);
  registerHelpPages(engine);
  registerEINTRO(engine);
  registerActCards(engine);
}

}  // namespace frontend

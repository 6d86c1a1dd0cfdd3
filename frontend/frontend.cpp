#include "frontend/frontend.h"

#include "frontend/links.h"

namespace frontend {

void registerFrontend(eng::Engine& engine) {
  // Start-up registers the screens once, so the link settings are read here.
  loadLinks();
  MANOR_ADD_SCREENS(engine, FRONTEND_SCREENS)
}

}  // namespace frontend

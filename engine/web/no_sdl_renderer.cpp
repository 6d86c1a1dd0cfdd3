// The browser has no SDL renderer: every frame is an ARGB8888 surface in
// memory, which the own painter draws into, so no SDL renderer painter is
// ever asked for.

#include "engine/sdl/painter.h"

namespace eng {

std::unique_ptr<Painter> makeSdlPainter(SDL_Renderer*) { return nullptr; }

}  // namespace eng

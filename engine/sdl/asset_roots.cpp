#include "engine/sdl/asset_roots.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace eng {

std::vector<std::string> defaultAssetRoots() {
  std::vector<std::string> roots;
  if (const char* pack = std::getenv("MANOR_ASSET_PACK"); pack && *pack) roots.emplace_back(pack);
  // SDL finds the executable's folder without being initialised.
  if (char* base = SDL_GetBasePath()) {
    roots.push_back(std::string(base) + "assets");
    SDL_free(base);
  } else {
    roots.emplace_back("assets");
  }
  return roots;
}

}  // namespace eng

// One picture file read into an ARGB8888 surface, for the desktop's decoding
// workers and the browser build's fetched files alike.

#include <SDL_image.h>

#include "engine/sdl/picture_decoder.h"

namespace eng {

namespace {

bool allOpaque(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool all = true;
  for (int y = 0; y < s->h && all; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        all = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return all;
}

}  // namespace

DecodedPicture decodePicture(const std::string& path) {
  DecodedPicture out;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) {
    out.error = IMG_GetError();
    return out;
  }
  out.surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!out.surface) {
    out.error = SDL_GetError();
    return out;
  }
  out.opaque = allOpaque(out.surface);
  return out;
}

}  // namespace eng

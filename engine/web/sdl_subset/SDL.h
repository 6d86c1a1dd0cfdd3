#pragma once

// The few SDL surface and rectangle calls that the own painter, the renderer
// and the font registry use, for the browser build, where SDL itself is not
// available. Surfaces are always 32-bit ARGB8888 in memory; nothing here
// draws or opens a window.

#include <cstdint>

using Uint8 = std::uint8_t;
using Uint16 = std::uint16_t;
using Uint32 = std::uint32_t;
using Uint64 = std::uint64_t;
using Sint32 = std::int32_t;

inline constexpr Uint32 SDL_PIXELFORMAT_ARGB8888 = 0x16362004u;
inline constexpr Uint32 SDL_PIXELFORMAT_RGB888 = 0x16161804u;

struct SDL_PixelFormat {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  Uint8 BytesPerPixel = 4;
};

struct SDL_Surface {
  SDL_PixelFormat* format = nullptr;
  int w = 0, h = 0;
  int pitch = 0;
  void* pixels = nullptr;
};

struct SDL_Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SDL_Color {
  Uint8 r = 0, g = 0, b = 0, a = 0;
};

// No renderer exists in the browser: frames are painted into memory.
struct SDL_Renderer;

// Surfaces in memory never need locking.
#define SDL_MUSTLOCK(s) false
inline int SDL_LockSurface(SDL_Surface*) { return 0; }
inline void SDL_UnlockSurface(SDL_Surface*) {}

// A zeroed ARGB8888 surface (any other format is refused), or null.
SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int w, int h, int depth, Uint32 format);
void SDL_FreeSurface(SDL_Surface* surface);
// A copy of an ARGB8888 surface; null for any other format.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 format, Uint32 flags);
bool SDL_IntersectRect(const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* out);
const char* SDL_GetError();
// The last failure of the calls above and of the font and picture calls.
void SDL_SetErrorText(const char* text);
// There is no SDL renderer to draw through: always null.
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface);
void SDL_DestroyRenderer(SDL_Renderer* renderer);

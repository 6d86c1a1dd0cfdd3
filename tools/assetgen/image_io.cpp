/*
 * Converts a canvas of premultiplied float pixels to an 8-bit RGBA surface, encodes that into a
 * temporary file beside the target, then lets moveIntoPlace finish the job. One test of the
 * extension picks both the pixel conversion and the encoder, so the two agree. When the surface or
 * the encoding fails, the reason goes to error if the caller gave one.
 */
#include "assetgen/image_io.h"
#include "assetgen/files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace assetgen {

namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool writeImage(const Canvas& canvas, const std::string& path, std::string* error) {
  // The match is case-sensitive, and a path with any other ending is written as PNG.
  bool jpg = endsWith(path, ".jpg");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  SDL_LockSurface(s);
  for (int y = 0; y < canvas.height(); ++y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      const float* p = canvas.px(x, y);
      float a = p[3];
      Uint8* o = row + x * 4;
      if (jpg) {
        // Flattened on black: premultiplied colour is the result.
        o[0] = toByte(p[0]);
        o[1] = toByte(p[1]);
        o[2] = toByte(p[2]);
        o[3] = 255;
      } else if (a > 0) {
        // PNG holds straight colour, so the premultiplication is undone: red 0.25 at alpha 0.5
        // becomes 0.5, stored as 128.
        o[0] = toByte(p[0] / a);
        o[1] = toByte(p[1] / a);
        o[2] = toByte(p[2] / a);
        o[3] = toByte(a);
      } else {
        o[0] = o[1] = o[2] = o[3] = 0;
      }
    }
  }
  SDL_UnlockSurface(s);
  std::string tmp = path + ".part";
  int rc = jpg ? IMG_SaveJPG(s, tmp.c_str(), 90) : IMG_SavePNG(s, tmp.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
    std::remove(tmp.c_str());
    return false;
  }
  return moveIntoPlace(tmp, path, error);
}

}  // namespace assetgen

#pragma once

// What the renderer draws with: a target that takes textured and filled
// quads under any affine transform, clipped to a rectangle. Two painters
// exist: one over an SDL_Renderer (the window) and one that writes pixels
// itself (screenshots and the headless backend, where SDL's own software
// renderer is several times too slow). Internal to the SDL backend.

#include <SDL.h>

#include <memory>

#include "engine/geometry.h"

namespace eng {

// How a source pixel meets the pixel beneath: replaces it (an opaque
// picture), covers it by its alpha, or adds its light (fire, sparks).
enum class Blend { Copy, Over, Add };

// A colour multiplied into a texture's pixels (or a fill's colour), 0..255.
struct Tint {
  Uint8 r = 255, g = 255, b = 255, a = 255;
};

class PaintTexture {
 public:
  virtual ~PaintTexture() = default;
  int width = 0, height = 0;
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Draws into another surface of the same format from now on; false when
  // this painter cannot (it draws through an SDL_Renderer).
  virtual bool retarget(SDL_Surface* /*surface*/) { return false; }
  // Called when a frame starts and ends.
  virtual void begin() {}
  virtual void finish() {}
  // A texture of an ARGB8888 surface with straight (not premultiplied) alpha.
  virtual std::unique_ptr<PaintTexture> upload(SDL_Surface* argb) = 0;
  // The same for a surface handed over whole (`opaque`: every pixel has full
  // alpha): a painter that draws from memory keeps the surface's own pixels
  // rather than copying them; any other uploads and frees it.
  virtual std::unique_ptr<PaintTexture> adopt(SDL_Surface* argb, bool /*opaque*/) {
    auto t = upload(argb);
    SDL_FreeSurface(argb);
    return t;
  }
  // An offscreen picture of w x h pixels that whole screens are drawn into;
  // null when the painter cannot make one.
  virtual std::unique_ptr<PaintTexture> makeTarget(int w, int h) = 0;
  // Where drawing goes: a texture made by makeTarget, or null for the output.
  // The clip is reset.
  virtual void setTarget(PaintTexture* target) = 0;
  // Fills the whole current target with opaque black, whatever the clip.
  virtual void clear() = 0;
  // Limits drawing to a pixel rectangle; null lifts the limit.
  virtual void setClip(const SDL_Rect* clip) = 0;
  // Fills [0,w) x [0,h) of t's frame (t maps it to pixels).
  virtual void fill(const Affine& t, double w, double h, Tint color) = 0;
  // Draws the whole texture onto [0,w) x [0,h) of t's frame.
  virtual void draw(PaintTexture& texture, const Affine& t, double w, double h, Tint tint, Blend blend) = 0;
};

// The painter over an SDL_Renderer (any backend, GPU or software).
std::unique_ptr<Painter> makeSdlPainter(SDL_Renderer* renderer);
// The painter that writes into a 32-bit ARGB8888 or XRGB8888 surface itself;
// null for a surface of another format.
std::unique_ptr<Painter> makeSoftPainter(SDL_Surface* surface);

}  // namespace eng

// The painter over an SDL_Renderer: axis-aligned quads (mirrored or not) go
// through SDL_RenderCopyExF and SDL_RenderFillRectF, every other affine
// (turned, skewed) through SDL_RenderGeometry, which draws it exactly.

#include <algorithm>
#include <cmath>

#include "engine/sdl/painter.h"

namespace eng {

namespace {

// Owns its SDL_Texture. SDL_DestroyRenderer frees a renderer's textures too, so these objects have
// to be destroyed while the renderer still exists.
struct SdlTexture final : PaintTexture {
  explicit SdlTexture(SDL_Texture* t) : tex(t) {}
  ~SdlTexture() override { SDL_DestroyTexture(tex); }
  SDL_Texture* tex;
};

SDL_BlendMode sdlBlend(Blend b) {
  switch (b) {
    case Blend::Copy:
      return SDL_BLENDMODE_NONE;
    case Blend::Over:
      return SDL_BLENDMODE_BLEND;
    case Blend::Add:
      return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

// The comparison is exact. A quarter turn has b and c nonzero, so it counts as turned and is drawn
// as geometry.
bool axisAligned(const Affine& t) { return t.b == 0 && t.c == 0; }

// The pixel rectangle an axis-aligned transform makes of [0,w)x[0,h), its
// edges rounded to whole pixels so neighbouring pictures meet exactly.
SDL_FRect pixelRect(const Affine& t, double w, double h, SDL_RendererFlip* flip) {
  // A negative scale puts the far edge first: a = -2, w = 10, tx = 50 gives 50 and 30, which
  // become the span 30 to 50 with a horizontal flip.
  double x0 = t.tx, x1 = t.a * w + t.tx, y0 = t.ty, y1 = t.d * h + t.ty;
  int f = SDL_FLIP_NONE;
  if (x1 < x0) {
    std::swap(x0, x1);
    f |= SDL_FLIP_HORIZONTAL;
  }
  if (y1 < y0) {
    std::swap(y0, y1);
    f |= SDL_FLIP_VERTICAL;
  }
  if (flip) *flip = static_cast<SDL_RendererFlip>(f);
  // Edges are rounded, not the size: a span from 10.4 to 20.6 covers 10 to 21, and a neighbour
  // starting at 20.6 starts at 21 as well. A span from 10.1 to 10.4 ends up with no width, and the
  // callers then skip it.
  float l = static_cast<float>(std::round(x0)), tp = static_cast<float>(std::round(y0));
  return {l, tp, static_cast<float>(std::round(x1)) - l, static_cast<float>(std::round(y1)) - tp};
}

// The quad's corners in pixels, with the texture's corners.
void quad(const Affine& t, double w, double h, SDL_Color c, SDL_Vertex (&v)[4]) {
  const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = t.apply({corners[i][0], corners[i][1]});
    v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {uv[i][0], uv[i][1]}};
  }
}

// Two triangles sharing the diagonal from corner 0 to corner 2; this relies on quad() listing the
// corners in order around the edge.
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* r) : r_(r) {}

  // Remembers the target in force now, so it has to run before the first setTarget(), which
  // returns to it when given null.
  void begin() override { output_ = SDL_GetRenderTarget(r_); }

  void finish() override { SDL_RenderFlush(r_); }

  // The pixels are copied into the texture, so the surface is not needed afterwards. Returns null
  // if SDL can't create the texture.
  std::unique_ptr<PaintTexture> upload(SDL_Surface* argb) override {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, argb);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto out = std::make_unique<SdlTexture>(t);
    out->width = argb->w;
    out->height = argb->h;
    return out;
  }

  std::unique_ptr<PaintTexture> makeTarget(int w, int h) override {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    auto out = std::make_unique<SdlTexture>(t);
    out->width = w;
    out->height = h;
    return out;
  }

  // The target must come from this painter, as the cast is unchecked. The clip is reset after the
  // switch because SDL applies it to the current target, so callers set theirs again afterwards.
  void setTarget(PaintTexture* target) override {
    SDL_SetRenderTarget(r_, target ? static_cast<SdlTexture*>(target)->tex : output_);
    SDL_RenderSetClipRect(r_, nullptr);
  }

  // SDL_RenderClear ignores the clip rectangle.
  void clear() override {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }

  void setClip(const SDL_Rect* clip) override { SDL_RenderSetClipRect(r_, clip); }

  void fill(const Affine& t, double w, double h, Tint c) override {
    if (c.a == 0 || w <= 0 || h <= 0) return;
    // Set ahead of both paths, since SDL_RenderGeometry without a texture also uses the renderer's
    // draw blend mode. Opaque fills need no blending.
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (axisAligned(t)) {
      SDL_FRect dst = pixelRect(t, w, h, nullptr);
      if (dst.w <= 0 || dst.h <= 0) return;
      SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(r_, &dst);
      return;
    }
    // A zero determinant flattens the quad to a line or a point, leaving no area to draw.
    if (t.determinant() == 0) return;
    SDL_Vertex v[4];
    quad(t, w, h, SDL_Color{c.r, c.g, c.b, c.a}, v);
    SDL_RenderGeometry(r_, nullptr, v, 4, kQuadIndices, 6);
  }

  void draw(PaintTexture& texture, const Affine& t, double w, double h, Tint tint, Blend blend) override {
    if (tint.a == 0 || w <= 0 || h <= 0) return;
    SDL_Texture* tex = static_cast<SdlTexture&>(texture).tex;
    // A texture keeps its blend mode and modulation between draws, so each draw sets them again.
    SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    if (axisAligned(t)) {
      SDL_RendererFlip flip;
      SDL_FRect dst = pixelRect(t, w, h, &flip);
      if (dst.w <= 0 || dst.h <= 0) return;
      SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(tex, tint.a);
      if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, nullptr, &dst);
      else SDL_RenderCopyExF(r_, tex, nullptr, &dst, 0, nullptr, flip);
      return;
    }
    if (t.determinant() == 0) return;
    // The vertex colour carries tint and alpha; the texture's own stay neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4];
    quad(t, w, h, SDL_Color{tint.r, tint.g, tint.b, tint.a}, v);
    SDL_RenderGeometry(r_, tex, v, 4, kQuadIndices, 6);
  }

 private:
  SDL_Renderer* r_;
  // Null stands for the renderer's default target.
  SDL_Texture* output_ = nullptr;  // the target the caller draws into
};

}  // namespace

std::unique_ptr<Painter> makeSdlPainter(SDL_Renderer* renderer) { return std::make_unique<SdlPainter>(renderer); }

}  // namespace eng

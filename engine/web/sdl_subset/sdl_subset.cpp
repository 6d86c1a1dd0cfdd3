// Surfaces, rectangles, TrueType text and picture files for the browser
// build (see SDL.h, SDL_ttf.h, SDL_image.h).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "SDL.h"
#include "SDL_image.h"
#include "SDL_ttf.h"
#include "line_layout.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// Shared by the surface, picture and font calls. Each failure overwrites it and no success clears
// it, so it means something only just after a call has failed.
std::string gError;

void fail(std::string why) { gError = std::move(why); }

}  // namespace

// ---- Surfaces ----

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32, int w, int h, int, Uint32 format) {
  if (format != SDL_PIXELFORMAT_ARGB8888 || w < 0 || h < 0) {
    fail("only ARGB8888 surfaces exist here");
    return nullptr;
  }
  auto* s = new SDL_Surface;
  s->format = new SDL_PixelFormat;
  s->w = w;
  s->h = h;
  s->pitch = w * 4;
  // The trailing () zeroes the pixels, making a new surface fully transparent. The extra word
  // gives a surface of no width or height some storage too.
  s->pixels = new Uint32[static_cast<size_t>(w) * h + 1]();
  return s;
}

// Frees the three allocations made by SDL_CreateRGBSurfaceWithFormat, with the pixels deleted as
// the Uint32 array they were created as. Null is accepted.
void SDL_FreeSurface(SDL_Surface* s) {
  if (!s) return;
  delete[] static_cast<Uint32*>(s->pixels);
  delete s->format;
  delete s;
}

SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 format, Uint32) {
  if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888) {
    fail("only ARGB8888 surfaces exist here");
    return nullptr;
  }
  // A target format other than ARGB8888 is refused in this call, which also sets the error text.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, format);
  if (!s) return nullptr;
  // Copied row by row, each side stepping by its own pitch, so a source with padded rows works
  // too.
  for (int y = 0; y < src->h; ++y)
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, static_cast<const Uint8*>(src->pixels) + y * src->pitch,
                static_cast<size_t>(src->w) * 4);
  return s;
}

bool SDL_IntersectRect(const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* out) {
  // {0,0,10,10} and {6,8,10,10} give {6,8,4,2}. Rectangles that only touch give a zero size and
  // false, though out is still written. The corners are worked out before out is assigned, so out
  // may be a or b.
  int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
  int x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
  *out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return out->w > 0 && out->h > 0;
}

// The pointer leads into gError and may dangle after the next failure, so copy the text to keep
// it.
const char* SDL_GetError() { return gError.c_str(); }
void SDL_SetErrorText(const char* text) { fail(text ? text : ""); }

SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface*) {
  fail("no SDL renderer in the browser");
  return nullptr;
}
void SDL_DestroyRenderer(SDL_Renderer*) {}

// ---- Pictures ----

SDL_Surface* IMG_Load(const char* file) {
  int w = 0, h = 0, n = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, with alpha 255 where it has
  // none; n receives the file's own channel count and is not used.
  unsigned char* rgba = stbi_load(file, &w, &h, &n, 4);
  if (!rgba) {
    fail(std::string(file) + ": " + stbi_failure_reason());
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (size_t i = 0, count = static_cast<size_t>(w) * h; i < count; ++i) {
    const unsigned char* p = rgba + i * 4;
    // The bytes 10 20 30 FF become the word 0xFF102030.
    px[i] = Uint32{p[3]} << 24 | Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2];
  }
  stbi_image_free(rgba);
  return s;
}

// Undoes the packing of IMG_Load: rows are read by the surface's pitch and written tightly, w * 4
// bytes each. Returns 0, or -1 with the error text set.
int IMG_SavePNG(SDL_Surface* s, const char* file) {
  std::vector<unsigned char> rgba(static_cast<size_t>(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      unsigned char* d = &rgba[(static_cast<size_t>(y) * s->w + x) * 4];
      d[0] = row[x] >> 16 & 0xFF;
      d[1] = row[x] >> 8 & 0xFF;
      d[2] = row[x] & 0xFF;
      d[3] = row[x] >> 24;
    }
  }
  if (!stbi_write_png(file, s->w, s->h, 4, rgba.data(), s->w * 4)) {
    fail(std::string("cannot write ") + file);
    return -1;
  }
  return 0;
}

const char* IMG_GetError() { return SDL_GetError(); }

// ---- Text ----

struct TTF_Font {
  // Owned by this wrapper and freed in TTF_CloseFont.
  eng::lines::Face* face;
};

int TTF_Init() { return 0; }
void TTF_Quit() {}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
  eng::lines::Face* face = eng::lines::openFace(file, ptsize);
  if (!face) {
    fail(std::string("cannot open the font ") + file);
    return nullptr;
  }
  return new TTF_Font{face};
}

void TTF_CloseFont(TTF_Font* f) {
  if (!f) return;
  eng::lines::closeFace(f->face);
  delete f;
}

// Either output may be null. The height can exceed TTF_FontHeight when a glyph reaches far down,
// and the size is that of the surface TTF_RenderUTF8_Blended makes for the same text.
int TTF_SizeUTF8(TTF_Font* f, const char* text, int* w, int* h) {
  eng::lines::LineBox box = eng::lines::measure(*f->face, text);
  if (w) *w = box.width;
  if (h) *h = box.height;
  return 0;
}

int TTF_FontLineSkip(const TTF_Font* f) { return eng::lines::lineSkip(*f->face); }
int TTF_FontHeight(const TTF_Font* f) { return eng::lines::faceHeight(*f->face); }
int TTF_FontAscent(const TTF_Font* f) { return eng::lines::ascent(*f->face); }

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* f, const char* text, SDL_Color fg) {
  eng::lines::LineBox box;
  std::vector<unsigned char> cover = eng::lines::coverage(*f->face, text, box);
  // An empty text has no width and ends here. A line of spaces normally does not: its advances
  // give it width, and it becomes a fully transparent surface.
  if (box.width <= 0 || box.height <= 0) {
    fail("empty line");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  Uint32 rgb = Uint32{fg.r} << 16 | Uint32{fg.g} << 8 | fg.b;
  // Coverage is scaled by the colour's own alpha: 128 with an alpha of 128 gives 64. The colour is
  // not multiplied by it, and stays even where the alpha is 0. One index serves both buffers
  // because the new surface's rows have no padding.
  for (size_t i = 0; i < cover.size(); ++i) px[i] = Uint32{cover[i]} * fg.a / 255 << 24 | rgb;
  return s;
}

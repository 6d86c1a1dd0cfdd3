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

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_BMP
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace {

std::string gError;

void fail(std::string why) { gError = std::move(why); }

bool readWhole(const char* file, std::vector<unsigned char>& out) {
  FILE* f = std::fopen(file, "rb");
  if (!f) return false;
  unsigned char chunk[65536];
  size_t n;
  out.clear();
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// The next code point of UTF-8 text; a malformed byte counts as U+FFFD.
unsigned nextCodePoint(const unsigned char*& p) {
  unsigned c = *p++;
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  unsigned cp = c & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if ((*p & 0xC0) != 0x80) return 0xFFFD;
    cp = cp << 6 | (*p++ & 0x3F);
  }
  return cp;
}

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
  s->pixels = new Uint32[static_cast<size_t>(w) * h + 1]();
  return s;
}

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
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, format);
  if (!s) return nullptr;
  for (int y = 0; y < src->h; ++y)
    std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, static_cast<const Uint8*>(src->pixels) + y * src->pitch,
                static_cast<size_t>(src->w) * 4);
  return s;
}

bool SDL_IntersectRect(const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* out) {
  int x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
  int x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
  *out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return out->w > 0 && out->h > 0;
}

const char* SDL_GetError() { return gError.c_str(); }
void SDL_SetErrorText(const char* text) { fail(text ? text : ""); }

SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface*) {
  fail("no SDL renderer in the browser");
  return nullptr;
}
void SDL_DestroyRenderer(SDL_Renderer*) {}

// ---- Pictures ----

SDL_Surface* IMG_Load(const char* file) {
  std::vector<unsigned char> bytes;
  if (!readWhole(file, bytes)) {
    fail(std::string("cannot read ") + file);
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!rgba) {
    fail(stbi_failure_reason());
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (size_t i = 0, count = static_cast<size_t>(w) * h; i < count; ++i) {
    const unsigned char* p = rgba + i * 4;
    px[i] = Uint32{p[3]} << 24 | Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2];
  }
  stbi_image_free(rgba);
  return s;
}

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
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 1;
  int ascent = 0, descent = 0, height = 0, lineskip = 0;
  std::unordered_map<unsigned, int> glyphs;  // code point -> glyph index
  std::unordered_map<int, int> advances;     // glyph index -> whole-pixel advance

  int glyph(unsigned cp) {
    auto [it, fresh] = glyphs.try_emplace(cp, 0);
    if (fresh) it->second = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    return it->second;
  }
  int advance(int g) {
    auto [it, fresh] = advances.try_emplace(g, 0);
    if (fresh) {
      int adv = 0, lsb = 0;
      stbtt_GetGlyphHMetrics(&info, g, &adv, &lsb);
      it->second = static_cast<int>(std::lround(adv * scale));
    }
    return it->second;
  }
};

namespace {

// One laid-out glyph: its index and the pen position it starts at.
struct Placed {
  int glyph;
  int pen;
};

// Lays a line out: its glyphs, the leftmost and rightmost inked pixel
// (the pen's end at least) and its height, the font's unless a glyph
// reaches further down.
void layout(TTF_Font& f, const char* text, std::vector<Placed>& out, int& minX, int& maxX, int& height) {
  out.clear();
  int pen = 0;
  minX = 0;
  maxX = 0;
  height = f.height;
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    int g = f.glyph(nextCodePoint(p));
    out.push_back({g, pen});
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f.info, g, f.scale, f.scale, &x0, &y0, &x1, &y1);
    if (x1 > x0) {
      minX = std::min(minX, pen + x0);
      maxX = std::max(maxX, pen + x1);
      height = std::max(height, f.ascent + y1);
    }
    pen += f.advance(g);
  }
  maxX = std::max(maxX, pen);
}

}  // namespace

int TTF_Init() { return 0; }
void TTF_Quit() {}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
  auto* f = new TTF_Font;
  if (!readWhole(file, f->data) || f->data.empty() ||
      !stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0))) {
    fail(std::string("cannot open the font ") + file);
    delete f;
    return nullptr;
  }
  f->scale = stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(ptsize));
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info, &asc, &desc, &gap);
  f->ascent = static_cast<int>(std::ceil(asc * f->scale));
  f->descent = static_cast<int>(std::ceil(desc * f->scale));
  f->height = static_cast<int>(std::ceil((asc - desc) * f->scale));
  f->lineskip = static_cast<int>(std::ceil((asc - desc + gap) * f->scale));
  return f;
}

void TTF_CloseFont(TTF_Font* f) { delete f; }

int TTF_SizeUTF8(TTF_Font* f, const char* text, int* w, int* h) {
  std::vector<Placed> placed;
  int minX, maxX, height;
  layout(*f, text, placed, minX, maxX, height);
  if (w) *w = maxX - minX;
  if (h) *h = height;
  return 0;
}

int TTF_FontLineSkip(const TTF_Font* f) { return f->lineskip; }
int TTF_FontHeight(const TTF_Font* f) { return f->height; }
int TTF_FontAscent(const TTF_Font* f) { return f->ascent; }

SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* f, const char* text, SDL_Color fg) {
  std::vector<Placed> placed;
  int minX, maxX, h;
  layout(*f, text, placed, minX, maxX, h);
  int w = maxX - minX;
  if (w <= 0 || h <= 0) {
    fail("empty line");
    return nullptr;
  }
  std::vector<unsigned char> cover(static_cast<size_t>(w) * h, 0);
  std::vector<unsigned char> bitmap;
  for (const Placed& p : placed) {
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f->info, p.glyph, f->scale, f->scale, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0) continue;
    bitmap.assign(static_cast<size_t>(gw) * gh, 0);
    stbtt_MakeGlyphBitmap(&f->info, bitmap.data(), gw, gh, gw, f->scale, f->scale, p.glyph);
    int left = p.pen + x0 - minX, top = f->ascent + y0;
    for (int y = 0; y < gh; ++y) {
      int ty = top + y;
      if (ty < 0 || ty >= h) continue;
      for (int x = 0; x < gw; ++x) {
        int tx = left + x;
        if (tx < 0 || tx >= w) continue;
        unsigned char& c = cover[static_cast<size_t>(ty) * w + tx];
        // Overlapping glyphs (a kerned pair) keep the stronger coverage.
        c = std::max(c, bitmap[static_cast<size_t>(y) * gw + x]);
      }
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  Uint32 rgb = Uint32{fg.r} << 16 | Uint32{fg.g} << 8 | fg.b;
  for (size_t i = 0; i < cover.size(); ++i) px[i] = Uint32{cover[i]} * fg.a / 255 << 24 | rgb;
  return s;
}

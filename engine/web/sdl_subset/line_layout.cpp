/*
 * Turns a font file and a line of UTF-8 text into glyph positions, a pixel box and a coverage
 * bitmap. openFace reads the file, checks its table directory and fixes the whole-pixel metrics
 * once. measure and coverage both go through layOut, so the box measured for a text is the box it
 * is painted in. Glyph indices and advances are cached in the Face as they are first met, so even
 * measuring changes it. The caller owns the Face until closeFace.
 */
#include "line_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace eng::lines {

struct Face {
  // stb_truetype keeps a pointer into these bytes, not a copy, so they must stay unmoved and
  // unchanged while info is in use.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 1;
  int ascent = 0, descent = 0, height = 0, lineskip = 0;
  std::unordered_map<unsigned, int> glyphs;  // code point -> glyph index
  std::unordered_map<int, int> advances;     // glyph index -> whole-pixel advance

  int glyph(unsigned cp) {
    auto [it, fresh] = glyphs.try_emplace(cp, 0);
    // 0 is also the index of the missing glyph, so freshness, not the value, tells whether the
    // lookup is still due.
    if (fresh) it->second = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    return it->second;
  }
  int advance(int g) {
    auto [it, fresh] = advances.try_emplace(g, 0);
    if (fresh) {
      int adv = 0, lsb = 0;
      stbtt_GetGlyphHMetrics(&info, g, &adv, &lsb);
      // Rounded per glyph, before summing: at a scale of 0.01 an advance of 1160 units counts as
      // 12 pixels, so ten take 120, not 116.
      it->second = static_cast<int>(std::lround(adv * scale));
    }
    return it->second;
  }
};

namespace {

bool readWhole(const char* file, std::vector<unsigned char>& out) {
  FILE* f = std::fopen(file, "rb");
  if (!f) return false;
  unsigned char chunk[65536];
  size_t n;
  out.clear();
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  // fread gives 0 at the end and on an error alike; only ferror tells a whole file from a broken
  // read.
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// Decodes one code point and moves p past it. E2 82 AC gives 2, then 0x82, then 0x20AC. A broken
// sequence leaves p on the byte that did not fit, to be decoded next; the closing zero never fits,
// so p cannot run past the end of the text.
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

// One laid-out glyph: its index and the pen position it starts at.
struct Placed {
  int glyph;
  int pen;
};

// The line's glyphs, and its inked extent: from the leftmost inked pixel
// (0 at most) to the rightmost (the pen's end at least).
struct Layout {
  std::vector<Placed> glyphs;
  int minX = 0, maxX = 0, height = 0;
};

Layout layOut(Face& f, const char* text) {
  Layout out;
  out.height = f.height;
  int pen = 0;
  for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    int g = f.glyph(nextCodePoint(p));
    out.glyphs.push_back({g, pen});
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f.info, g, f.scale, f.scale, &x0, &y0, &x1, &y1);
    // A glyph without ink, such as a space, leaves the extent alone but still moves the pen.
    if (x1 > x0) {
      out.minX = std::min(out.minX, pen + x0);
      out.maxX = std::max(out.maxX, pen + x1);
      // y1 counts downwards from the baseline: with an ascent of 12, a glyph reaching 5 below it
      // needs 17 rows.
      out.height = std::max(out.height, f.ascent + y1);
    }
    pen += f.advance(g);
  }
  out.maxX = std::max(out.maxX, pen);
  return out;
}

std::uint32_t bigEndian32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// stb_truetype trusts its input: a file that is not a whole font (an error
// page served in its place, a download cut short) is refused here, before
// stb reads past its end. The font's tables must all lie inside the file.
bool wholeFont(const std::vector<unsigned char>& data) {
  if (data.size() < 12) return false;
  int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || static_cast<size_t>(offset) + 12 > data.size()) return false;
  const unsigned char* dir = data.data() + offset;
  size_t tables = static_cast<size_t>(dir[4]) << 8 | dir[5];
  if (tables == 0 || offset + 12 + tables * 16 > data.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    const unsigned char* entry = dir + 12 + i * 16;
    // Added in 64 bits, because 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 and pass the test.
    std::uint64_t start = bigEndian32(entry + 8), length = bigEndian32(entry + 12);
    if (start + length > data.size()) return false;
  }
  return true;
}

}  // namespace

Face* openFace(const char* file, int pixelSize) {
  auto* f = new Face;
  // The order matters: stb_truetype may parse the bytes only after wholeFont has accepted them.
  if (!readWhole(file, f->data) || !wholeFont(f->data) ||
      !stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0))) {
    delete f;
    return nullptr;
  }
  f->scale = stbtt_ScaleForMappingEmToPixels(&f->info, static_cast<float>(pixelSize));
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info, &asc, &desc, &gap);
  f->ascent = static_cast<int>(std::ceil(asc * f->scale));
  f->descent = static_cast<int>(std::ceil(desc * f->scale));
  // Rounded from the unrounded sum, so it can differ from ascent minus descent: 10.9 and -2.9
  // pixels give 11 and -2, yet a height of 14.
  f->height = static_cast<int>(std::ceil((asc - desc) * f->scale));
  f->lineskip = static_cast<int>(std::ceil((asc - desc + gap) * f->scale));
  return f;
}

void closeFace(Face* face) { delete face; }

int lineSkip(const Face& face) { return face.lineskip; }
int faceHeight(const Face& face) { return face.height; }
int ascent(const Face& face) { return face.ascent; }

LineBox measure(Face& face, const char* text) {
  Layout l = layOut(face, text);
  return {l.maxX - l.minX, l.height};
}

std::vector<unsigned char> coverage(Face& f, const char* text, LineBox& box) {
  Layout l = layOut(f, text);
  box = {l.maxX - l.minX, l.height};
  std::vector<unsigned char> cover(static_cast<size_t>(std::max(box.width, 0)) * std::max(box.height, 0), 0);
  std::vector<unsigned char> bitmap;
  for (const Placed& p : l.glyphs) {
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&f.info, p.glyph, f.scale, f.scale, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0) continue;
    bitmap.assign(static_cast<size_t>(gw) * gh, 0);
    stbtt_MakeGlyphBitmap(&f.info, bitmap.data(), gw, gh, gw, f.scale, f.scale, p.glyph);
    // Subtracting minX shifts the line so that ink left of the starting pen lands in column 0.
    int left = p.pen + x0 - l.minX, top = f.ascent + y0;
    for (int y = 0; y < gh; ++y) {
      int ty = top + y;
      // The box grows only downwards, so ink above the ascent is cut off here.
      if (ty < 0 || ty >= box.height) continue;
      for (int x = 0; x < gw; ++x) {
        int tx = left + x;
        if (tx < 0 || tx >= box.width) continue;
        unsigned char& c = cover[static_cast<size_t>(ty) * box.width + tx];
        // Overlapping glyphs keep the stronger coverage.
        c = std::max(c, bitmap[static_cast<size_t>(y) * gw + x]);
      }
    }
  }
  return cover;
}

}  // namespace eng::lines

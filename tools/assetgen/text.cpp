/*
 * Measures, wraps and draws text through SDL_ttf with the DejaVu faces from a fixed folder. Layout
 * uses a font opened at a fixed scale, while drawing opens one at the real pixel size, so line
 * breaks do not depend on the output scale. Opened fonts stay in a cache for each thread. A font
 * that cannot be opened measures as 0 wide and draws nothing, with no error raised; fontsAvailable
 * is the check that names the missing face.
 */
#include "assetgen/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace assetgen {

namespace {

const char* kDir = "/usr/share/fonts/truetype/dejavu/";

// SDL_ttf shares one FreeType library: opening and closing faces is guarded,
// while each thread draws with fonts of its own.
std::mutex& ttfMutex() {
  static std::mutex m;
  return m;
}

// Starts SDL_ttf once and remembers the outcome, so a failed start is not tried again. It takes
// the mutex itself and must be called without holding it, since the mutex is not recursive.
bool ensureTtf() {
  static bool ok = [] {
    std::lock_guard<std::mutex> lock(ttfMutex());
    return TTF_WasInit() || TTF_Init() == 0;
  }();
  return ok;
}

// Owns the fonts of one thread, keyed by face and pixel size, and closes them when the thread
// ends. Callers must not close the pointers they get.
struct FontCache {
  std::map<std::pair<int, int>, TTF_Font*> fonts;
  ~FontCache() {
    std::lock_guard<std::mutex> lock(ttfMutex());
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
  }
  TTF_Font* get(Face face, int px) {
    px = std::clamp(px, 1, 2000);
    auto key = std::make_pair(static_cast<int>(face), px);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!ensureTtf()) return nullptr;
    TTF_Font* f = nullptr;
    {
      std::lock_guard<std::mutex> lock(ttfMutex());
      f = TTF_OpenFont(facePath(face).c_str(), px);
      if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so a missing file is looked for once per size and not
    // on every call.
    fonts[key] = f;
    return f;
  }
};

FontCache& cache() {
  thread_local FontCache c;
  return c;
}

// Layout is measured at four pixels per point, the same for the 1x and the
// 2x picture, so both break their lines alike.
constexpr double kMeasure = 4;

double measure(const TextStyle& st, const std::string& text) {
  if (text.empty()) return 0;
  // An 11 point style is measured at 44 pixels, and a width of 100 pixels comes back as 25 points.
  TTF_Font* f = cache().get(st.face, static_cast<int>(std::lround(st.size * kMeasure)));
  if (!f) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w / kMeasure;
}

}  // namespace

std::string facePath(Face face) {
  const char* file = "DejaVuSans.ttf";
  switch (face) {
    case Face::Sans:
      file = "DejaVuSans.ttf";
      break;
    case Face::SansBold:
      file = "DejaVuSans-Bold.ttf";
      break;
    case Face::SansCondensed:
      file = "DejaVuSansCondensed.ttf";
      break;
    case Face::SansCondensedBold:
      file = "DejaVuSansCondensed-Bold.ttf";
      break;
    case Face::Serif:
      file = "DejaVuSerif.ttf";
      break;
    case Face::SerifBold:
      file = "DejaVuSerif-Bold.ttf";
      break;
    case Face::SerifItalic:
      file = "DejaVuSerif-Italic.ttf";
      break;
    case Face::SerifBoldItalic:
      file = "DejaVuSerif-BoldItalic.ttf";
      break;
    case Face::SerifCondensed:
      file = "DejaVuSerifCondensed.ttf";
      break;
    case Face::SerifCondensedItalic:
      file = "DejaVuSerifCondensed-Italic.ttf";
      break;
    case Face::Mono:
      file = "DejaVuSansMono.ttf";
      break;
    case Face::MonoBold:
      file = "DejaVuSansMono-Bold.ttf";
      break;
  }
  return std::string(kDir) + file;
}

bool fontsAvailable(std::string* missing) {
  // Walks the enum by number, so a face added after MonoBold would go unchecked. The size of 12 is
  // arbitrary, as only opening the file matters.
  for (int i = 0; i <= static_cast<int>(Face::MonoBold); ++i) {
    if (!cache().get(static_cast<Face>(i), 12)) {
      if (missing) *missing = facePath(static_cast<Face>(i));
      return false;
    }
  }
  return true;
}

double textWidth(const TextStyle& style, const std::string& text) { return measure(style, text); }

// Gives pixels, not points, using the same rounded font size as drawText; it can therefore differ
// slightly from textWidth times the scale.
double renderedWidth(const TextStyle& style, const std::string& text, double pixelsPerPoint) {
  if (text.empty()) return 0;
  int px = std::max(1, static_cast<int>(std::lround(style.size * pixelsPerPoint)));
  TTF_Font* f = cache().get(style.face, px);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> wrapText(const TextStyle& style, const std::string& text, double width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The comparison includes the end of the text so that an empty text gives one empty line and
  // "a\n" gives "a" and an empty line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Greedy fill, word by word.
    std::string cur;
    size_t i = 0;
    while (i < para.size()) {
      size_t sp = para.find(' ', i);
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
      i = sp == std::string::npos ? para.size() : sp + 1;
      // An empty word, from two spaces in a row, still adds its space within a line, but at the
      // start of a line it vanishes.
      std::string trial = cur.empty() ? word : cur + " " + word;
      if (measure(style, trial) <= width || cur.empty()) {
        if (cur.empty() && measure(style, word) > width) {
          // A word wider than the line is cut where it no longer fits.
          std::string part;
          for (size_t k = 0; k < word.size();) {
            size_t len = 1;
            unsigned char c = static_cast<unsigned char>(word[k]);
            // The first byte tells how long a UTF-8 character is, so a cut never splits one: 0xC3
            // starts a character of two bytes.
            if (c >= 0xF0) len = 4;
            else if (c >= 0xE0) len = 3;
            else if (c >= 0xC0) len = 2;
            std::string g = word.substr(k, len);
            // Each piece takes at least one character even if that is wider than the line;
            // otherwise empty lines would be pushed out.
            if (!part.empty() && measure(style, part + g) > width) {
              lines.push_back(part);
              part.clear();
            }
            part += g;
            k += len;
          }
          // The last piece stays open as the current line, and following words may join it.
          cur = part;
        } else {
          cur = trial;
        }
      } else {
        lines.push_back(cur);
        cur = word;
      }
    }
    lines.push_back(cur);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

void drawText(Painter& p, const TextStyle& st, double x, double y, const std::string& text) {
  if (text.empty()) return;
  const Affine2& t = p.transform();
  // The root of the determinant is the transform's mean scale and ignores rotation: a plain 2x
  // picture gives 2, so a 12 point style opens at 24 pixels.
  double k = std::sqrt(std::abs(t.a * t.d - t.b * t.c));  // pixels per point
  int px = std::max(1, static_cast<int>(std::lround(st.size * k)));
  TTF_Font* f = cache().get(st.face, px);
  if (!f) return;
  // Rendered in white because only the coverage in the alpha channel is used; the style's colour
  // comes in at the blend.
  SDL_Surface* raw = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) return;
  // This format puts alpha in the top byte, which is where alphaAt reads it.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return;
  // The surface's size in points.
  double sw = s->w / (px / st.size), sh = s->h / (px / st.size);
  double left = x;
  if (st.align == Align::Center) left = x - sw / 2;
  else if (st.align == Align::Right) left = x - sw;
  // The surface is centred in the line box, so top lies above y when the font is taller than the
  // box.
  double top = y + (st.size * st.lineHeight - sh) / 2;
  // Based on the rounded pixel size, not on k: 11.3 points at scale 1 opens 11 pixels, about 0.97
  // per point, and positions must match that surface.
  double ppp = px / st.size;  // surface pixels per point
  Canvas& cv = p.canvas();
  SDL_LockSurface(s);
  auto alphaAt = [&](int u, int v) -> float {
    // Outside the surface counts as transparent, which lets the sampling below read past the
    // border and soften it.
    if (u < 0 || v < 0 || u >= s->w || v >= s->h) return 0.f;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + v * s->pitch);
    return ((row[u] >> 24) & 0xff) / 255.f;
  };
  bool axisAligned = std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9 && t.a > 0 && t.d > 0;
  // With equal scales and no rotation, pixels are copied one to one, which keeps the glyphs as
  // sharp as they were rendered.
  if (axisAligned && std::abs(t.a - t.d) < 1e-9) {
    // Straight blit: the surface lands on whole pixels.
    Pt o = t.apply({left, top});
    int ox = static_cast<int>(std::lround(o.x)), oy = static_cast<int>(std::lround(o.y));
    for (int v = 0; v < s->h; ++v)
      for (int u = 0; u < s->w; ++u) {
        float a = alphaAt(u, v);
        if (a > 0) cv.blend(ox + u, oy + v, st.col, a);
      }
  } else {
    // Any other transform: sample the surface through the inverse mapping.
    Affine2 toPx = t * Affine2{1 / ppp, 0, 0, 1 / ppp, left, top};
    Affine2 inv = toPx.inverse();
    // All four corners are needed, as rotation can make any of them the outermost one.
    Pt c[4] = {toPx.apply({0, 0}), toPx.apply({static_cast<double>(s->w), 0}),
               toPx.apply({0, static_cast<double>(s->h)}),
               toPx.apply({static_cast<double>(s->w), static_cast<double>(s->h)})};
    double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& q : c) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    for (int yy = std::max(0, static_cast<int>(y0)); yy <= std::min(cv.height() - 1, static_cast<int>(y1) + 1); ++yy)
      for (int xx = std::max(0, static_cast<int>(x0)); xx <= std::min(cv.width() - 1, static_cast<int>(x1) + 1); ++xx) {
        Pt uv = inv.apply({xx + 0.5, yy + 0.5});
        // Pixel centres lie at half coordinates; taking off 0.5 gives the distances to the four
        // neighbours that are blended.
        double fu = uv.x - 0.5, fv = uv.y - 0.5;
        int u0 = static_cast<int>(std::floor(fu)), v0 = static_cast<int>(std::floor(fv));
        float du = static_cast<float>(fu - u0), dv = static_cast<float>(fv - v0);
        float a = alphaAt(u0, v0) * (1 - du) * (1 - dv) + alphaAt(u0 + 1, v0) * du * (1 - dv) +
                  alphaAt(u0, v0 + 1) * (1 - du) * dv + alphaAt(u0 + 1, v0 + 1) * du * dv;
        if (a > 0.002f) cv.blend(xx, yy, st.col, a);
      }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

void drawTextCentred(Painter& p, const TextStyle& style, double x, double cy, const std::string& text) {
  drawText(p, style, x, cy - style.size * style.lineHeight / 2, text);
}

double drawParagraph(Painter& p, const TextStyle& style, double x, double y, double width, const std::string& text) {
  auto lines = wrapText(style, text, width);
  double lh = style.size * style.lineHeight;
  // drawText reads x as the left edge, middle or right edge according to the alignment. For x 10
  // and width 100 it gets 10, 60 or 110.
  double ax = x;
  if (style.align == Align::Center) ax = x + width / 2;
  else if (style.align == Align::Right) ax = x + width;
  for (size_t i = 0; i < lines.size(); ++i) drawText(p, style, ax, y + i * lh, lines[i]);
  // The height returned lets a caller place what follows; an empty text still counts as one line.
  return lines.size() * lh;
}

double baselineBelowTop(const TextStyle& st) {
  TTF_Font* f = cache().get(st.face, static_cast<int>(std::lround(st.size * kMeasure)));
  if (!f) return st.size * st.lineHeight * 0.75;
  // drawText centres the font's whole height in the line box.
  double height = TTF_FontHeight(f) / kMeasure, ascent = TTF_FontAscent(f) / kMeasure;
  // With a line box of 12, a font height of 11.6 and an ascent of 9.3, the baseline lies 0.2 + 9.3
  // = 9.5 below the top.
  return (st.size * st.lineHeight - height) / 2 + ascent;
}

double fitSize(const TextStyle& style, const std::string& text, double width, double minSize) {
  // The size shrinks in quarter points, one pixel at the measuring scale, and stops at minSize
  // even if the text is still too wide. A size already below minSize is returned unchanged.
  TextStyle s = style;
  while (s.size > minSize && measure(s, text) > width) s.size = std::max(minSize, s.size - 0.25);
  return s.size;
}

}  // namespace assetgen

// The painter that writes pixels itself, into a 32-bit ARGB surface.
//
// Every quad is drawn row by row: the span of each row whose pixel centres
// fall inside the quad is solved from the inverse transform (so any affine
// works: turned, mirrored, squashed), then the texture is stepped across it
// in 16.16 fixed point. A picture drawn upright at its own size (most are:
// the "x2" pictures at a scale of 2) copies rows straight; one mirrored or
// turned by quarter turns at its own size takes the nearest texel; any other
// (shrunk, enlarged, turned) mixes the four texels around each pixel's
// centre, as the SDL renderer's linear scaling does.
// Blending runs four pixels at a time with SSE2 where the machine has it.
//
// Textures are kept premultiplied. What is drawn is opaque (every target
// starts black), so every blend writes an alpha of 255.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/sdl/painter.h"

namespace eng {

namespace {

using u32 = std::uint32_t;
using i64 = std::int64_t;

constexpr u32 kOpaque = 0xFF000000u;
constexpr i64 kHalfTexel = 1 << 15;  // in 16.16 fixed point

// x / 255, rounded, for x in [0, 255 * 255].
inline u32 div255(u32 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Each colour channel of `d` times f / 255 (alpha dropped).
inline u32 scaleRgb(u32 d, u32 f) {
  u32 rb = (d & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  u32 g = ((d >> 8) & 0xFFu) * f + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return rb | (g << 8);
}

inline int floorInt(double x) {
  int i = static_cast<int>(x);
  return i - (x < i);
}
inline int ceilInt(double x) {
  int i = static_cast<int>(x);
  return i + (x > i);
}
inline i64 toFixed(double x) { return static_cast<i64>(x * 65536.0 + (x >= 0 ? 0.5 : -0.5)); }

// How a draw changes its texels before blending.
enum class Mod { None, Alpha, Tint };

// The factors of a draw: the premultiplied tint (colour times alpha) and alpha.
struct Factors {
  u32 r = 255, g = 255, b = 255, a = 255;
};

// ---- One pixel (the tails of spans, and machines without SSE2) ----

template <Mod M>
inline u32 modulate(u32 s, const Factors& f) {
  if constexpr (M == Mod::None) return s;
  if constexpr (M == Mod::Alpha) return div255((s >> 24) * f.a) << 24 | scaleRgb(s, f.a);
  return div255((s >> 24) * f.a) << 24 | div255(((s >> 16) & 0xFFu) * f.r) << 16 |
         div255(((s >> 8) & 0xFFu) * f.g) << 8 | div255((s & 0xFFu) * f.b);
}

inline u32 addSat(u32 s, u32 d) {
  u32 r = std::min<u32>(255, ((s >> 16) & 0xFFu) + ((d >> 16) & 0xFFu));
  u32 g = std::min<u32>(255, ((s >> 8) & 0xFFu) + ((d >> 8) & 0xFFu));
  u32 b = std::min<u32>(255, (s & 0xFFu) + (d & 0xFFu));
  return kOpaque | r << 16 | g << 8 | b;
}

template <Blend B, Mod M>
inline void blendOne(u32& d, u32 s, const Factors& f) {
  s = modulate<M>(s, f);
  if constexpr (B == Blend::Copy) {
    d = s | kOpaque;
  } else if constexpr (B == Blend::Over) {
    // Saturating: a tint's rounding may lift a channel a little above its alpha.
    d = addSat(s, scaleRgb(d, 255 - (s >> 24)));
  } else {
    d = addSat(s, d);
  }
}

// a and b mixed by w/256 of b (w in 0..255), each channel rounded. The
// channels are worked two at a time in 16-bit lanes: 255 * 256 + 128 fits.
inline u32 mix(u32 a, u32 b, u32 w) {
  u32 rb = (((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  u32 ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
  return ag | rb;
}

// The two texels (of a row or a column of `size`) about a place `p` in 16.16
// texels counted from the first texel's centre, and the weight of the
// second, 0..255 (8 bits of the fraction); past an edge both are the edge
// texel, as the renderer's clamp to the edge does.
struct Between {
  int lo, hi;
  u32 w;
};
inline Between between(i64 p, int size) {
  int i = static_cast<int>(p >> 16);
  return {std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1), static_cast<u32>(p >> 8) & 0xFFu};
}
// The same for a place counted from the first texel's edge (a pixel centre
// mapped into the texture); one far outside clamps as one just outside does.
inline Between between(double place, int size) {
  return between(toFixed(std::clamp(place, -1.0, size + 1.0)) - kHalfTexel, size);
}

// The texture at (u, v) (as `between` counts), mixed from its four nearest
// texels. Premultiplied texels stay premultiplied: every channel takes the
// same weights.
inline u32 bilinear(const u32* src, int tw, int th, i64 u, i64 v) {
  Between c = between(u, tw), r = between(v, th);
  const u32* top = src + static_cast<ptrdiff_t>(r.lo) * tw;
  const u32* bottom = src + static_cast<ptrdiff_t>(r.hi) * tw;
  return mix(mix(top[c.lo], top[c.hi], c.w), mix(bottom[c.lo], bottom[c.hi], c.w), r.w);
}

// ---- Four pixels at a time ----

#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i alphaLanes(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }

template <Blend B, Mod M>
inline __m128i blendFour(__m128i s, __m128i d, __m128i factors) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
  if constexpr (M != Mod::None) {
    slo = div255x8(_mm_mullo_epi16(slo, factors));
    shi = div255x8(_mm_mullo_epi16(shi, factors));
    s = _mm_packus_epi16(slo, shi);
  }
  if constexpr (B == Blend::Copy) {
    return _mm_or_si128(s, opaque);
  } else if constexpr (B == Blend::Over) {
    const __m128i full = _mm_set1_epi16(255);
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    dlo = div255x8(_mm_mullo_epi16(dlo, _mm_sub_epi16(full, alphaLanes(slo))));
    dhi = div255x8(_mm_mullo_epi16(dhi, _mm_sub_epi16(full, alphaLanes(shi))));
    return _mm_or_si128(_mm_adds_epu8(s, _mm_packus_epi16(dlo, dhi)), opaque);
  } else {
    return _mm_or_si128(_mm_adds_epu8(s, d), opaque);
  }
}
#endif

// Blends n source pixels onto n destination pixels.
template <Blend B, Mod M>
void blendSpan(u32* d, const u32* s, int n, const Factors& f) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i factors = _mm_setr_epi16(static_cast<short>(f.b), static_cast<short>(f.g), static_cast<short>(f.r),
                                         static_cast<short>(f.a), static_cast<short>(f.b), static_cast<short>(f.g),
                                         static_cast<short>(f.r), static_cast<short>(f.a));
  for (; i + 4 <= n; i += 4) {
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i dv = B == Blend::Copy ? sv : _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), blendFour<B, M>(sv, dv, factors));
  }
#endif
  for (; i < n; ++i) blendOne<B, M>(d[i], s[i], f);
}

#if defined(__SSE2__)
// Eight 16-bit lanes: a's times (256 - w) plus b's times w, over 256, rounded.
// Each product is at most 255 * 256, and so is their sum: no lane overflows.
inline __m128i mixLanes(__m128i a, __m128i b, __m128i w) {
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(_mm_set1_epi16(256), w)), _mm_mullo_epi16(b, w));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Four pixels of a and b mixed, each by its 32-bit lane of w (0..255).
inline __m128i mixFour(__m128i a, __m128i b, __m128i w) {
  const __m128i zero = _mm_setzero_si128();
  // Each pixel's weight in its four 16-bit lanes.
  __m128i wlo = _mm_unpacklo_epi32(w, w), whi = _mm_unpackhi_epi32(w, w);
  wlo = _mm_or_si128(wlo, _mm_slli_epi32(wlo, 16));
  whi = _mm_or_si128(whi, _mm_slli_epi32(whi, 16));
  return _mm_packus_epi16(mixLanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), wlo),
                          mixLanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), whi));
}
#endif

// n texels mixed from two rows, w/256 of the second.
void mixRows(u32* d, const u32* a, const u32* b, int n, u32 w) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i wv = _mm_set1_epi32(static_cast<int>(w));
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     mixFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), wv));
#endif
  for (; i < n; ++i) d[i] = mix(a[i], b[i], w);
}

// n texels from (u, v) on, stepped by (du, dv), each mixed from its four
// nearest (u and v as `between` counts them, and left past the n).
void bilinearSpan(u32* d, const u32* src, int tw, int th, i64& u, i64& v, i64 du, i64 dv, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four places in a line lie inside by a texel from the right and bottom
  // edges when the first and last do: their texels need no clamping, and
  // (with steps that keep them in 32 bits) they are found four at a time.
  const i64 innerU = static_cast<i64>(tw - 1) << 16, innerV = static_cast<i64>(th - 1) << 16;
  const bool small = tw < 32768 && th < 32768 && std::abs(du) < (1 << 28) && std::abs(dv) < (1 << 28);
  auto inner = [&](i64 pu, i64 pv) { return small && pu >= 0 && pu < innerU && pv >= 0 && pv < innerV; };
  const __m128i stepU = _mm_setr_epi32(0, static_cast<int>(du), static_cast<int>(2 * du), static_cast<int>(3 * du));
  const __m128i stepV = _mm_setr_epi32(0, static_cast<int>(dv), static_cast<int>(2 * dv), static_cast<int>(3 * dv));
  const __m128i width = _mm_set1_epi32(tw), byte = _mm_set1_epi32(0xFF);
  // Lanes built one by one from scalars: a whole-vector load of what was just
  // stored a lane at a time would wait for the stores to drain.
  auto lanes = [](u32 a, u32 b, u32 c, u32 e) {
    return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(e));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i tl, tr, bl, br, wx, wy;  // the four places' texels about them and weights
    if (inner(u, v) && inner(u + 3 * du, v + 3 * dv)) {
      __m128i pu = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(u)), stepU);
      __m128i pv = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(v)), stepV);
      // Each place's first texel: row (under 32768, so 16 bits) times width, plus column.
      alignas(16) int at[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(at),
                      _mm_add_epi32(_mm_madd_epi16(_mm_srai_epi32(pv, 16), width), _mm_srai_epi32(pu, 16)));
      auto texels = [&](int k) { return lanes(src[at[0] + k], src[at[1] + k], src[at[2] + k], src[at[3] + k]); };
      tl = texels(0);
      tr = texels(1);
      bl = texels(tw);
      br = texels(tw + 1);
      wx = _mm_and_si128(_mm_srli_epi32(pu, 8), byte);
      wy = _mm_and_si128(_mm_srli_epi32(pv, 8), byte);
      u += 4 * du;
      v += 4 * dv;
    } else {
      u32 quad[4][4], weight[2][4];
      for (int k = 0; k < 4; ++k, u += du, v += dv) {
        Between c = between(u, tw), r = between(v, th);
        const u32* top = src + static_cast<ptrdiff_t>(r.lo) * tw;
        const u32* bottom = src + static_cast<ptrdiff_t>(r.hi) * tw;
        quad[0][k] = top[c.lo];
        quad[1][k] = top[c.hi];
        quad[2][k] = bottom[c.lo];
        quad[3][k] = bottom[c.hi];
        weight[0][k] = c.w;
        weight[1][k] = r.w;
      }
      auto load = [&](const u32* p) { return lanes(p[0], p[1], p[2], p[3]); };
      tl = load(quad[0]);
      tr = load(quad[1]);
      bl = load(quad[2]);
      br = load(quad[3]);
      wx = load(weight[0]);
      wy = load(weight[1]);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), mixFour(mixFour(tl, tr, wx), mixFour(bl, br, wx), wy));
  }
#endif
  for (; i < n; ++i, u += du, v += dv) d[i] = bilinear(src, tw, th, u, v);
}

// n pixels, each mixed from the two texels of `row` its column names.
void mixColumns(u32* d, const u32* row, const Between* col, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4, col += 4) {
    __m128i a = _mm_setr_epi32(static_cast<int>(row[col[0].lo]), static_cast<int>(row[col[1].lo]),
                               static_cast<int>(row[col[2].lo]), static_cast<int>(row[col[3].lo]));
    __m128i b = _mm_setr_epi32(static_cast<int>(row[col[0].hi]), static_cast<int>(row[col[1].hi]),
                               static_cast<int>(row[col[2].hi]), static_cast<int>(row[col[3].hi]));
    __m128i w = _mm_setr_epi32(static_cast<int>(col[0].w), static_cast<int>(col[1].w), static_cast<int>(col[2].w),
                               static_cast<int>(col[3].w));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), mixFour(a, b, w));
  }
#endif
  for (; i < n; ++i, ++col) d[i] = mix(row[col->lo], row[col->hi], col->w);
}

// n pixels set to one colour.
void setSpan(u32* d, int n, u32 color) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i c = _mm_set1_epi32(static_cast<int>(color));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), c);
#endif
  for (; i < n; ++i) d[i] = color;
}

// One constant premultiplied colour over n pixels.
void fillSpan(u32* d, int n, u32 color) {
  u32 a = color >> 24;
  if (a == 255) {
    setSpan(d, n, color);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i c = _mm_set1_epi32(static_cast<int>(color));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; i + 4 <= n; i += 4) {
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), keep));
    __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), keep));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(_mm_adds_epu8(c, _mm_packus_epi16(lo, hi)), opaque));
  }
#endif
  for (; i < n; ++i) d[i] = (color + scaleRgb(d[i], 255 - a)) | kOpaque;
}

struct SoftTexture final : PaintTexture {
  SoftTexture() = default;
  SoftTexture(const SoftTexture&) = delete;
  SoftTexture& operator=(const SoftTexture&) = delete;
  ~SoftTexture() override {
    if (adopted) SDL_FreeSurface(adopted);
  }
  u32* px = nullptr;       // premultiplied ARGB, width * height, in `store` or `adopted`
  std::vector<u32> store;  // pixels of the texture's own
  SDL_Surface* adopted = nullptr;  // a decoded picture whose pixels are used where they lie
};

// Where the pixel centres of each row lie inside a quad: for each axis of the
// quad's own frame, the interval of x is bounded by two lines in y, solved
// once per quad.
class RowSolver {
 public:
  // `inv` maps pixels into the quad's frame, whose extent is [0,w) x [0,h).
  RowSolver(const Affine& inv, double w, double h) {
    axis(0, inv.a, inv.c, inv.tx, w);
    axis(1, inv.b, inv.d, inv.ty, h);
  }

  // The pixels [x0, x1) of row y whose centres fall inside, within [minX, maxX).
  void span(int y, int minX, int maxX, int& x0, int& x1) const {
    double yc = y + 0.5;
    double lo = minX + 0.5, hi = maxX - 0.5;
    for (const Axis& a : axes_) {
      if (a.flat) {
        double v = a.base0 + a.baseY * yc;
        if (v < 0 || v >= a.size) {
          x0 = x1 = 0;
          return;
        }
        continue;
      }
      lo = std::max(lo, a.lo0 + a.slope * yc);
      hi = std::min(hi, a.hi0 + a.slope * yc);
    }
    if (hi < lo) {
      x0 = x1 = 0;
      return;
    }
    x0 = std::max(minX, ceilInt(lo - 0.5));
    x1 = std::min(maxX, floorInt(hi - 0.5) + 1);
  }

 private:
  struct Axis {
    bool flat = false;  // the coordinate does not change along a row
    double base0 = 0, baseY = 0, size = 0;
    double lo0 = 0, hi0 = 0, slope = 0;
  };

  // Coordinate = k*x + c*y + t must lie in [0, size).
  void axis(int i, double k, double c, double t, double size) {
    Axis& a = axes_[i];
    a.size = size;
    if (k == 0) {
      a.flat = true;
      a.base0 = t;
      a.baseY = c;
      return;
    }
    double from = -t / k, to = (size - t) / k;
    if (k < 0) std::swap(from, to);
    a.lo0 = from;
    a.hi0 = to;
    a.slope = -c / k;
  }

  Axis axes_[2];
};

class SoftPainter final : public Painter {
 public:
  explicit SoftPainter(SDL_Surface* s) : surface_(s) {}

  bool retarget(SDL_Surface* s) override {
    if (!s || s->format->format != surface_->format->format) return false;
    surface_ = s;
    return true;
  }

  void begin() override {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    out_ = {static_cast<u32*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
    setTarget(nullptr);
  }

  void finish() override {
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  }

  std::unique_ptr<PaintTexture> upload(SDL_Surface* argb) override {
    auto t = std::make_unique<SoftTexture>();
    t->width = argb->w;
    t->height = argb->h;
    t->store.resize(static_cast<size_t>(argb->w) * argb->h);
    t->px = t->store.data();
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const u32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      u32* dst = &t->px[static_cast<size_t>(y) * argb->w];
      for (int x = 0; x < argb->w; ++x) {
        u32 p = row[x], a = p >> 24;
        dst[x] = a == 255 ? p : (a << 24 | scaleRgb(p, a));
      }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return t;
  }

  // A decoded picture's rows lie back to back and are drawn where they lie:
  // an opaque one as it is, one with alpha premultiplied in place.
  std::unique_ptr<PaintTexture> adopt(SDL_Surface* argb, bool opaque) override {
    if (SDL_MUSTLOCK(argb) || argb->pitch != argb->w * 4) return Painter::adopt(argb, opaque);
    auto t = std::make_unique<SoftTexture>();
    t->width = argb->w;
    t->height = argb->h;
    t->adopted = argb;
    t->px = static_cast<u32*>(argb->pixels);
    if (!opaque) {
      u32* p = t->px;
      for (size_t i = 0, n = static_cast<size_t>(argb->w) * argb->h; i < n; ++i) {
        u32 a = p[i] >> 24;
        if (a != 255) p[i] = a << 24 | scaleRgb(p[i], a);
      }
    }
    return t;
  }

  std::unique_ptr<PaintTexture> makeTarget(int w, int h) override {
    auto t = std::make_unique<SoftTexture>();
    t->width = w;
    t->height = h;
    t->store.assign(static_cast<size_t>(w) * h, kOpaque);
    t->px = t->store.data();
    return t;
  }

  void setTarget(PaintTexture* target) override {
    if (target) {
      auto* t = static_cast<SoftTexture*>(target);
      cur_ = {t->px, t->width, t->width, t->height};
    } else {
      cur_ = out_;
    }
    setClip(nullptr);
  }

  void clear() override {
    for (int y = 0; y < cur_.h; ++y) setSpan(row(y), cur_.w, kOpaque);
  }

  void setClip(const SDL_Rect* c) override {
    SDL_Rect all{0, 0, cur_.w, cur_.h};
    if (!c) {
      clip_ = all;
    } else if (!SDL_IntersectRect(c, &all, &clip_)) {
      clip_ = {0, 0, 0, 0};
    }
  }

  void fill(const Affine& t, double w, double h, Tint c) override {
    if (c.a == 0 || w <= 0 || h <= 0) return;
    Affine inv;
    if (!t.invert(inv)) return;
    u32 a = c.a;
    u32 color = a << 24 | div255(c.r * a) << 16 | div255(c.g * a) << 8 | div255(c.b * a);
    forEachRow(t, inv, w, h, [&](int y, int x0, int x1) { fillSpan(row(y) + x0, x1 - x0, color); });
  }

  void draw(PaintTexture& texture, const Affine& t, double w, double h, Tint tint, Blend blend) override {
    if (tint.a == 0 || w <= 0 || h <= 0 || texture.width <= 0 || texture.height <= 0) return;
    auto& tex = static_cast<SoftTexture&>(texture);
    // Map texels, not the quad's own units, to pixels.
    Affine m = t * Affine::scale(w / tex.width, h / tex.height);
    Factors f{div255(tint.r * tint.a), div255(tint.g * tint.a), div255(tint.b * tint.a), tint.a};
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    Mod mod = !white ? Mod::Tint : tint.a != 255 ? Mod::Alpha : Mod::None;
    // A faded or tinted opaque picture still covers by its alpha.
    if (mod != Mod::None && blend == Blend::Copy) blend = Blend::Over;
    switch (blend) {
      case Blend::Copy:
        drawWith<Blend::Copy, Mod::None>(tex, m, f);
        return;
      case Blend::Over:
        return dispatch<Blend::Over>(mod, tex, m, f);
      case Blend::Add:
        return dispatch<Blend::Add>(mod, tex, m, f);
    }
  }

 private:
  struct Canvas {
    u32* px = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
  };

  u32* row(int y) { return cur_.px + static_cast<ptrdiff_t>(y) * cur_.pitch; }

  template <Blend B>
  void dispatch(Mod mod, const SoftTexture& tex, const Affine& m, const Factors& f) {
    switch (mod) {
      case Mod::None:
        return drawWith<B, Mod::None>(tex, m, f);
      case Mod::Alpha:
        return drawWith<B, Mod::Alpha>(tex, m, f);
      case Mod::Tint:
        return drawWith<B, Mod::Tint>(tex, m, f);
    }
  }

  // Visits each clipped row of the quad [0,w)x[0,h) of `t` with its span.
  template <class Visit>
  void forEachRow(const Affine& t, const Affine& inv, double w, double h, Visit visit) {
    if (clip_.w <= 0 || clip_.h <= 0) return;
    Vec2 c[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    double minY = c[0].y, maxY = c[0].y, minX = c[0].x, maxX = c[0].x;
    for (const Vec2& p : c) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
    // Far off the target: nothing to do (and no overflow in the conversions).
    if (maxX < clip_.x || minX > clip_.x + clip_.w || maxY < clip_.y || minY > clip_.y + clip_.h) return;
    int y0 = std::max(clip_.y, ceilInt(std::max(minY, -1.0) - 0.5));
    int y1 = std::min(clip_.y + clip_.h, ceilInt(std::min(maxY, 1e8) - 0.5));
    int x0 = std::max(clip_.x, ceilInt(std::max(minX, -1.0) - 0.5));
    int x1 = std::min(clip_.x + clip_.w, ceilInt(std::min(maxX, 1e8) - 0.5));
    if (x1 <= x0) return;
    RowSolver rows(inv, w, h);
    for (int y = y0; y < y1; ++y) {
      int s0, s1;
      rows.span(y, x0, x1, s0, s1);
      if (s1 > s0) visit(y, s0, s1);
    }
  }

  template <Blend B, Mod M>
  void drawWith(const SoftTexture& tex, const Affine& m, const Factors& f) {
    Affine inv;
    if (!m.invert(inv)) return;
    // Squashed to far less than a pixel: nothing shows (and the fixed-point
    // steps below would not fit).
    constexpr double kSteepest = 1e9;
    if (std::fabs(inv.a) > kSteepest || std::fabs(inv.b) > kSteepest) return;
    const int tw = tex.width, th = tex.height;
    const u32* src = tex.px;
    // Drawn upright at its own size: rows blend straight across.
    if (m.b == 0 && m.c == 0 && std::fabs(m.a - 1) < 1e-9 && std::fabs(m.d - 1) < 1e-9) {
      forEachRow(m, inv, tw, th, [&](int y, int x0, int x1) {
        int v = std::clamp(floorInt(y + 0.5 - m.ty), 0, th - 1);
        int u0 = std::max(0, floorInt(x0 + 0.5 - m.tx));
        int n = std::min(x1 - x0, tw - u0);
        if (n > 0) blendSpan<B, M>(row(y) + x0, src + static_cast<ptrdiff_t>(v) * tw + u0, n, f);
      });
      return;
    }
    // Any other transform: gather the texels of each span, then blend them.
    // Mirrored or turned by quarter turns at its own size, each pixel has a
    // texel of its own: the nearest is exact. Shrunk, enlarged or turned
    // otherwise, each pixel mixes the texels about its centre, so that a
    // stroke one texel wide still shows on a page shrunk to nine tenths,
    // where taking the nearest would skip every tenth column and row.
    auto whole = [](double k) { return std::fabs(std::fabs(k) - 1) < 1e-9; };
    auto none = [](double k) { return std::fabs(k) < 1e-9; };
    const bool nearest = (whole(m.a) && whole(m.d) && none(m.b) && none(m.c)) ||
                         (none(m.a) && none(m.d) && whole(m.b) && whole(m.c));
    if (!nearest && m.b == 0 && m.c == 0) return drawUpright<B, M>(tex, m, inv, f);
    const i64 du = toFixed(inv.a), dv = toFixed(inv.b);
    const i64 limitU = static_cast<i64>(tw) << 16, limitV = static_cast<i64>(th) << 16;
    auto inside = [&](i64 u, i64 v) { return u >= 0 && u < limitU && v >= 0 && v < limitV; };
    forEachRow(m, inv, tw, th, [&](int y, int x0, int x1) {
      Vec2 start = inv.apply({x0 + 0.5, y + 0.5});
      i64 u = toFixed(start.x), v = toFixed(start.y);
      int n = x1 - x0;
      // Rounding may put an end texel just outside; the steps are exact
      // integers, so once both ends are inside, every texel between is too.
      while (n > 0 && !inside(u, v)) {
        u += du;
        v += dv;
        ++x0;
        --n;
      }
      while (n > 0 && !inside(u + (n - 1) * du, v + (n - 1) * dv)) --n;
      if (nearest) {
        gatherSpan<B, M>(row(y) + x0, n, f, [&](u32* t, int count) {
          for (int i = 0; i < count; ++i, u += du, v += dv)
            t[i] = src[static_cast<ptrdiff_t>(v >> 16) * tw + static_cast<ptrdiff_t>(u >> 16)];
        });
      } else {
        // From the pixel centre's place to the texels' centres, half a texel back.
        u -= kHalfTexel;
        v -= kHalfTexel;
        gatherSpan<B, M>(row(y) + x0, n, f,
                         [&](u32* t, int count) { bilinearSpan(t, src, tw, th, u, v, du, dv, count); });
      }
    });
  }

  // Blends the n pixels from d on with the texels `fill(texels, count)`
  // gives, in order, 64 at a time.
  template <Blend B, Mod M, class Fill>
  static void gatherSpan(u32* d, int n, const Factors& f, Fill fill) {
    u32 texels[64];
    while (n > 0) {
      int chunk = std::min(n, 64);
      fill(texels, chunk);
      u32 any = 0;
      for (int i = 0; i < chunk; ++i) any |= texels[i];
      // A run of wholly transparent texels (the rims of particle sprites,
      // turned and scaled) adds or covers nothing: it is not blended.
      if (B == Blend::Copy || any != 0) blendSpan<B, M>(d, texels, chunk, f);
      d += chunk;
      n -= chunk;
    }
  }

  // Upright and scaled (a page shrunk, a picture enlarged): a pixel column
  // takes the same two texel columns and weight on every row, so these are
  // found once per draw; each row mixes its two texel rows once, then each
  // pixel mixes two neighbours of that mixed row.
  template <Blend B, Mod M>
  void drawUpright(const SoftTexture& tex, const Affine& m, const Affine& inv, const Factors& f) {
    const int tw = tex.width, th = tex.height;
    // The pixel columns the quad may reach, within the clip.
    double left = m.tx, right = m.tx + m.a * tw;
    if (left > right) std::swap(left, right);
    const int first = std::max(clip_.x, floorInt(std::clamp(left, -1.0, 1e8)));
    const int last = std::min(clip_.x + clip_.w, ceilInt(std::clamp(right, -1.0, 1e8)) + 1);
    if (last <= first) return;
    columns_.resize(static_cast<size_t>(last - first));
    for (int x = first; x < last; ++x) columns_[x - first] = between(inv.a * (x + 0.5) + inv.tx, tw);
    if (mixed_.size() < static_cast<size_t>(tw)) mixed_.resize(static_cast<size_t>(tw));
    forEachRow(m, inv, tw, th, [&](int y, int x0, int x1) {
      Between r = between(inv.d * (y + 0.5) + inv.ty, th);
      const u32* top = tex.px + static_cast<ptrdiff_t>(r.lo) * tw;
      const Between* col = &columns_[x0 - first];
      const int n = x1 - x0;
      const u32* texels = top;
      if (r.w != 0) {
        // Only the texel columns this span reads are mixed.
        int lo = std::min(col[0].lo, col[n - 1].lo), hi = std::max(col[0].hi, col[n - 1].hi);
        mixRows(mixed_.data() + lo, top + lo, tex.px + static_cast<ptrdiff_t>(r.hi) * tw + lo, hi - lo + 1, r.w);
        texels = mixed_.data();
      }
      gatherSpan<B, M>(row(y) + x0, n, f, [&](u32* t, int count) {
        mixColumns(t, texels, col, count);
        col += count;
      });
    });
  }

  SDL_Surface* surface_;
  Canvas out_, cur_;
  SDL_Rect clip_{0, 0, 0, 0};
  std::vector<Between> columns_;  // an upright draw's pixel columns
  std::vector<u32> mixed_;        // a texel row mixed from two
};

}  // namespace

std::unique_ptr<Painter> makeSoftPainter(SDL_Surface* surface) {
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  Uint32 f = surface->format->format;
  if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return nullptr;
  return std::make_unique<SoftPainter>(surface);
}

}  // namespace eng

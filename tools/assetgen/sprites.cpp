// Particle sprites: soft pictures with transparency that the particle
// effects scatter, turn, scale and fade: smoke and fog wisps, a flame, water
// foam, drops and a puff of steam.

#include <algorithm>
#include <cmath>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

// Fills every pixel from a function of logical coordinates (x, y in 0..1
// across the picture) giving a colour with alpha.
template <class F>
void perPixel(DrawContext& c, F f) {
  Canvas& cv = c.p.canvas();
  for (int y = 0; y < cv.height(); ++y)
    for (int x = 0; x < cv.width(); ++x) {
      double u = (x + 0.5) / cv.width(), v = (y + 0.5) / cv.height();
      Col col = f(u, v);
      if (col.a > 0.002f) cv.blend(x, y, col, 1);
    }
}

float smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

void sprite(DrawContext& c) {
  std::string style = c.entry.get("style");
  std::uint32_t seed = c.seed;
  if (style == "smoke" || style == "steam") {
    // A wisp: noise shaped by a soft round (or tall, for steam) falloff, so
    // that no edge of the square shows when it turns.
    bool steam = style == "steam";
    perPixel(c, [&](double u, double v) {
      double dx = (u - 0.5) * 2, dy = (v - (steam ? 0.55 : 0.5)) * 2;
      if (steam) dy *= 0.85;
      double r = std::sqrt(dx * dx + dy * dy);
      float fall = 1 - smooth(0.35f, 1.0f, static_cast<float>(r));
      float n = fbm(u * 3.2, v * (steam ? 2.2 : 3.2), seed, 5) * 0.5f + 0.5f;
      float wisp = smooth(0.38f, 0.85f, n) * fall;
      float a = std::clamp(wisp * (steam ? 0.85f : 0.75f), 0.f, 1.f);
      return Col(0.96f, 0.96f, 1.0f, a);
    });
    return;
  }
  if (style == "flame") {
    // A tongue of fire: bright core, orange body, red fringe, flickering edge.
    perPixel(c, [&](double u, double v) {
      double x = (u - 0.5) * 2;
      double t = 1 - v;  // 0 at the bottom, 1 at the tip
      double width = 0.85 * std::pow(std::max(0.0, 1 - t), 0.55) * std::min(1.0, (t + 0.08) * 3.5);
      double n = fbm(u * 4, v * 3, seed, 3) * 0.18;
      double d = std::abs(x + n * t) / std::max(0.001, width);
      if (d >= 1) return Col(0, 0, 0, 0);
      float core = 1 - smooth(0.0f, 0.55f, static_cast<float>(d + t * 0.4));
      Col outer = Col::hex("#d8300c"), mid = Col::hex("#ff8a1c"), hot = Col::hex("#fff2a8");
      Col col = outer.mix(mid, smooth(0.0f, 0.6f, static_cast<float>(1 - d)));
      col = col.mix(hot, core);
      float a = (1 - smooth(0.6f, 1.0f, static_cast<float>(d))) * (1 - smooth(0.75f, 1.0f, static_cast<float>(t)));
      return col.withAlpha(std::clamp(a, 0.f, 1.f));
    });
    return;
  }
  Painter& p = c.p;
  Rng rng(seed);
  if (style == "foam") {
    // White froth: many small bubbles, denser toward the middle.
    p.layer(
        [&](Painter& q) {
          for (int i = 0; i < 70; ++i) {
            double a = rng.range(0, 6.283), r = std::pow(rng.uniform(), 0.7) * 0.42;
            double cx = c.w * (0.5 + r * std::cos(a)), cy = c.h * (0.55 + r * std::sin(a) * 0.8);
            double br = rng.range(2, 7) * (1 - r);
            q.fill(Path().circle(cx, cy, br), Col(1, 1, 1, static_cast<float>(rng.range(0.5, 0.9))));
            q.stroke(Path().circle(cx, cy, br), 0.6, Col(0.75f, 0.85f, 0.95f, 0.6f));
          }
        },
        [&](Canvas& cv) { cv.blur(0.8 * p.scale()); });
    return;
  }
  if (style == "drops") {
    // A few falling drops, pale blue with a white glint.
    for (int i = 0; i < 5; ++i) {
      double cx = rng.range(6, c.w - 6), cy = rng.range(8, c.h - 8), s = rng.range(3, 6);
      Path d;
      d.moveTo(cx, cy - s * 1.8)
          .cubicTo(cx + s * 0.9, cy - s * 0.4, cx + s, cy + s, cx, cy + s)
          .cubicTo(cx - s, cy + s, cx - s * 0.9, cy - s * 0.4, cx, cy - s * 1.8)
          .close();
      p.fill(d, Paint::radial({cx - s * 0.3, cy}, s * 1.5, s * 1.8,
                              {{0, Col(0.85f, 0.95f, 1, 0.95f)}, {1, Col(0.45f, 0.65f, 0.9f, 0.8f)}}));
      p.fill(Path().circle(cx - s * 0.35, cy - s * 0.1, s * 0.3), Col(1, 1, 1, 0.9f));
    }
    return;
  }
  if (style == "marker") {
    // The map's marker: a small glowing red pin head.
    double r = c.w / 2;
    p.fill(Path().circle(r, r, r), glow({r, r}, r, Col(1, 0.3f, 0.2f, 0.8f)));
    p.fill(Path().circle(r, r, r * 0.5),
           Paint::radial({r * 0.8, r * 0.8}, r * 0.6, r * 0.6, {{0, Col::hex("#ffd0c0")}, {1, Col::hex("#d02010")}}));
  }
}

}  // namespace

void addSpriteDrawers(DrawerMap& m) { m["sprite"] = sprite; }

}  // namespace assetgen

/*
 * Paints the backdrops that the pictures share straight onto a Painter, back to front, so whatever
 * is drawn later covers what came before. Nothing is kept between calls: callers pass position,
 * size and colours, and where shapes vary also a seed for a local Rng, so the number and order of
 * draws from it decide the look. A scene first gets its Palette from paletteFrom, and the
 * functions here lighten, darken or thin those colours. Larger pieces reuse smaller ones, as
 * treeLine does with tree and room with woodSurface.
 */
#include "assetgen/scenery.h"

#include <algorithm>
#include <cmath>

#include "assetgen/manifest.h"
#include "assetgen/noise.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

Palette paletteFrom(const Entry* e) {
  // These values fill Palette by position, so they must stay in the order in which the struct
  // declares its fields.
  Palette p{Col::hex("#1b1e3c"), Col::hex("#5b4a78"), Col::hex("#c88a6a"), Col::hex("#2e3424"), Col::hex("#9b978d"),
            Col::hex("#5a3f34"), Col::hex("#3a2720"), Col::hex("#6b3f22"), Col::hex("#3f2a1c"), Col::hex("#ffd08a"),
            Col::hex("#c8c6d8"), Col::hex("#9a2f2a"), Col::hex("#d9b04a")};
  if (!e) return p;
  // An empty value leaves the default in place, so an entry may override just a few colours.
  auto pick = [&](const char* k, Col& c) {
    std::string v = e->get(k);
    if (!v.empty()) c = Col::hex(v);
  };
  pick("sky", p.sky);
  pick("sky2", p.sky2);
  pick("horizon", p.horizon);
  pick("ground", p.ground);
  pick("stone", p.stone);
  pick("wall", p.wall);
  pick("wall2", p.wall2);
  pick("wood", p.wood);
  pick("floor", p.floor);
  pick("light", p.light);
  pick("fog", p.fog);
  pick("accent", p.accent);
  pick("gold", p.gold);
  return p;
}

// `horizon` must be above zero, since star brightness divides by it. The fill runs on below it to
// the bottom, where the scene layouts paint ground or masonry over it.
void nightSky(Painter& p, double w, double h, const Palette& pal, std::uint32_t seed, double horizon) {
  p.fill(Path().rect(0, 0, w, h),
         Paint::linear({0, 0}, {0, horizon}, {{0, pal.sky.darker(0.2)}, {0.6f, pal.sky2}, {1, pal.horizon}}));
  Rng rng(seed);
  // Stars thin out toward the horizon: with horizon 150 the lowest stands at y = 105, where its
  // opacity is scaled by 1 - 105/150 = 0.3.
  for (int i = 0; i < 70; ++i) {
    double x = rng.range(0, w), y = rng.range(0, horizon * 0.7), r = rng.range(0.3, 1.0);
    p.fill(Path().circle(x, y, r), Col(1, 1, 0.95f, static_cast<float>(rng.range(0.25, 0.85) * (1 - y / horizon))));
  }
  // Slow clouds.
  p.layer(
      [&](Painter& q) {
        // The clouds have a layer of their own so that the blur leaves the stars sharp. The blur
        // follows the painter's scale to stay in proportion to the shapes.
        for (int i = 0; i < 7; ++i) {
          double cx = rng.range(-40, w + 40), cy = rng.range(horizon * 0.15, horizon * 0.75);
          q.fill(Path().ellipse(cx, cy, rng.range(50, 110), rng.range(6, 14)), pal.sky2.lighter(0.15).withAlpha(0.35f));
        }
      },
      [&](Canvas& c) { c.blur(6 * p.scale()); });
}

void moon(Painter& p, double cx, double cy, double r) {
  // The halo goes first so that the disc covers its bright middle; for a radius of 13 it reaches
  // 39 units out.
  p.fill(Path().circle(cx, cy, r * 3), glow({cx, cy}, r * 3, Col(1, 0.95f, 0.8f, 0.25f)));
  p.fill(Path().circle(cx, cy, r), Paint::radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3, r * 1.3,
                                                 {{0, Col::hex("#fffaf0")}, {1, Col::hex("#e8dcc0")}}));
  p.fill(Path().circle(cx + r * 0.3, cy + r * 0.1, r * 0.22), Col(0.8f, 0.76f, 0.68f, 0.5f));
  p.fill(Path().circle(cx - r * 0.25, cy + r * 0.35, r * 0.15), Col(0.8f, 0.76f, 0.68f, 0.5f));
}

void manorSilhouette(Painter& p, double x, double y, double w, double h, const Palette& pal, bool lit,
                     std::uint32_t seed) {
  // From here on coordinates are in a 300 by 160 design space that is fitted to the given box.
  Fit f(p, x, y, w, h, 300, 160, true);
  Col body = pal.sky.darker(0.55);
  Col edge = pal.sky2.darker(0.3);
  // Main block, wings, towers and roofs.
  Path m;
  m.rect(40, 70, 220, 90);                       // main block
  m.rect(0, 95, 50, 65);                         // left wing
  m.rect(250, 95, 50, 65);                       // right wing
  m.rect(60, 30, 34, 130);                       // left tower
  m.rect(206, 40, 30, 120);                      // right tower
  m.polygon({{34, 72}, {150, 24}, {266, 72}});   // central roof
  m.polygon({{56, 32}, {77, 2}, {98, 32}});      // left spire
  m.polygon({{202, 42}, {221, 12}, {240, 42}});  // right spire
  m.polygon({{-4, 97}, {25, 80}, {54, 97}});
  m.polygon({{246, 97}, {275, 80}, {304, 97}});
  m.rect(130, 14, 8, 20);  // chimney
  m.rect(170, 22, 8, 18);
  p.fill(m, Paint::linear({0, 0}, {0, 160}, body.lighter(0.05), body));
  p.stroke(Path().moveTo(34, 72).lineTo(150, 24).lineTo(266, 72), 1.2, edge.withAlpha(0.7f));
  Rng rng(seed);
  // Windows: rows on each part; some lit.
  auto window = [&](double wx, double wy, double ww, double wh) {
    // Each call takes one random number when `lit` is set, so adding or reordering windows changes
    // which of the later ones glow.
    bool on = lit && rng.uniform() < 0.45;
    Col c = on ? pal.light : pal.sky.darker(0.2).lighter(0.08);
    if (on)
      p.fill(Path().circle(wx + ww / 2, wy + wh / 2, ww * 1.6),
             glow({wx + ww / 2, wy + wh / 2}, ww * 1.6, pal.light.withAlpha(0.35f)));
    p.fill(Path().rect(wx, wy, ww, wh), c);
    p.stroke(Path().moveTo(wx + ww / 2, wy).lineTo(wx + ww / 2, wy + wh), 0.6, body);
  };
  // The extra 6 units after the fourth window give x = 104, 118, 132, 146, then 166, 180, 194,
  // which stays between the towers (ending at 94, starting at 206).
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 7; ++i) window(104 + i * 14 + (i > 3 ? 6 : 0), 86 + r * 30, 7, 12);
  for (int r = 0; r < 3; ++r) window(72, 44 + r * 30, 9, 14);
  for (int r = 0; r < 3; ++r) window(216, 54 + r * 28, 9, 13);
  for (int i = 0; i < 2; ++i) window(12 + i * 18, 112, 7, 12);
  for (int i = 0; i < 2; ++i) window(262 + i * 18, 112, 7, 12);
  // The front door, warm.
  p.fill(Path().moveTo(140, 160).lineTo(140, 136).arcTo(150, 136, 10, 10, 180, 360).lineTo(160, 160).close(),
         lit ? pal.light.darker(0.3) : body.lighter(0.1));
}

// `x` is the middle of the trunk and `y` its foot. The crown can rise a little past `h`: a centre
// at 0.85 plus a radius of 0.26 gives 1.11 h.
void tree(Painter& p, double x, double y, double h, Col col, std::uint32_t seed) {
  Rng rng(seed);
  p.fill(Path().rect(x - h * 0.04, y - h * 0.35, h * 0.08, h * 0.35), col.darker(0.3));
  Path crown;
  for (int i = 0; i < 7; ++i) {
    double cx = x + rng.range(-0.22, 0.22) * h, cy = y - h * rng.range(0.45, 0.85), r = h * rng.range(0.16, 0.26);
    crown.circle(cx, cy, r);
  }
  p.fill(crown, Paint::linear({x, y - h}, {x, y - h * 0.3}, col.lighter(0.12), col));
}

void treeLine(Painter& p, double w, double y, double height, Col col, std::uint32_t seed, bool fadeBase) {
  Rng rng(seed);
  Path line;
  line.moveTo(0, y + height);
  // The ridge wanders between 0.15 height above `y` and 0.6 height below it, the sine adding a
  // slow swell to the random jags.
  for (double x = 0; x <= w + 10; x += 8)
    line.lineTo(x, y + height * rng.range(0.0, 0.45) + std::sin(x * 0.05) * height * 0.15);
  line.lineTo(w, y + height).close();
  if (fadeBase) p.fill(line, Paint::linear({0, y}, {0, y + height}, {{0, col}, {0.45f, col}, {1, col.withAlpha(0)}}));
  else p.fill(line, col);
  // One tree per 40 units of width, 12 for a width of 480, each with its own seed so that the
  // crowns differ.
  for (int i = 0; i < static_cast<int>(w / 40); ++i)
    tree(p, rng.range(0, w), y + height, height * rng.range(1.0, 1.7), col, seed + i);
}

void hedge(Painter& p, double x, double y, double w, double h, Col col, std::uint32_t seed) {
  Rng rng(seed);
  Path b;
  // The step of 0.45 h is less than two of the smallest radii (0.84 h), so neighbouring circles
  // overlap without gaps. `h` must be above zero or the loop would not advance.
  for (double cx = x + h * 0.3; cx < x + w; cx += h * 0.45)
    b.circle(cx, y + h * 0.45 + rng.range(-2, 2), h * rng.range(0.42, 0.55));
  b.rect(x, y + h * 0.45, w, h * 0.55);
  p.fill(b, Paint::linear({0, y}, {0, y + h}, col.lighter(0.15), col.darker(0.3))
                .withGrain(0.08f, grainTexture(seed, 0.4)));
}

void fogBands(Painter& p, double w, double h, Col col, std::uint32_t seed, double y0, double y1, float strength) {
  Rng rng(seed);
  p.layer(
      [&](Painter& q) {
        // `y0` and `y1` bound only the centres, so fog spreads past them. Each ellipse has the
        // full `strength` as its opacity, and overlaps grow denser.
        for (int i = 0; i < 14; ++i) {
          double cy = rng.range(y0, y1), cx = rng.range(-60, w + 60);
          q.fill(Path().ellipse(cx, cy, rng.range(70, 160), rng.range(8, 22)), col.withAlpha(strength));
        }
      },
      [&](Canvas& c) { c.blur(9 * p.scale()); });
  (void)h;
}

void woodSurface(Painter& p, double x, double y, double w, double h, Col col, std::uint32_t seed) {
  Paint wood = Paint::linear({0, y}, {0, y + h}, col.lighter(0.1), col.darker(0.2));
  wood.withGrain(0.09f, woodTexture(seed, 0.05));
  p.fill(Path().rect(x, y, w, h), wood);
  // Board joints: a width of 480 from x = 0 gets them at 60, 150, 240, 330 and 420, while a
  // surface of 60 or less gets none.
  for (double px = x + 60; px < x + w; px += 90)
    p.stroke(Path().moveTo(px, y).lineTo(px, y + h), 1, col.darker(0.45).withAlpha(0.5f));
}

void room(Painter& p, double w, double h, const Palette& pal, std::uint32_t seed, double floorY) {
  // Wall with a faint damask, a dado rail, wainscot and a wooden floor.
  Paint wall = Paint::linear({0, 0}, {0, floorY}, pal.wall.lighter(0.05), pal.wall.darker(0.25));
  wall.withGrain(0.05f, grainTexture(seed, 0.05));
  p.fill(Path().rect(0, 0, w, floorY), wall);
  Rng rng(seed);
  // Odd rows shift by 20, half the spacing, to stagger the pattern. With floorY 210 the rows lie
  // at 18, 52, 86 and 120, above the rail.
  for (double yy = 18; yy < floorY * 0.62; yy += 34)
    for (double xx = (static_cast<int>(yy / 34) % 2) * 20 + 10; xx < w; xx += 40)
      p.fill(Path().star(xx, yy, 5, 2.2, 4, 45), pal.wall.lighter(0.12).withAlpha(0.35f));
  double dado = floorY * 0.64;
  p.fill(Path().rect(0, dado, w, floorY - dado),
         Paint::linear({0, dado}, {0, floorY}, pal.wood.darker(0.1), pal.wood.darker(0.4)));
  // Panels are floorY * 0.36 - 16 high, so floorY must exceed about 45 for them to have any
  // height.
  for (double xx = 20; xx < w; xx += 70)
    p.stroke(Path().roundRect(xx, dado + 8, 50, floorY - dado - 16, 3), 1.2, pal.wood.darker(0.55));
  p.fill(Path().rect(0, dado - 4, w, 6), pal.wood.lighter(0.15));
  woodSurface(p, 0, floorY, w, h - floorY, pal.floor, seed + 7);
  p.fill(Path().rect(0, floorY, w, 5), Col(0, 0, 0, 0.35f));
}

// Call it after everything it should darken. The middle stays clear up to 0.55 of the radii; at
// 480 by 320 the corners lie at about 0.89 and get roughly three quarters of `strength`.
void vignette(Painter& p, double w, double h, float strength) {
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.75, h * 0.85, {{0.55f, Col(0, 0, 0, 0)}, {1, Col(0, 0, 0, strength)}}));
}

}  // namespace assetgen

// The storehouse and the wine cellar of Act 2: the storehouse's front with
// its padlocked door, the padlock's symbol strips and face, the inside of
// the storehouse with its bench, the cellar's door, vault, lamp and barrels,
// the barrel lids (with the marks that only the purple light shows), the
// wine shelf and the passage behind it. They join the library of things, so
// backgrounds draw them into their regions and object pictures name them by
// `icon`.
//
// The padlock's strip carries ten symbols 46 points apart; a strip at stop
// N shows its symbol N under the padlock's red mark. Symbols 4, 6 and 8 are
// the crescent moon, the key and the star that the kitchen bottle's message
// shows from top to bottom.

#include <cmath>
#include <string>

#include "assetgen/clue_answers.h"
#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

const Col kStone = Col::hex("#8d8578");
const Col kOak = Col::hex("#6e4526");
const Col kIron = Col::hex("#2a2a30");
const Col kBrass = Col::hex("#c9a13b");
const Col kGlass = Col::hex("#24452e");
const Col kPurple = Col::hex("#b45cff");
const Col kInk = Col::hex("#3a2010");

Paint stoneWall(double x0, double y0, double x1, double y1, Col c, std::uint32_t seed) {
  return Paint::linear({x0, y0}, {x1, y1}, c.lighter(0.08), c.darker(0.3)).withGrain(0.09f, grainTexture(seed, 0.12));
}

// Courses of stone blocks over a rectangle.
void masonry(Painter& p, double x, double y, double w, double h, Col c, std::uint32_t seed, double bh = 22) {
  p.fill(Path().rect(x, y, w, h), stoneWall(x, y, x + w, y + h, c, seed));
  for (double yy = y; yy < y + h; yy += bh)
    for (double xx = x + (static_cast<int>((yy - y) / bh) % 2) * 24 - 24; xx < x + w; xx += 48)
      p.stroke(Path().rect(std::max(xx, x), yy, std::min(48.0, x + w - std::max(xx, x)), bh), 0.8,
               c.darker(0.5).withAlpha(0.7f));
}

void planks(Painter& p, double x, double y, double w, double h, Col wood, std::uint32_t seed, double pw = 14) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, 0}, {x + w, 0}, wood.darker(0.15), wood.lighter(0.05))
                                      .withGrain(0.12f, woodTexture(seed, 0.08)));
  for (double xx = x + pw; xx < x + w - 1; xx += pw)
    p.stroke(Path().moveTo(xx, y).lineTo(xx, y + h), 1, wood.darker(0.6));
}

// ---------------------------------------------------------------- the storehouse

// The storehouse's front: a stone wall under a tiled eave, a small window
// on the left with a ledge above it (where the battery lies), gravel below.
void storefront(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  masonry(p, x, y + 18, w, h - 58, kStone, 51);
  // The eave.
  p.fill(Path().polygon({{x, y}, {x + w, y}, {x + w, y + 22}, {x, y + 22}}),
         Paint::linear({0, y}, {0, y + 22}, Col::hex("#7a3424"), Col::hex("#42180e")));
  for (double xx = x; xx < x + w; xx += 16)
    p.stroke(Path().moveTo(xx, y).lineTo(xx + 4, y + 22), 1, Col::hex("#2a0e08"));
  // The window below the ledge.
  double wx = 62, wy = 192, ww = 78, wh = 62;
  p.fill(Path().rect(wx - 6, wy - 8, ww + 12, 8), kStone.lighter(0.15));  // the ledge
  p.fill(Path().rect(wx, wy, ww, wh), Paint::linear({0, wy}, {0, wy + wh}, Col::hex("#1a2230"), Col::hex("#0c1018")));
  p.stroke(Path()
               .rect(wx, wy, ww, wh)
               .moveTo(wx + ww / 2, wy)
               .lineTo(wx + ww / 2, wy + wh)
               .moveTo(wx, wy + wh / 2)
               .lineTo(wx + ww, wy + wh / 2),
           3, kOak.darker(0.4));
  p.fill(Path().rect(wx - 6, wy + wh, ww + 12, 6), kStone.darker(0.1));
  // Gravel, level with the foot of the open door.
  double gy = y + h - 40;
  p.fill(Path().rect(x, gy, w, 40),
         Paint::linear({0, gy}, {0, y + h}, Col(0.42f, 0.4f, 0.36f, 1), Col(0.24f, 0.22f, 0.2f, 1))
             .withGrain(0.14f, grainTexture(52, 0.7)));
}

// The storehouse door shut: oak planks in a stone frame, an iron hasp and
// a brass padlock with three little windows.
void padlockedDoor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x - 6, y - 6, w + 12, h + 6), kStone.darker(0.35));
  p.fill(Path().rect(x - 10, y + h, w + 20, 22),
         Paint::linear({0, y + h}, {0, y + h + 22}, kStone.lighter(0.1), kStone.darker(0.3)));  // the sill
  planks(p, x, y, w, h, kOak, 53, w / 6);
  for (double t : {0.18, 0.78}) p.fill(Path().rect(x, y + h * t, w, 8), kIron.lighter(0.1));
  double cx = x + w * 0.22, cy = y + h * 0.5;
  p.fill(Path().roundRect(cx - 8, cy - 26, 16, 30, 3), kIron);
  p.stroke(Path().arcTo(cx, cy + 4, 9, 11, 180, 360), 3.5, Col::hex("#9aa0a8"));
  Path body;
  body.roundRect(cx - 13, cy + 4, 26, 28, 4);
  p.shadow(body, Col(0, 0, 0, 0.5f), 2, 1, 2);
  p.fill(body, Paint::linear({cx - 13, 0}, {cx + 13, 0}, kBrass.lighter(0.3), kBrass.darker(0.3)));
  for (int i = 0; i < 3; ++i) p.fill(Path().rect(cx - 8, cy + 8 + i * 8, 16, 5), Col::hex("#2a2010"));
}

// The open door: the dark inside of the storehouse, a shelf glimpsed, and
// the door leaf swung in against the right of the frame.
void storehouseOpen(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, 0}, {x + w, 0}, Col::hex("#0e0b08"), Col::hex("#2a2016")));
  p.fill(Path().rect(x + w * 0.1, y + h * 0.35, w * 0.6, 5), kOak.darker(0.5));
  p.fill(Path().rect(x + w * 0.15, y + h * 0.25, 10, h * 0.1), Col::hex("#5a6470"));
  Path leaf;
  leaf.polygon({{x + w * 0.78, y}, {x + w, y + h * 0.04}, {x + w, y + h}, {x + w * 0.78, y + h * 0.97}});
  p.fill(leaf, Paint::linear({x + w * 0.78, 0}, {x + w, 0}, kOak.darker(0.3), kOak.lighter(0.1))
                   .withGrain(0.1f, woodTexture(54, 0.1)));
  p.stroke(leaf, 1.5, kOak.darker(0.6));
}

// ---------------------------------------------------------------- the padlock

// Symbol `n` (0 to 9) of the padlock's strips, centred on (cx, cy).
void padlockSymbol(Painter& p, int n, double cx, double cy, double r, Col ink) {
  switch (n) {
    case 0:
      p.stroke(Path().circle(cx, cy, r * 0.8), r * 0.22, ink);
      break;
    case 1:
      p.fill(Path().polygon({{cx, cy - r}, {cx + r * 0.9, cy + r * 0.75}, {cx - r * 0.9, cy + r * 0.75}}), ink);
      break;
    case 2:
      p.fill(Path().rect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5), ink);
      break;
    case 3:
      p.stroke(Path().moveTo(cx - r, cy).lineTo(cx + r, cy).moveTo(cx, cy - r).lineTo(cx, cy + r), r * 0.3, ink, 1,
               Cap::Butt);
      break;
    case kStripMoon: {
      Path m;
      double k = r / 34;
      m.arcTo(cx, cy, 34 * k, 34 * k, -70, -340)
          .arcTo(cx + 30.9 * k, cy - 14.3 * k, 26 * k, 26 * k, 87.8, 222.4)
          .close();
      p.fill(m, ink);
      break;
    }
    case 5:
      p.fill(Path().polygon({{cx, cy - r}, {cx + r * 0.7, cy}, {cx, cy + r}, {cx - r * 0.7, cy}}), ink);
      break;
    case kStripKey: {
      ThingOptions o = ThingOptions::parse("style=big");
      o.kv["colour"] = "#3a2010";
      drawThing(p, "key", cx - r * 1.3, cy - r * 0.75, r * 2.6, r * 1.5, o);
      break;
    }
    case 7:
      p.stroke(Path()
                   .moveTo(cx - r, cy + r * 0.2)
                   .cubicTo(cx - r * 0.5, cy - r * 0.8, cx, cy + r * 0.8, cx + r * 0.1, cy - r * 0.1)
                   .cubicTo(cx + r * 0.3, cy - r * 0.8, cx + r * 0.7, cy + r * 0.5, cx + r, cy - r * 0.3),
               r * 0.22, ink);
      break;
    case kStripStar:
      p.fill(Path().star(cx, cy, r, r * 0.4, 5), ink);
      break;
    default:
      p.stroke(Path().circle(cx, cy, r * 0.85).moveTo(cx - r * 0.6, cy + r * 0.6).lineTo(cx + r * 0.6, cy - r * 0.6),
               r * 0.2, ink);
      break;
  }
}

// A brass strip with the ten symbols.
void padlockStrip(DrawContext& c) {
  Painter& p = c.p;
  p.fill(Path().rect(0, 0, c.w, c.h),
         Paint::linear({0, 0}, {0, c.h},
                       {{0, kBrass.darker(0.2)}, {0.5f, kBrass.lighter(0.25)}, {1, kBrass.darker(0.35)}}));
  for (int n = 0; n < 10; ++n) {
    double cx = kStripFirstSymbol + kStripSymbolStep * n;
    p.fill(Path().roundRect(cx - 20, 5, 40, c.h - 10, 4), Col::hex("#efe2bc"));
    padlockSymbol(p, n, cx, c.h / 2, 15, kInk);
    p.stroke(Path().moveTo(cx + 23, 0).lineTo(cx + 23, c.h), 1, kBrass.darker(0.5));
  }
}

// The padlock's face over the strips: a big brass padlock on the door with
// a window for each strip; the symbol under the red marks is the one read.
void padlockFace(DrawContext& c) {
  Painter& p = c.p;
  // The door's planks around the padlock.
  planks(p, 0, 0, c.w, c.h, kOak.darker(0.2), 55, 40);
  // The shackle and the body.
  p.stroke(Path().moveTo(150, 125).lineTo(150, 70).arcTo(240, 70, 90, 60, 180, 360).lineTo(330, 125), 22,
           Col::hex("#8e949c"));
  Path body;
  body.roundRect(104, 112, 272, 196, 18);
  p.shadow(body, Col(0, 0, 0, 0.6f), 8, 3, 5);
  p.fill(body, Paint::linear({104, 0}, {376, 0},
                             {{0, kBrass.darker(0.3)}, {0.45f, kBrass.lighter(0.3)}, {1, kBrass.darker(0.4)}}));
  p.stroke(body, 2, kBrass.darker(0.6));
  // Windows onto the strips: three symbols of each show, the middle one read.
  const double rows[3] = {136, 185.5, 236};
  Canvas& cv = p.canvas();
  for (double wy : rows) {
    p.fill(Path().rect(148, wy - 3, 144, 55), kBrass.darker(0.55));
  }
  // Cut the windows out, so that the strips show through.
  for (double wy : rows) {
    double s = p.scale();
    int x0 = static_cast<int>(std::lround(150.5 * s)), x1 = static_cast<int>(std::lround(288.5 * s));
    int y0 = static_cast<int>(std::lround(wy * s)), y1 = static_cast<int>(std::lround((wy + 49) * s));
    for (int yy = std::max(0, y0); yy < std::min(cv.height(), y1); ++yy)
      for (int xx = std::max(0, x0); xx < std::min(cv.width(), x1); ++xx) {
        float* px = cv.px(xx, yy);
        px[0] = px[1] = px[2] = px[3] = 0;
      }
    // The red marks above and below the symbol that is read.
    Col red = Col::hex("#c8281e");
    double rx = kPadlockReadX;
    p.fill(Path().polygon({{rx - 7.5, wy - 2}, {rx + 7.5, wy - 2}, {rx, wy + 6}}), red);
    p.fill(Path().polygon({{rx - 7.5, wy + 51}, {rx + 7.5, wy + 51}, {rx, wy + 43}}), red);
  }
}

// ---------------------------------------------------------------- inside the storehouse

// A workbench along the storehouse's wall, tools hanging above it.
void workbench(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, 12), Paint::linear({0, y}, {0, y + 12}, kOak.lighter(0.15), kOak.darker(0.2))
                                       .withGrain(0.1f, woodTexture(56, 0.1)));
  for (double lx : {x + 10, x + w - 22}) p.fill(Path().rect(lx, y + 12, 12, h - 12), kOak.darker(0.35));
  p.fill(Path().rect(x + 10, y + h * 0.7, w - 20, 8), kOak.darker(0.3));
}

// A loose sheet of paper lying on the bench, typed lines and a sketch.
void sheet(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path s;
  s.polygon({{x + 3, y + 4}, {x + w - 2, y + 1}, {x + w - 4, y + h - 2}, {x + 1, y + h - 4}});
  p.shadow(s, Col(0, 0, 0, 0.5f), 2, 1, 2);
  p.fill(s, Paint(Col::hex("#f2ecdc")).withGrain(0.05f, grainTexture(57, 0.3)));
  for (double ly = y + 7; ly < y + h - 5; ly += 4)
    p.stroke(Path().moveTo(x + 8, ly).lineTo(x + w * 0.6, ly), 0.9, Col(0.15f, 0.15f, 0.2f, 0.7f));
  p.stroke(Path().rect(x + w * 0.66, y + 6, w * 0.26, h - 13), 1, Col(0.15f, 0.15f, 0.2f, 0.7f));
}

// A shovel standing on its blade against the wall, filling its picture:
// a long wooden shaft with a D-grip and a steel blade at the foot.
void standingShovel(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double cx = x + w / 2;
  Col wood = Col::hex("#9a6a3a"), steel = Col::hex("#a9b0b8");
  p.fill(Path().ellipse(cx, y + h - 3, w * 0.45, 3), Col(0, 0, 0, 0.35f));
  p.fill(Path().rect(cx - 4, y + 22, 8, h * 0.62),
         Paint::linear({cx - 4, 0}, {cx + 4, 0}, wood.lighter(0.2), wood.darker(0.35)));
  p.stroke(Path().roundRect(cx - 14, y + 2, 28, 24, 6), 5, wood.darker(0.2));
  Path blade;
  double top = y + h * 0.64;
  blade.moveTo(cx - w * 0.38, top)
      .lineTo(cx + w * 0.38, top)
      .lineTo(cx + w * 0.36, y + h * 0.88)
      .quadTo(cx, y + h, cx - w * 0.36, y + h * 0.88)
      .close();
  p.fill(blade, Paint::linear({cx - w * 0.4, 0}, {cx + w * 0.4, 0},
                              {{0, steel.darker(0.35)}, {0.4f, steel.lighter(0.3)}, {1, steel.darker(0.4)}}));
  p.stroke(blade, 1.5, steel.darker(0.6));
  p.fill(Path().rect(cx - 7, top - 10, 14, 12), steel.darker(0.2));
}

// ---------------------------------------------------------------- the cellar

// The cellar's entrance: a stone front sunk into a grassy bank, an arched
// doorway (dark inside; the door is a picture of its own) and steps.
void cellarFront(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  masonry(p, x, y, w, h, kStone.darker(0.1), 58);
  Path arch;
  arch.moveTo(127, 276).lineTo(127, 120).arcTo(221.5, 120, 94.5, 80, 180, 360).lineTo(316, 276).close();
  p.fill(arch, kStone.lighter(0.1));
  Path hole;
  hole.moveTo(137, 276).lineTo(137, 125).arcTo(221.5, 125, 84.5, 70, 180, 360).lineTo(306, 276).close();
  p.fill(hole, Paint::linear({0, 60}, {0, 276}, Col::hex("#050403"), Col::hex("#1e1812")));
  for (int i = 0; i < 3; ++i)
    p.fill(Path().rect(110 - i * 10, 276 + i * 14, 224 + i * 20, 14), kStone.darker(0.2 + 0.1 * i));
}

// The cellar's vault: brick arches over a stone floor, barrels in the dark.
void cellarVault(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col brick = Col::hex("#6a4030");
  masonry(p, x, y, w, h, brick, 59, 14);
  p.fill(Path().rect(x, y + h * 0.78, w, h * 0.22),
         Paint::linear({0, y + h * 0.78}, {0, y + h}, kStone.darker(0.3), kStone.darker(0.7))
             .withGrain(0.1f, grainTexture(60, 0.3)));
  for (double ax : {x - 60, x + w * 0.5 - 10, x + w + 40})
    p.stroke(Path().arcTo(ax, y + h * 0.8, w * 0.4, h * 0.75, 180, 360), 10, brick.darker(0.4));
  if (o.flag("lit")) p.fill(Path().rect(x, y, w, h), glow({93, 90}, 420, kPurple.withAlpha(0.45f)), 1, true);
}

// An iron wall lamp with an empty socket, or lit with the purple bulb.
void wallLamp(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  double cx = x + w / 2, cy = y + h * 0.45;
  bool lit = o.flag("lit");
  if (lit) p.fill(Path().circle(cx, cy, w * 0.9), glow({cx, cy}, w * 0.9, kPurple.withAlpha(0.8f)), 1, true);
  p.fill(Path().rect(cx - 30, y + h * 0.78, 60, 10), kIron);
  p.stroke(Path().moveTo(cx, y + h * 0.8).lineTo(cx, cy + 22), 6, kIron);
  Path shade;
  shade.polygon({{cx - 36, cy + 24}, {cx + 36, cy + 24}, {cx + 18, cy - 26}, {cx - 18, cy - 26}});
  p.fill(shade, Col(0.12f, 0.1f, 0.1f, lit ? 0.25f : 0.55f));
  p.stroke(shade, 3, kIron);
  p.fill(Path().rect(cx - 8, cy + 10, 16, 14), Col::hex("#6a6a70"));
  if (lit) drawThing(p, "bulb", cx - 14, cy - 22, 28, 36, ThingOptions::parse("colour=#c88cff lit"));
  else p.fill(Path().circle(cx, cy + 6, 5), Col::hex("#141416"));
}

// The round end of a barrel with its hoops.
void barrelEnd(Painter& p, double cx, double cy, double r, std::uint32_t seed) {
  p.fill(Path().circle(cx, cy, r),
         Paint::radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3, r * 1.3, {{0, kOak.lighter(0.15)}, {1, kOak.darker(0.5)}})
             .withGrain(0.1f, woodTexture(seed, 0.12)));
  p.stroke(Path().circle(cx, cy, r - 2), 4, kIron.lighter(0.15));
  p.stroke(Path().circle(cx, cy, r * 0.72), 1.2, kOak.darker(0.6));
}

// A stack of barrels on their sides.
void barrelStack(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double r = w / 4.2;
  int n = 0;
  for (double by = y + h - r; by > y + r * 0.5; by -= r * 1.75, ++n)
    for (int i = 0; i < 2; ++i) barrelEnd(p, x + r * 1.05 + i * r * 2.1, by, r, 61 + n * 2 + i);
}

// The archway into the back of the cellar, drawn as a way through: a brick
// tunnel whose vaults recede to a faint light at its far end, its floor
// running away from the sill.
void cellarArchway(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  auto arch = [](double ax, double ay, double aw, double ah) {
    Path a;
    a.moveTo(ax, ay + ah)
        .lineTo(ax, ay + aw / 2)
        .arcTo(ax + aw / 2, ay + aw / 2, aw / 2, aw / 2, 180, 360)
        .lineTo(ax + aw, ay + ah)
        .close();
    return a;
  };
  Path opening = arch(x, y, w, h);
  p.fill(opening, Col::hex("#0a0604"));
  // The vaults, each smaller and dimmer toward the far end, and the far
  // opening lit by the cellar beyond.
  double cx = x + w / 2, bottom = y + h;
  for (int i = 1; i <= 3; ++i) {
    double t = i / 4.0, aw = w * (1 - 0.6 * t), ah = h * (1 - 0.45 * t);
    p.stroke(arch(cx - aw / 2, bottom - ah - h * 0.12 * t, aw, ah), 2.5 - 0.5 * i,
             Col::hex("#6a3a26").withAlpha(0.9f - 0.2f * i));
  }
  double fw = w * 0.32, fh = h * 0.42, fy = bottom - fh - h * 0.14;
  p.fill(arch(cx - fw / 2, fy, fw, fh), Paint::radial({cx, fy + fh * 0.6}, fw, fh,
                                                       {{0, Col::hex("#c89050")}, {1, Col::hex("#5a3420")}}));
  // The floor: from the sill to the far opening's foot, with joints.
  Path floor;
  floor.polygon({{x + 3, bottom}, {x + w - 3, bottom}, {cx + fw / 2, fy + fh}, {cx - fw / 2, fy + fh}});
  p.fill(floor, Paint::linear({0, fy + fh}, {0, bottom}, Col::hex("#5a4030"), Col::hex("#2a1c14")));
  for (int i = 1; i < 4; ++i) {
    double t = i / 4.0, ly = fy + fh + (bottom - fy - fh) * t * t;
    double half = fw / 2 + (w / 2 - 3 - fw / 2) * t * t;
    p.stroke(Path().moveTo(cx - half, ly).lineTo(cx + half, ly), 0.8, Col(0, 0, 0, 0.45f));
  }
  p.stroke(opening, 5, Col::hex("#4a2a1e"));
}

// The barrel wall close up: six barrels round a central one, their rims
// drawn where the lids sit, the central barrel's engraved band.
void barrelWall(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool purple = o.flag("purple");
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#2a1a12"), Col::hex("#120a06")));
  const double centres[7][2] = {{181, 52.5},  {298, 51.5}, {371, 164},  {308, 268.5},
                                {176.5, 269}, {115, 158},  {236.5, 162}};
  for (int i = 0; i < 7; ++i) barrelEnd(p, centres[i][0], centres[i][1], i == 6 ? 64 : 58, 70 + i);
  if (purple) p.fill(Path().rect(x, y, w, h), Paint(kPurple.withAlpha(0.28f)), 1, true);
}

// A barrel lid: a round wooden lid with an iron rim. Under the purple light
// it shows a glowing arrow that points up when the lid stands
// upright (`style arrow`); in ordinary light a plain knot sits off-centre, which tells
// nothing.
void barrelLid(DrawContext& c) {
  Painter& p = c.p;
  double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 2;
  bool mark = c.entry.get("style") == "arrow";
  bool centre = c.entry.get("style") == "centre";
  Col wood = mark || centre ? kOak.mix(kPurple, 0.25f) : kOak;
  p.fill(Path().circle(cx, cy, r),
         Paint::radial({cx - r * 0.3, cy - r * 0.3}, r * 1.4, r * 1.4, {{0, wood.lighter(0.2)}, {1, wood.darker(0.45)}})
             .withGrain(0.12f, woodTexture(c.seed, 0.15)));
  for (double t : {-0.35, 0.0, 0.35})
    p.stroke(Path().moveTo(cx + r * t, cy - r * 0.95).lineTo(cx + r * t, cy + r * 0.95), 1, wood.darker(0.6));
  p.stroke(Path().circle(cx, cy, r - 3), 5, kIron.lighter(0.2));
  if (mark) {
    Col glowCol = Col::hex("#e8c8ff");
    Path arrow;
    arrow.polygon({{cx, cy - r * 0.72},
                   {cx + r * 0.32, cy - r * 0.3},
                   {cx + r * 0.12, cy - r * 0.3},
                   {cx + r * 0.12, cy + r * 0.55},
                   {cx - r * 0.12, cy + r * 0.55},
                   {cx - r * 0.12, cy - r * 0.3},
                   {cx - r * 0.32, cy - r * 0.3}});
    p.fill(Path().circle(cx, cy, r * 0.8), glow({cx, cy - r * 0.1}, r * 0.8, kPurple.withAlpha(0.7f)), 1, true);
    p.fill(arrow, glowCol);
  } else if (centre) {
    // The central lid: carved rings and a keyhole-like slot, no mark.
    p.stroke(Path().circle(cx, cy, r * 0.55), 2, wood.darker(0.6));
    p.fill(Path().roundRect(cx - 4, cy - 12, 8, 24, 3), wood.darker(0.7));
  } else {
    p.fill(Path().ellipse(cx + r * 0.3, cy + r * 0.25, r * 0.1, r * 0.07), wood.darker(0.6));
  }
}

// ---------------------------------------------------------------- the back of the cellar

// The wine shelf as seen from the back of the cellar: a tall rack of bottle
// ends, set into the wall. `open` shows the dark passage where it stood.
void wineShelf(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  p.fill(Path().rect(x, y, w, h), kOak.darker(0.35));
  double cell = o.num("cell", 21);  // the same cells in every part of the shelf
  for (double yy = y + 4; yy + cell <= y + h; yy += cell)
    for (double xx = x + 4; xx + cell <= x + w; xx += cell) {
      p.fill(Path().rect(xx, yy, cell - 2, cell - 2), Col::hex("#140c06"));
      p.fill(Path().circle(xx + cell / 2 - 1, yy + cell / 2 - 1, cell * 0.32), kGlass);
      p.fill(Path().circle(xx + cell / 2 - 3, yy + cell / 2 - 3, cell * 0.1), Col(1, 1, 1, 0.25f));
    }
  if (o.flag("open"))
    p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#020202"), Col::hex("#1a120c")));
}

// The wine shelf close up: bottles in every cell of the rack. The cell at
// (125.5, 150) holds the bottle that the empty place covers until it is
// placed.
void shelfRack(DrawContext& c) {
  Painter& p = c.p;
  p.fill(Path().rect(0, 0, c.w, c.h),
         Paint::linear({0, 0}, {c.w, 0}, kOak.darker(0.1), kOak.darker(0.45)).withGrain(0.1f, woodTexture(62, 0.08)));
  const double cell = 71;
  for (double yy = 8; yy + cell <= c.h; yy += cell)
    for (double xx = 125.5 - cell; xx + cell <= c.w; xx += cell) {
      if (xx < 0) continue;
      p.fill(Path().rect(xx + 3, yy + 3, cell - 6, cell - 6), Col::hex("#140c06"));
      p.fill(Path().circle(xx + cell / 2, yy + cell / 2, 24),
             Paint::radial({xx + 28, yy + 28}, 30, 30, {{0, kGlass.lighter(0.3)}, {1, kGlass.darker(0.5)}}));
      p.fill(Path().circle(xx + cell / 2, yy + cell / 2, 8), Col::hex("#0a140c"));
      p.fill(Path().circle(xx + 28, yy + 27, 5), Col(1, 1, 1, 0.3f));
    }
  for (double yy = 8; yy <= c.h; yy += cell) p.fill(Path().rect(0, yy - 3, c.w, 6), kOak.lighter(0.1));
}

// The empty cell of the rack, where a bottle is missing.
void emptyCell(DrawContext& c) {
  Painter& p = c.p;
  p.fill(Path().rect(0, 0, c.w, c.h), kOak.darker(0.1));
  p.fill(Path().rect(3, 3, c.w - 6, c.h - 6), Col::hex("#0a0604"));
  p.stroke(Path().circle(c.w / 2, c.h / 2, 24), 1.5, Col(1, 1, 1, 0.12f));
}

// The wall to the left of the shelf's recess, which the shelf slides
// behind; the rest of the picture is left clear.
void wallCover(DrawContext& c) {
  Painter& p = c.p;
  masonry(p, 0, 0, 152, c.h, kStone.darker(0.25), 63);
  p.fill(Path().rect(146, 0, 6, c.h), Paint::linear({146, 0}, {152, 0}, kStone.lighter(0.1), kStone.darker(0.5)));
}

// The passage behind the shelf: a dark tunnel going down, iron rungs in
// its floor and a faint light far below.
void passage(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#000000"), Col::hex("#1c1610")));
  p.fill(Path().ellipse(x + w / 2, y + h * 0.42, w * 0.18, h * 0.1),
         glow({x + w / 2, y + h * 0.42}, w * 0.3, Col(0.6f, 0.75f, 1, 0.35f)));
  for (int i = 0; i < 5; ++i) {
    double t = i / 5.0, ry = y + h * (0.55 + 0.09 * i), half = w * (0.12 + 0.07 * i);
    p.stroke(Path().moveTo(x + w / 2 - half, ry).lineTo(x + w / 2 + half, ry), 3 + t * 3, Col::hex("#5a5e66"));
  }
  p.stroke(Path().rect(x + 1, y + 1, w - 2, h - 2), 3, kStone.darker(0.4));
}

// A note pinned to a barrel in the cook's hand.
void cookNote(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path paper;
  paper.polygon({{x + 4, y + 6}, {x + w - 5, y + 3}, {x + w - 2, y + h - 4}, {x + 5, y + h - 2}});
  p.shadow(paper, Col(0, 0, 0, 0.5f), 2, 1, 2);
  p.fill(paper, Paint(Col::hex("#efe6cf")).withGrain(0.05f, grainTexture(64, 0.3)));
  for (double ly = y + h * 0.3; ly < y + h * 0.85; ly += h * 0.13)
    p.stroke(Path().moveTo(x + w * 0.15, ly).lineTo(x + w * 0.82, ly), 1.1, Col(0.2f, 0.25f, 0.45f, 0.7f));
  p.fill(Path().circle(x + w / 2, y + 7, 3), Col::hex("#c8302a"));
}

// A barrel standing upright, its top as a shelf.
void barrelUpright(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path b;
  b.moveTo(x + w * 0.08, y)
      .lineTo(x + w * 0.92, y)
      .quadTo(x + w * 1.04, y + h / 2, x + w * 0.92, y + h)
      .lineTo(x + w * 0.08, y + h)
      .quadTo(x - w * 0.04, y + h / 2, x + w * 0.08, y)
      .close();
  p.fill(b,
         Paint::linear({x, 0}, {x + w, 0}, {{0, kOak.darker(0.5)}, {0.45f, kOak.lighter(0.1)}, {1, kOak.darker(0.55)}})
             .withGrain(0.1f, woodTexture(65, 0.1)));
  for (double t : {0.15, 0.5, 0.85}) p.fill(Path().rect(x + w * 0.02, y + h * t - 3, w * 0.96, 6), kIron.lighter(0.15));
  p.fill(Path().ellipse(x + w / 2, y + 2, w * 0.42, 6), kOak.lighter(0.15));
}

}  // namespace

void addCellarThings(
    std::map<std::string, std::function<void(Painter&, double, double, double, double, const ThingOptions&)>>& m) {
  m["storefront"] = storefront;
  m["padlockeddoor"] = padlockedDoor;
  m["storehouseopen"] = storehouseOpen;
  m["workbench"] = workbench;
  m["sheet"] = sheet;
  m["standingshovel"] = standingShovel;
  m["cellarfront"] = cellarFront;
  m["cellarvault"] = cellarVault;
  m["walllamp"] = wallLamp;
  m["barrelstack"] = barrelStack;
  m["cellararchway"] = cellarArchway;
  m["barrelwall"] = barrelWall;
  m["wineshelf"] = wineShelf;
  m["passage"] = passage;
  m["cooknote"] = cookNote;
  m["barrelupright"] = barrelUpright;
}

void addCellarDrawers(DrawerMap& m) {
  m["padlockstrip"] = padlockStrip;
  m["padlockface"] = padlockFace;
  m["barrellid"] = barrelLid;
  m["shelfrack"] = shelfRack;
  m["emptycell"] = emptyCell;
  m["wallcover"] = wallCover;
}

}  // namespace assetgen

// The gardens of Act 2: the hub's birds, storehouse, fountain and cellar
// entrance; the fountain's lions, the dug ground and the bushes that hide
// the safe; the lions' close-up with their medallion slots; the safe's
// dials, handle and interior; the statue garden's statues, inscriptions,
// bases and arrow marks. They join the library of things, so backgrounds
// draw them into their regions and object pictures name them by `icon`.
// One drawer kind of its own, "engraving", writes the engraving's words.

#include <algorithm>
#include <cmath>
#include <string>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const Col kStone = Col::hex("#a49e90");
const Col kGold = Col::hex("#e2b23a");
const Col kLeaf = Col::hex("#3f6a34");
const Col kSteel = Col::hex("#7c848c");
const Col kWater = Col::hex("#8fc4e8");
const Col kEarth = Col::hex("#5a3e26");

Paint stonePaint(double x0, double y0, double x1, double y1, Col c, std::uint32_t seed = 41) {
  return Paint::linear({x0, y0}, {x1, y1}, {{0, c.lighter(0.2)}, {0.5f, c}, {1, c.darker(0.35)}})
      .withGrain(0.08f, grainTexture(seed, 0.15));
}

void framed(Painter& p, const Path& path, const Paint& fill, Col line, double width) {
  p.fill(path, fill);
  p.stroke(path, width, line);
}

// An arrow pointing at `deg` (0 up, clockwise), centred on (cx, cy).
Path arrowPath(double cx, double cy, double len, double deg) {
  Path a;
  a.polygon({{-len * 0.12, len * 0.5},
             {len * 0.12, len * 0.5},
             {len * 0.12, -len * 0.1},
             {len * 0.3, -len * 0.1},
             {0, -len * 0.5},
             {-len * 0.3, -len * 0.1},
             {-len * 0.12, -len * 0.1}});
  Affine2 t;
  double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
  t.a = c;
  t.b = s;
  t.c = -s;
  t.d = c;
  t.tx = cx;
  t.ty = cy;
  return a.transformed(t);
}

// A virtue's sign carved in the stone: the medallion's picture in stone
// colour, so it is not taken for a medallion to pick up.
void carvedSign(Painter& p, double x, double y, double size, const std::string& mark) {
  auto draw = [&](Painter& q) { drawThing(q, "medallion", x, y, size, size, ThingOptions::parse("mark=" + mark)); };
  p.layer(draw, [](Canvas& cv) { cv.tint(kStone.darker(0.3)); });
  p.layer(draw, {}, 0.3f);
}

// ---------------------------------------------------------------- the hub

// A tall garden post with a bird house and two birds perched on it.
void perch(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 40, 140, true);
  Col wood = Col::hex("#6a4428");
  p.fill(Path().rect(16, 30, 8, 110), Paint::linear({16, 0}, {24, 0}, wood.lighter(0.2), wood.darker(0.4)));
  framed(p, Path().polygon({{4, 30}, {20, 14}, {36, 30}, {36, 56}, {4, 56}}), stonePaint(4, 14, 36, 56, wood),
         wood.darker(0.6), 1.5);
  p.fill(Path().circle(20, 40, 5), Col::hex("#1a120c"));
  for (int i = 0; i < 2; ++i) {
    double bx = 12 + i * 16, by = 10 + i * 60;
    p.fill(Path().ellipse(bx, by, 8, 5.5), Col::hex(i ? "#c8502a" : "#3a5a9a"));
    p.fill(Path().circle(bx + 6, by - 4, 3.5), Col::hex(i ? "#c8502a" : "#3a5a9a"));
    p.fill(Path().polygon({{bx + 9, by - 5}, {bx + 13, by - 4}, {bx + 9, by - 3}}), Col::hex("#e8b030"));
  }
  p.fill(Path().rect(6, 68, 28, 4), wood.darker(0.2));
}

// The storehouse: a stone shed with a pitched roof and a plank door with a
// ring handle. The hub's one picture serves before and after the padlock is
// opened, so the door shows no padlock (the storehouse's own view has it).
void shed(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 140, true);
  framed(p, Path().rect(6, 44, 88, 96), stonePaint(6, 44, 94, 140, kStone.darker(0.15)), kStone.darker(0.6), 2);
  framed(p, Path().polygon({{0, 48}, {50, 6}, {100, 48}}),
         Paint::linear({0, 6}, {0, 48}, Col::hex("#7a3424"), Col::hex("#4a1c12")), Col::hex("#2a0e08"), 2);
  Col wood = Col::hex("#5a3820");
  framed(p, Path().rect(30, 74, 40, 66), Paint(wood).withGrain(0.12f, woodTexture(7, 0.1)), wood.darker(0.6), 2);
  for (double yy : {86.0, 128.0}) p.fill(Path().rect(30, yy, 40, 4), Col::hex("#2a2a2e"));
  p.stroke(Path().circle(60, 108, 3.5), 1.6, kSteel);
}

// A round garden fountain: a basin, a column and an upper bowl with water.
void fountain(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 150, 110, true);
  framed(p, Path().ellipse(75, 92, 72, 16), stonePaint(3, 76, 147, 108, kStone), kStone.darker(0.5), 2);
  p.fill(Path().ellipse(75, 88, 62, 10), Paint::linear({0, 78}, {0, 98}, kWater.lighter(0.2), kWater.darker(0.3)));
  framed(p, Path().rect(66, 40, 18, 48), stonePaint(66, 40, 84, 88, kStone), kStone.darker(0.5), 1.5);
  framed(p, Path().ellipse(75, 40, 40, 9), stonePaint(35, 31, 115, 49, kStone), kStone.darker(0.5), 1.5);
  for (int i = -1; i <= 1; ++i) {
    double cx = 75 + i * 26;
    p.stroke(Path().moveTo(cx, 42).quadTo(cx + i * 14, 52, cx + i * 20, 84), 3, kWater.withAlpha(0.8f));
  }
  p.stroke(Path().moveTo(75, 30).lineTo(75, 8), 3, kWater.withAlpha(0.85f));
  p.fill(Path().circle(75, 8, 5), kWater.lighter(0.4).withAlpha(0.8f));
}

// The wine cellar's entrance: a grassy mound with a stone arch and a dark door.
void cellarEntrance(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 200, 86, true);
  p.fill(Path().moveTo(0, 86).cubicTo(10, 10, 190, 10, 200, 86).close(),
         Paint::linear({0, 10}, {0, 86}, kLeaf.lighter(0.15), kLeaf.darker(0.4)).withGrain(0.1f, grainTexture(5, 0.3)));
  Path arch;
  arch.moveTo(132, 86).lineTo(132, 50).arcTo(166, 50, 34, 30, 180, 360).lineTo(200, 86).close();
  framed(p, arch, stonePaint(132, 20, 200, 86, kStone), kStone.darker(0.55), 2);
  Path door;
  door.moveTo(142, 86).lineTo(142, 54).arcTo(166, 54, 24, 22, 180, 360).lineTo(190, 86).close();
  p.fill(door, Paint::linear({0, 32}, {0, 86}, Col::hex("#3a2414"), Col::hex("#120a06")));
  for (double xx = 150; xx < 190; xx += 10) p.stroke(Path().moveTo(xx, 40).lineTo(xx, 86), 1, Col::hex("#5a3a22"));
  // Barrels by the door tell what lies below.
  for (double bx : {40.0, 72.0}) {
    framed(p, Path().roundRect(bx, 56, 26, 30, 8),
           Paint::linear({bx, 0}, {bx + 26, 0}, Col::hex("#8a5a30"), Col::hex("#4a2e16")), Col::hex("#2a180a"), 1.5);
    for (double yy : {62.0, 80.0}) p.stroke(Path().moveTo(bx + 1, yy).lineTo(bx + 25, yy), 2, kSteel.darker(0.3));
  }
}

// Stone steps going down into the ground.
void stepsDown(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 66, 34, true);
  for (int i = 0; i < 4; ++i) {
    double yy = i * 8.5, inset = i * 5;
    framed(p, Path().rect(inset, yy, 66 - 2 * inset, 8.5), Paint(kStone.darker(0.15 + i * 0.15f)), kStone.darker(0.7),
           1);
  }
}

// ---------------------------------------------------------------- the birds

// A bird on a branch, its head turned toward the viewer.
void bird(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 76, 46);
  Col c = o.col("colour", Col::hex("#3a6ab0"));
  p.stroke(Path().moveTo(0, 40).quadTo(38, 34, 76, 42), 5, Col::hex("#4a2e18"));
  p.fill(Path().ellipse(38, 26, 17, 11), Paint::radial({34, 20}, 20, 14, {{0, c.lighter(0.35)}, {1, c.darker(0.3)}}));
  p.fill(Path().polygon({{22, 24}, {6, 18}, {10, 30}}), c.darker(0.35));
  p.fill(Path().circle(52, 16, 8), c.lighter(0.1));
  p.fill(Path().circle(54, 14, 2.2), Col::hex("#101010"));
  p.fill(Path().circle(54.6, 13.4, 0.8), Col(1, 1, 1, 1));
  p.fill(Path().polygon({{59, 16}, {68, 18}, {59, 20}}), Col::hex("#e8a020"));
  p.fill(Path().ellipse(40, 30, 9, 5), Col::hex("#e8d8b0"));
  p.stroke(Path().moveTo(34, 36).lineTo(33, 40).moveTo(42, 36).lineTo(43, 40), 1.5, Col::hex("#c07820"));
}

// ---------------------------------------------------------------- the fountain

// The fountain's stone head of a lion; `mark` sets a gold medallion in it and
// lets water run from its mouth.
void lionHead(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 26, 66, true);
  bool mark = o.flag("mark");
  p.fill(Path().star(13, 18, 13, 10, 14, 0), stonePaint(0, 4, 26, 32, kStone.darker(0.1)));
  p.fill(Path().ellipse(13, 19, 8, 9), stonePaint(5, 10, 21, 28, kStone.lighter(0.1)));
  p.fill(Path().circle(10, 16, 1.3), kStone.darker(0.7));
  p.fill(Path().circle(16, 16, 1.3), kStone.darker(0.7));
  p.fill(Path().ellipse(13, 24, 3.5, 2.5), kStone.darker(0.7));
  if (mark) {
    p.fill(Path().circle(13, 6, 5), Paint::radial({11, 4}, 6, 6, {{0, kGold.lighter(0.5)}, {1, kGold.darker(0.3)}}));
    p.stroke(Path().moveTo(13, 27).quadTo(15, 44, 13, 64), 4, kWater.withAlpha(0.85f));
    p.fill(Path().ellipse(13, 62, 8, 3), kWater.lighter(0.4).withAlpha(0.8f));
  } else {
    p.stroke(Path().circle(13, 6, 4.5), 1.5, kStone.darker(0.6));
  }
}

// The upper wall of the fountain, its rim and the still water of its basin.
void fountainWall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 214, 128, true);
  framed(p, Path().roundRect(20, 14, 174, 96, 8), stonePaint(20, 14, 194, 110, kStone.darker(0.05)),
         kStone.darker(0.55), 2);
  framed(p, Path().roundRect(10, 4, 194, 14, 4), stonePaint(10, 4, 204, 18, kStone.lighter(0.1)), kStone.darker(0.55),
         1.5);
  p.fill(Path().ellipse(107, 118, 104, 10),
         Paint::linear({0, 108}, {0, 128}, kWater.lighter(0.15), kWater.darker(0.35)));
  p.stroke(Path().ellipse(107, 118, 104, 10), 2, kStone.darker(0.4));
}

// Loose, darker earth in front of the fountain: something was buried here.
void dirt(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 110, 70, true);
  p.fill(Path().ellipse(55, 38, 50, 26),
         Paint::radial({55, 38}, 50, 26, {{0, kEarth.lighter(0.1)}, {1, kEarth.darker(0.3)}})
             .withGrain(0.2f, grainTexture(9, 0.5)));
  for (int i = 0; i < 9; ++i)
    p.fill(Path().circle(18 + i * 9.5, 30 + std::sin(i * 1.7) * 10, 2.5), kEarth.darker(0.45));
  p.stroke(Path().moveTo(44, 30).lineTo(66, 46).moveTo(66, 30).lineTo(44, 46), 3, kEarth.darker(0.55));
}

// A freshly dug hole with its heap of earth.
void hole(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 130, 65, true);
  p.fill(Path().ellipse(40, 34, 36, 22),
         Paint::radial({40, 34}, 36, 22, {{0, kEarth.lighter(0.2)}, {1, kEarth.darker(0.2)}}));
  p.fill(Path().ellipse(82, 36, 44, 22), kEarth.darker(0.25));
  p.fill(Path().ellipse(82, 38, 36, 16),
         Paint::radial({82, 40}, 36, 16, {{0, Col::hex("#0e0804")}, {1, kEarth.darker(0.6)}}));
}

// A clump of round bushes.
void bushes(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 80, 66, true);
  for (int i = 0; i < 7; ++i) {
    double bx = 10 + (i % 4) * 20, by = 42 - (i / 4) * 18;
    p.fill(Path().circle(bx, by, 16),
           Paint::radial({bx - 5, by - 6}, 18, 18, {{0, kLeaf.lighter(0.3)}, {1, kLeaf.darker(0.45)}}));
  }
}

// A small steel safe door set low among the fountain's stones.
void safeFront(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 80, 66);
  framed(p, Path().roundRect(4, 4, 72, 58, 4), Paint::linear({4, 4}, {76, 62}, kSteel.lighter(0.3), kSteel.darker(0.4)),
         kSteel.darker(0.7), 2);
  for (auto [cx, cy] : {std::pair{40.0, 20.0}, {26.0, 42.0}, {54.0, 42.0}}) {
    p.fill(Path().circle(cx, cy, 8), Col::hex("#2a2e34"));
    p.stroke(Path().moveTo(cx, cy).lineTo(cx, cy - 6), 2, Col(1, 1, 1, 0.8f));
  }
  p.fill(Path().roundRect(64, 26, 6, 16, 2), kGold.darker(0.2));
}

// A garden arch of clipped hedge, a gravel path running through it.
void hedgeArch(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 74, 184, true);
  Path arch;
  arch.moveTo(0, 184)
      .lineTo(0, 40)
      .arcTo(37, 40, 37, 36, 180, 360)
      .lineTo(74, 184)
      .lineTo(60, 184)
      .lineTo(60, 48)
      .arcTo(37, 48, 23, 24, 360, 180)
      .lineTo(14, 184)
      .close();
  p.fill(arch,
         Paint::linear({0, 0}, {74, 0}, kLeaf.darker(0.3), kLeaf.lighter(0.1)).withGrain(0.15f, grainTexture(13, 0.4)));
  p.fill(Path().moveTo(16, 184).lineTo(30, 90).lineTo(44, 90).lineTo(58, 184).close(), Col(0.7f, 0.66f, 0.58f, 0.8f));
  p.fill(Path().rect(30, 60, 14, 30), Col(0.95f, 0.85f, 0.6f, 0.35f));
}

// ---------------------------------------------------------------- the lions

// A lion statue seen from the front, an empty round slot above its head;
// `medallion` (shield, crown, lion) sets that medallion in the slot.
void slotLion(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 70, 174, true);
  std::string m = o.get("medallion");
  framed(p, Path().rect(6, 120, 58, 54), stonePaint(6, 120, 64, 174, kStone.darker(0.2)), kStone.darker(0.6), 1.5);
  p.fill(Path().ellipse(35, 110, 26, 30), stonePaint(9, 80, 61, 140, kStone));
  p.fill(Path().star(35, 74, 27, 20, 16, 0), stonePaint(8, 47, 62, 101, kStone.darker(0.1)));
  p.fill(Path().ellipse(35, 76, 16, 18), stonePaint(19, 58, 51, 94, kStone.lighter(0.15)));
  p.fill(Path().ellipse(29, 72, 2.5, 1.8), kStone.darker(0.75));
  p.fill(Path().ellipse(41, 72, 2.5, 1.8), kStone.darker(0.75));
  p.fill(Path().ellipse(35, 86, 6, 4), Col::hex("#2a2420"));
  // The slot above the head.
  p.fill(Path().circle(35, 24, 19), stonePaint(16, 5, 54, 43, kStone.darker(0.25)));
  p.fill(Path().circle(35, 24, 14),
         Paint::radial({35, 24}, 14, 14, {{0, Col::hex("#2a241c")}, {1, Col::hex("#5a5040")}}));
  if (!m.empty()) {
    drawThing(p, "medallion", 21, 10, 28, 28, ThingOptions::parse("mark=" + m));
    p.stroke(Path().moveTo(35, 90).quadTo(37, 130, 35, 174), 5, kWater.withAlpha(0.8f));
  }
}

// The empty round slot above a lion, ringed in stone.
void slot(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 78, 78);
  p.fill(Path().circle(39, 39, 30), stonePaint(9, 9, 69, 69, kStone.darker(0.2)));
  p.fill(Path().circle(39, 39, 22),
         Paint::radial({39, 39}, 22, 22, {{0, Col::hex("#2a241c")}, {1, Col::hex("#5a5040")}}));
  p.stroke(Path().circle(39, 39, 27), 1.5, kGold.withAlpha(0.45f));
}

// ---------------------------------------------------------------- the safe

// The steel front of the safe, filling the picture.
void safeBody(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, y}, {x + w, y + h}, kSteel.lighter(0.15), kSteel.darker(0.5))
                                      .withGrain(0.05f, grainTexture(17, 0.08)));
  framed(p, Path().roundRect(x + 40, y + 30, w - 80, h - 60, 10), Paint(kSteel.darker(0.15)), kSteel.darker(0.7), 3);
  for (auto [bx, by] :
       {std::pair{x + 60, y + 50}, {x + w - 60, y + 50}, {x + 60, y + h - 50}, {x + w - 60, y + h - 50}})
    p.fill(Path().circle(bx, by, 6),
           Paint::radial({bx - 2, by - 2}, 7, 7, {{0, kSteel.lighter(0.5)}, {1, kSteel.darker(0.5)}}));
}

// A dial's seat: a dark ring with a tick at every eighth of a turn and a
// bold tick at the top, where the dial's arrow starts.
void dialSeat(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  p.fill(Path().circle(cx, cy, r), Col::hex("#24282e"));
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    double r0 = r * (i == 0 ? 0.78 : 0.86);
    p.stroke(Path()
                 .moveTo(cx + r0 * std::sin(a), cy - r0 * std::cos(a))
                 .lineTo(cx + r * 0.98 * std::sin(a), cy - r * 0.98 * std::cos(a)),
             i == 0 ? 4 : 2, Col(0.95f, 0.9f, 0.75f, 1));
  }
}

// A safe's dial: a knurled steel knob whose white arrow points up at 0.
void safeDial(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 106, 103);
  double cx = 53, cy = 51.5;
  p.fill(Path().circle(cx, cy, 40),
         Paint::radial({cx - 12, cy - 14}, 52, 52, {{0, kSteel.lighter(0.5)}, {1, kSteel.darker(0.45)}}));
  p.stroke(Path().star(cx, cy, 41, 38, 28, 0), 2, kSteel.darker(0.6));
  p.fill(Path().circle(cx, cy, 28),
         Paint::radial({cx - 6, cy - 8}, 32, 32, {{0, Col::hex("#3a4048")}, {1, Col::hex("#1a1e24")}}));
  p.fill(arrowPath(cx, cy, 50, 0), Col(1, 1, 1, 0.95f));
  p.fill(Path().circle(cx, cy, 4), kGold);
}

// The safe's handle: a horizontal steel bar on a round boss.
void safeHandle(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 121, 79);
  p.fill(Path().circle(60.5, 39.5, 22),
         Paint::radial({54, 32}, 26, 26, {{0, kSteel.lighter(0.5)}, {1, kSteel.darker(0.5)}}));
  framed(p, Path().roundRect(6, 33, 109, 13, 6), Paint::linear({0, 33}, {0, 46}, kGold.lighter(0.3), kGold.darker(0.4)),
         kGold.darker(0.6), 1.5);
  p.fill(Path().circle(60.5, 39.5, 7), kSteel.darker(0.5));
}

// The safe standing open: its door swung to the left and the dark inside.
void safeOpen(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 360, 320, true);
  p.fill(Path().rect(60, 6, 300, 308),
         Paint::radial({210, 160}, 200, 200, {{0, Col::hex("#3a3026")}, {1, Col::hex("#0e0a08")}}));
  p.stroke(Path().rect(60, 6, 300, 308), 6, kSteel.darker(0.3));
  p.fill(Path().rect(66, 110, 288, 6), kSteel.darker(0.4));
  framed(p, Path().polygon({{0, 0}, {60, 6}, {60, 314}, {0, 320}}),
         Paint::linear({0, 0}, {60, 0}, kSteel.darker(0.5), kSteel.lighter(0.1)), kSteel.darker(0.7), 2);
  for (double by : {60.0, 160.0, 260.0}) p.fill(Path().roundRect(44, by, 20, 10, 3), kSteel.lighter(0.3));
}

// A bottle of wine lying on its side, its label facing out.
void wineBottle(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 254, 74);
  Col glass = Col::hex("#2a4a2e");
  Path b;
  b.moveTo(10, 14)
      .lineTo(160, 14)
      .cubicTo(190, 14, 196, 30, 214, 32)
      .lineTo(246, 32)
      .lineTo(246, 42)
      .lineTo(214, 42)
      .cubicTo(196, 44, 190, 60, 160, 60)
      .lineTo(10, 60)
      .cubicTo(4, 60, 2, 56, 2, 50)
      .lineTo(2, 24)
      .cubicTo(2, 18, 4, 14, 10, 14)
      .close();
  framed(p, b, Paint::linear({0, 14}, {0, 60}, glass.lighter(0.3), glass.darker(0.45)), glass.darker(0.7), 2);
  p.fill(Path().rect(236, 30, 14, 14), Col::hex("#7a1e22"));
  framed(p, Path().rect(50, 18, 90, 38), Paint(Col::hex("#efe2c0")), Col::hex("#8a2a2a"), 1.5);
  // The label's mouse, the wine's sign, reads the same in both languages.
  Col ink = Col::hex("#6a1a1a");
  p.fill(Path().ellipse(98, 40, 18, 10), ink);
  p.fill(Path().circle(80, 36, 7), ink);
  p.fill(Path().circle(76, 28, 4), ink);
  p.fill(Path().circle(84, 28, 4), ink);
  p.stroke(Path().moveTo(116, 42).quadTo(128, 50, 132, 34), 2, ink);
  p.fill(Path().circle(78, 35, 1.2), Col::hex("#efe2c0"));
  p.fill(Path().polygon({{84, 24}, {88, 16}, {92, 24}, {96, 18}, {100, 24}}), kGold.darker(0.2));
  p.stroke(Path().moveTo(14, 22).lineTo(150, 22), 2, Col(1, 1, 1, 0.3f));
}

// ---------------------------------------------------------------- the statues

// A statue on its plinth. Bravery raises an arm for a shield, greatness
// holds out its hands for a gift, courage stands with an empty sword belt.
void statue(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 200);
  std::string v = o.get("virtue", "bravery");
  Col c = kStone.lighter(0.15);
  framed(p, Path().rect(14, 160, 72, 40), stonePaint(14, 160, 86, 200, kStone.darker(0.15)), kStone.darker(0.6), 1.5);
  framed(p, Path().rect(8, 154, 84, 8), Paint(kStone.darker(0.05)), kStone.darker(0.6), 1);
  Paint body = stonePaint(30, 40, 70, 154, c);
  p.fill(Path().moveTo(34, 154).lineTo(38, 70).lineTo(62, 70).lineTo(66, 154).close(), body);
  p.fill(Path().ellipse(50, 62, 16, 12), body);
  p.fill(Path().circle(50, 36, 12), body);
  if (v == "bravery") {
    p.stroke(Path().moveTo(62, 62).lineTo(80, 38).lineTo(82, 14), 8, body, 1, Cap::Round);
    p.stroke(Path().moveTo(38, 62).lineTo(28, 100), 8, body, 1, Cap::Round);
  } else if (v == "greatness") {
    p.stroke(Path().moveTo(38, 62).lineTo(34, 96).lineTo(48, 104), 8, body, 1, Cap::Round);
    p.stroke(Path().moveTo(62, 62).lineTo(66, 96).lineTo(52, 104), 8, body, 1, Cap::Round);
    framed(p, Path().polygon({{40, 26}, {42, 16}, {46, 22}, {50, 12}, {54, 22}, {58, 16}, {60, 26}}), Paint(c),
           kStone.darker(0.5), 1);
  } else {
    p.stroke(Path().moveTo(38, 62).lineTo(28, 110), 8, body, 1, Cap::Round);
    p.stroke(Path().moveTo(62, 62).lineTo(70, 110), 8, body, 1, Cap::Round);
    p.stroke(Path().moveTo(36, 110).lineTo(64, 110), 4, kStone.darker(0.35));
    p.fill(Path().star(50, 36, 16, 12, 14, 0), body);
  }
  // The virtue's sign on the plinth.
  carvedSign(p, 38, 166, 24, v == "bravery" ? "shield" : v == "greatness" ? "crown" : "lion");
}

// The foot of a statue close up: the feet on a plinth whose panel carries
// the inscription, in carved lines too worn to read from the picture. The
// block stands in from the spot's sides, so that where a spot starts near
// the left edge the back arrow's corner (up to x 88) leaves it whole.
void plinth(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 266, 244, true);
  framed(p, Path().rect(22, 150, 222, 94), stonePaint(22, 150, 244, 244, kStone.darker(0.1)), kStone.darker(0.6), 2);
  framed(p, Path().rect(12, 140, 242, 14), Paint(kStone), kStone.darker(0.6), 1.5);
  framed(p, Path().roundRect(40, 164, 186, 64, 4), Paint(kStone.darker(0.2)), kStone.darker(0.55), 1.5);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 7; ++j)
      p.stroke(Path().moveTo(54 + j * 24, 180 + i * 16).lineTo(70 + j * 24, 180 + i * 16), 3, kStone.darker(0.6), 1,
               Cap::Round);
  Paint leg = stonePaint(60, 0, 206, 140, kStone.lighter(0.15));
  p.fill(Path().moveTo(70, 0).lineTo(110, 0).lineTo(116, 120).lineTo(64, 120).close(), leg);
  p.fill(Path().moveTo(156, 0).lineTo(196, 0).lineTo(202, 120).lineTo(150, 120).close(), leg);
  p.fill(Path().roundRect(56, 116, 66, 26, 8), leg);
  p.fill(Path().roundRect(144, 116, 66, 26, 8), leg);
}

// The carved arrow under a medallion, and beside it the safe's three dials
// in their places with the one it belongs to filled in: `dir` is the
// arrow's angle, `dial` 1 top, 2 lower left, 3 lower right.
void arrowMark(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  p.fill(Path().circle(cx, cy, r * 0.95),
         Paint::radial({cx, cy}, r, r, {{0, Col::hex("#3a342c")}, {1, Col::hex("#5e5648")}}));
  p.fill(arrowPath(cx, cy - r * 0.1, r * 1.1, o.num("dir", 0)), Col::hex("#f0d890"));
  // The dials' map at the foot of the slot.
  int which = static_cast<int>(o.num("dial", 1));
  double s = r * 0.16, my = cy + r * 0.62;
  const double pos[3][2] = {{0, -1.1}, {-1.2, 0.9}, {1.2, 0.9}};
  for (int i = 0; i < 3; ++i) {
    double dx = cx + pos[i][0] * s, dy = my + pos[i][1] * s * 0.8;
    if (i + 1 == which) p.fill(Path().circle(dx, dy, s * 0.8), Col::hex("#f0d890"));
    else p.stroke(Path().circle(dx, dy, s * 0.7), 1.5, Col::hex("#f0d890"));
  }
}

// The stone lid over a base's hollow.
void stoneSlab(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  framed(p, Path().roundRect(x + 2, y + 2, w - 4, h - 4, 4), stonePaint(x, y, x + w, y + h, kStone.lighter(0.05), 23),
         kStone.darker(0.6), 2);
  p.stroke(Path().roundRect(x + 14, y + 14, w - 28, h - 28, 3), 1.5, kStone.darker(0.4));
}

// The front of a statue's base: a moulded stone block, the virtue's sign on it.
void baseFront(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  framed(p, Path().rect(x + 2, y + 16, w - 4, h - 16), stonePaint(x, y, x + w, y + h, kStone.darker(0.1), 29),
         kStone.darker(0.6), 2);
  framed(p, Path().rect(x, y, w, 18), Paint(kStone.lighter(0.1)), kStone.darker(0.6), 1.5);
  framed(p, Path().roundRect(x + w * 0.2, y + 40, w * 0.6, h - 70, 6), Paint(kStone.darker(0.2)), kStone.darker(0.55),
         1.5);
  double s = std::min(w, h) * 0.4;
  carvedSign(p, x + w / 2 - s / 2, y + 40 + (h - 70) / 2 - s / 2, s, o.get("mark", "shield"));
}

// A tall stone slab carved with lines: the engraving as the garden shows it.
void stele(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 62, 216, true);
  framed(p, Path().moveTo(4, 216).lineTo(4, 24).quadTo(31, 0, 58, 24).lineTo(58, 216).close(),
         stonePaint(4, 0, 58, 216, kStone, 31), kStone.darker(0.6), 2);
  for (int i = 0; i < 9; ++i)
    p.stroke(Path().moveTo(14, 44 + i * 16).lineTo(48, 44 + i * 16), 2.5, kStone.darker(0.55), 1, Cap::Round);
}

// ---------------------------------------------------------------- the engraving

// The engraving close up: a carved stone tablet with its words.
void engraving(DrawContext& c) {
  Painter& p = c.p;
  p.fill(Path().rect(0, 0, c.w, c.h), Paint::linear({0, 0}, {0, c.h}, kLeaf.darker(0.3), kLeaf.darker(0.6)));
  // The tablet stands right of the back arrow, so no word lies under it.
  Path tablet;
  tablet.moveTo(112, 320).lineTo(112, 50).quadTo(284, -10, 456, 50).lineTo(456, 320).close();
  p.shadow(tablet, Col(0, 0, 0, 0.6f), 8, 3, 4);
  framed(p, tablet, stonePaint(112, 0, 456, 320, kStone, 37), kStone.darker(0.6), 3);
  auto lines = c.lines();
  const double cx = 284, width = 300;
  TextStyle head{Face::SerifBold, 20, Col::hex("#3a3024"), Align::Center, 1.2};
  TextStyle body{Face::SerifItalic, 15, Col::hex("#3a3024"), Align::Center, 1.3};
  // One size for every line of the body: the one that fits the longest.
  for (size_t i = 1; i < lines.size(); ++i) body.size = std::min(body.size, fitSize(body, lines[i], width, 10));
  double yy = 72;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextStyle st = i == 0 ? head : body;
    if (i == 0) st.size = fitSize(head, lines[0], width, 12);
    drawText(p, st, cx, yy, lines[i]);
    yy += i == 0 ? 40 : 30;
  }
  p.stroke(Path().moveTo(cx - 90, 104).lineTo(cx + 90, 104), 1.5, Col::hex("#3a3024").withAlpha(0.6f));
  vignette(p, c.w, c.h, 0.4f);
}

}  // namespace

void addGardensThings(
    std::map<std::string, std::function<void(Painter&, double, double, double, double, const ThingOptions&)>>& m) {
  m["perch"] = perch;
  m["shed"] = shed;
  m["fountain"] = fountain;
  m["cellarentrance"] = cellarEntrance;
  m["stepsdown"] = stepsDown;
  m["bird"] = bird;
  m["lionhead"] = lionHead;
  m["fountainwall"] = fountainWall;
  m["dirt"] = dirt;
  m["hole"] = hole;
  m["bushes"] = bushes;
  m["safefront"] = safeFront;
  m["hedgearch"] = hedgeArch;
  m["slotlion"] = slotLion;
  m["slot"] = slot;
  m["safebody"] = safeBody;
  m["dialseat"] = dialSeat;
  m["safedial"] = safeDial;
  m["safehandle"] = safeHandle;
  m["safeopen"] = safeOpen;
  m["winebottle"] = wineBottle;
  m["statue"] = statue;
  m["plinth"] = plinth;
  m["arrowmark"] = arrowMark;
  m["stoneslab"] = stoneSlab;
  m["basefront"] = baseFront;
  m["stele"] = stele;
}

void addGardensDrawers(DrawerMap& m) { m["engraving"] = engraving; }

}  // namespace assetgen

// The manor's ground floor: the things of the entrance hall (stairs, the
// emblem frame, the card reader, the elevator and the service lift), of the
// drawing room (the knights' desk, the fireplace, the painting, the
// telephone and its dial, the bowl) and of the kitchen (the garden door,
// the drawers, the stove, the bottle and its message).
//
// Things are drawn into the box a background's region or an object
// picture gives them. Two pictures need more than a box and have a drawer
// kind of their own, "groundfloor": the hall's wall cover, which is the
// hall's own background cut out where it lies, and the telephone's dial,
// whose finger holes go exactly where the telephone's hole hotspots are.

#include <cmath>
#include <string>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

const Col kBrass = Col::hex("#c99a3c");
const Col kSteel = Col::hex("#8c949c");
const Col kInk = Col::hex("#1c140c");

Paint sheen(double x0, double y0, double x1, double y1, Col c) {
  return Paint::linear({x0, y0}, {x1, y1}, {{0, c.lighter(0.4)}, {0.4f, c}, {1, c.darker(0.4)}});
}

void framed(Painter& p, const Path& path, const Paint& fill, Col line, double width) {
  p.fill(path, fill);
  p.stroke(path, width, line);
}

// ---------------------------------------------------------------- the hall

// A wide opening into a lit room beside this one, its floor running in.
void archway(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool left = o.get("side", "left") == "left";
  Col wood = Col::hex("#4a2c18");
  Path opening;
  opening.moveTo(x, y + h)
      .lineTo(x, y + w * 0.45)
      .quadTo(x + w / 2, y - w * 0.05, x + w, y + w * 0.45)
      .lineTo(x + w, y + h)
      .close();
  p.fill(opening, Paint::linear({x, y}, {x, y + h}, Col::hex("#d8a868"), Col::hex("#7a4a26")));
  // The far room: a lit wall, a window, the floor.
  double floorY = y + h * 0.72;
  p.fill(Path().rect(x, floorY, w, y + h - floorY),
         Paint::linear({0, floorY}, {0, y + h}, Col::hex("#6a4428"), Col::hex("#3a2414")));
  double wx = left ? x + w * 0.2 : x + w * 0.45;
  p.fill(Path().roundRect(wx, y + h * 0.3, w * 0.35, h * 0.28, 3), Col::hex("#2a3050"));
  p.stroke(Path().roundRect(wx, y + h * 0.3, w * 0.35, h * 0.28, 3), 2, wood);
  p.fill(Path().rect(x, y, w, h), glow({x + w / 2, y + h * 0.35}, w, Col(1, 0.85f, 0.55f, 0.35f)));
  p.stroke(opening, 6, wood);
  p.stroke(opening, 2, kBrass.withAlpha(0.7f));
  // An arrow on the floor's edge shows the way.
  double ay = y + h - 14, ax = x + w / 2, d = left ? -1 : 1;
  p.fill(Path().polygon({{ax - d * 12, ay - 6},
                         {ax + d * 4, ay - 6},
                         {ax + d * 4, ay - 11},
                         {ax + d * 14, ay},
                         {ax + d * 4, ay + 11},
                         {ax + d * 4, ay + 6},
                         {ax - d * 12, ay + 6}}),
         Col(1, 0.92f, 0.7f, 0.75f));
}

// A flight of wooden steps climbing from the lower right to the upper left,
// with its banister.
void staircase(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col wood = Col::hex("#6b3f22");
  const int steps = 11;
  double dx = w / steps, dy = h / steps;
  Path side;
  side.moveTo(x + w, y + h).lineTo(x, y).lineTo(x, y + dy * 1.6).lineTo(x + w - dx * 0.4, y + h).close();
  for (int i = 0; i < steps; ++i) {
    double sx = x + w - (i + 1) * dx, sy = y + h - (i + 1) * dy;
    // Each step seen from the side, down to the floor, so the flight reads solid.
    p.fill(Path().rect(sx, sy, dx + 1, y + h - sy),
           Paint::linear({0, sy}, {0, y + h}, wood.darker(0.25), wood.darker(0.6)));
    p.fill(Path().rect(sx, sy, dx + 1, 5), wood.lighter(0.5));
    p.stroke(Path().moveTo(sx, sy + 5).lineTo(sx, y + h), 1.5, wood.darker(0.75));
  }
  p.fill(side, wood.darker(0.35));
  // Banister: a rail above the steps and its posts.
  double lift = h * 0.16;
  p.stroke(Path().moveTo(x + w, y + h - lift).lineTo(x + dx, y - lift + dy), 5, wood.darker(0.5));
  for (int i = 1; i < steps; i += 2) {
    double px = x + w - i * dx, py = y + h - i * dy;
    p.stroke(Path().moveTo(px, py).lineTo(px, py - lift), 2.5, wood.darker(0.45));
  }
  p.fill(Path().circle(x + w - 4, y + h - lift - 3, 6),
         sheen(x + w - 10, y + h - lift - 9, x + w + 2, y + h - lift + 3, kBrass));
}

// The upper landing's gallery: its floor edge and balustrade.
void gallery(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col wood = Col::hex("#5a3420");
  double floorY = y + h * 0.7;
  p.fill(Path().rect(x, y, w, floorY - y),
         Paint::linear({0, y}, {0, floorY}, Col::hex("#2a1a12"), Col::hex("#4a2e1e")));
  p.fill(Path().rect(x, floorY, w, h * 0.3),
         Paint::linear({0, floorY}, {0, y + h}, wood.lighter(0.2), wood.darker(0.3)));
  p.stroke(Path().moveTo(x, y + h * 0.3).lineTo(x + w, y + h * 0.3), 4, wood.lighter(0.1));
  for (double px = x + 8; px < x + w; px += 14)
    p.stroke(Path().moveTo(px, y + h * 0.3).lineTo(px, floorY), 3, wood.darker(0.2));
}

// The emblem frame: a carved stone panel with three round sockets side by
// side and a plate under each; "full" sets the three emblems in.
void emblemFrame(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 167, 130, true);
  Col stone = Col::hex("#a39c8c");
  Path panel;
  panel.roundRect(2, 2, 163, 126, 6);
  p.shadow(panel, Col(0, 0, 0, 0.6f), 4, 2, 3);
  framed(p, panel,
         Paint::linear({0, 0}, {167, 130}, stone.lighter(0.2), stone.darker(0.3))
             .withGrain(0.07f, grainTexture(31, 0.2)),
         stone.darker(0.6), 2.5);
  p.stroke(Path().roundRect(8, 8, 151, 114, 4), 1.5, kBrass.withAlpha(0.8f));
  const double sockets[3][2] = {{45, 37}, {90.5, 35.5}, {135, 37}};
  for (int i = 0; i < 3; ++i) {
    double cx = sockets[i][0], cy = sockets[i][1];
    p.fill(Path().ellipse(cx, cy, 17, 21),
           Paint::radial({cx, cy}, 17, 21, {{0, Col::hex("#2a241c")}, {1, Col::hex("#5a5040")}}));
    p.stroke(Path().ellipse(cx, cy, 17, 21), 2, stone.darker(0.5));
    if (o.flag("full"))
      drawThing(p, "emblem", cx - 16, cy - 21, 32, 42, ThingOptions::parse("mark=" + std::to_string(i + 1)));
    Path plate;
    plate.roundRect(cx - 18, 66, 36, 14, 2);
    framed(p, plate, sheen(cx - 18, 66, cx + 18, 80, kBrass.darker(0.15)), kBrass.darker(0.6), 1);
  }
  // A long inscription plate along the foot of the frame.
  framed(p, Path().roundRect(20, 92, 127, 24, 3), Paint(stone.darker(0.25)), stone.darker(0.6), 1.2);
  for (int i = 0; i < 9; ++i)
    p.stroke(Path().moveTo(28 + i * 13, 104).lineTo(36 + i * 13, 104), 2, stone.darker(0.6), 1, Cap::Round);
}

// A card reader on the wall: a grey box with a card slot and two lamps.
void cardReader(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Path box;
  box.roundRect(8, 8, 84, 84, 8);
  p.shadow(box, Col(0, 0, 0, 0.6f), 4, 2, 3);
  framed(p, box, sheen(8, 8, 92, 92, Col::hex("#5c6268")), Col::hex("#1e2226"), 2.5);
  p.fill(Path().roundRect(18, 38, 64, 10, 3), Col::hex("#0c0e10"));
  p.stroke(Path().roundRect(18, 38, 64, 10, 3), 1.5, kSteel.lighter(0.3));
  p.fill(Path().circle(34, 70, 6), Col::hex("#d8302a"));
  p.fill(Path().circle(66, 70, 6), Col::hex("#1e4a22"));
  // A small card above the slot tells what goes in.
  framed(p, Path().roundRect(38, 16, 24, 15, 2), Paint(Col::hex("#2a6fd6")), Col::hex("#0e2a5a"), 1);
  p.fill(Path().polygon({{50, 33}, {45, 28}, {55, 28}}), Col(1, 1, 1, 0.8f));
}

// The elevator's car seen through its open doorway.
void elevatorCar(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, 0}, {x + w, 0}, Col::hex("#3a4048"), Col::hex("#9aa4ae")));
  p.fill(Path().rect(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.7),
         Paint::linear({0, y}, {0, y + h}, Col::hex("#dfe8f0"), Col::hex("#8a96a2")));
  p.fill(Path().rect(x, y + h * 0.82, w, h * 0.18), Col::hex("#2a2e34"));
  p.fill(Path().rect(x, y, w, 4), Col(1, 1, 0.9f, 0.9f));
  p.stroke(Path().rect(x, y, w, h), 3, kBrass);
}

// The elevator's closed doors: two brushed steel leaves in a brass frame,
// an arrow lamp above.
void elevatorDoor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 59, 92, true);
  p.fill(Path().rect(0, 0, 59, 92), sheen(0, 0, 59, 0, kBrass.darker(0.2)));
  for (int side = 0; side < 2; ++side) {
    double lx = 4 + side * 26;
    p.fill(Path().rect(lx, 12, 25, 78), Paint::linear({lx, 0}, {lx + 25, 0}, kSteel.lighter(0.3), kSteel.darker(0.3))
                                            .withGrain(0.05f, grainTexture(40 + side, 0.6)));
    p.stroke(Path().rect(lx + 4, 18, 17, 66), 1, kSteel.darker(0.5));
  }
  p.stroke(Path().moveTo(29.5, 12).lineTo(29.5, 90), 1.5, Col::hex("#1e2226"));
  p.fill(Path().polygon({{24, 9}, {35, 9}, {29.5, 3}}), Col::hex("#ffb040"));
}

// The cover over the service lift's shaft: a steel hatch with hazard stripes.
void shaftCover(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 165, 63, true);
  Path plate;
  plate.polygon({{14, 2}, {151, 2}, {165, 61}, {0, 61}});
  framed(p, plate, Paint::linear({0, 0}, {0, 63}, Col::hex("#5a5f64"), Col::hex("#33373a")), Col::hex("#15181a"), 2);
  for (double t = 0.15; t < 1; t += 0.14) {
    double yy = 2 + 59 * t;
    for (double xx = 16 + 8 * t; xx < 150 - 8 * t; xx += 12)
      p.stroke(Path().moveTo(xx, yy).lineTo(xx + 5, yy - 2), 1.4, Col(1, 1, 1, 0.18f));
  }
  for (double xx = 0; xx < 165; xx += 14)
    p.fill(Path().polygon({{xx, 61}, {xx + 7, 61}, {xx + 12, 55}, {xx + 5, 55}}), Col::hex("#e0b020"));
}

// The complex's industrial lift standing in the hall: a yellow cage on its
// platform, with rails and a chain.
void industrialLift(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 153, 139, true);
  Col yellow = Col::hex("#e0b020"), dark = Col::hex("#2a2a26");
  p.fill(Path().rect(6, 118, 141, 21), Paint::linear({0, 118}, {0, 139}, Col::hex("#6a6a62"), Col::hex("#3a3a34")));
  for (double xx = 6; xx < 147; xx += 16)
    p.fill(Path().polygon({{xx, 139}, {xx + 8, 139}, {xx + 16, 118}, {xx + 8, 118}}), yellow);
  for (double px : {10.0, 76.5, 143.0}) p.fill(Path().rect(px - 4, 8, 8, 112), sheen(px - 4, 0, px + 4, 0, yellow));
  for (double ry : {10.0, 60.0}) p.fill(Path().rect(6, ry, 141, 7), sheen(0, ry, 0, ry + 7, yellow));
  for (double bx = 18; bx < 140; bx += 10) p.stroke(Path().moveTo(bx, 17).lineTo(bx, 60), 1.2, dark.withAlpha(0.8f));
  p.stroke(Path().moveTo(76.5, 0).lineTo(76.5, 10), 3, dark);
  framed(p, Path().roundRect(96, 74, 30, 22, 3), Paint(Col::hex("#3a3a34")), dark, 1.5);
  p.fill(Path().circle(104, 85, 4), Col::hex("#38c048"));
  p.fill(Path().circle(118, 85, 4), Col::hex("#d03020"));
}

// ---------------------------------------------------------------- the emblem close-up

// An empty socket of the frame close up: a deep oval niche and, under it,
// the principle's plate still blank.
void emblemSocket(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 110, 213, true);
  Col stone = Col::hex("#a39c8c");
  p.fill(Path().ellipse(55, 82, 48, 70),
         Paint::radial({55, 82}, 48, 70,
                       {{0, Col::hex("#1e1a14")}, {0.8f, Col::hex("#3e362a")}, {1, stone.darker(0.3)}}));
  p.stroke(Path().ellipse(55, 82, 48, 70), 4, stone.darker(0.55));
  Path plate;
  plate.roundRect(10, 168, 90, 34, 4);
  framed(p, plate, sheen(10, 168, 100, 202, kBrass.darker(0.1)), kBrass.darker(0.6), 1.5);
  if (o.flag("filled")) {
    // The principle has appeared on the plate: carved bars like the emblem's own.
    int mark = static_cast<int>(o.num("mark", 1));
    drawThing(p, "emblem", 7, 12, 96, 140, o);
    for (int i = 0; i < mark; ++i)
      p.fill(Path().roundRect(49 - (mark - 1) * 7 + i * 14, 175, 6, 20, 1.5), kInk.withAlpha(0.8f));
  }
}

// The card reader close up: a steel case with a wide slot across it.
void readerClose(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path box;
  box.roundRect(x, y, w, h, 14);
  p.shadow(box, Col(0, 0, 0, 0.7f), 8, 3, 5);
  framed(p, box, sheen(x, y, x + w, y + h, Col::hex("#5c6268")), Col::hex("#1a1d20"), 3);
  double sy = y + h * 0.58;
  p.fill(Path().roundRect(x + w * 0.14, sy, w * 0.72, 12, 5), Col::hex("#08090a"));
  p.stroke(Path().roundRect(x + w * 0.14, sy, w * 0.72, 12, 5), 2, kSteel.lighter(0.35));
  p.fill(Path().circle(x + w * 0.1, y + h * 0.3, 7), Col::hex("#d8302a"));
  p.fill(Path().circle(x + w * 0.9, y + h * 0.3, 7), Col::hex("#1e4a22"));
  // The card's outline and an arrow down into the slot.
  framed(p, Path().roundRect(x + w / 2 - 26, y + 10, 52, 32, 4), Paint(Col::hex("#2a6fd6").withAlpha(0.6f)),
         Col(1, 1, 1, 0.6f), 1.5);
  p.fill(Path().polygon({{x + w / 2, sy - 4}, {x + w / 2 - 9, sy - 14}, {x + w / 2 + 9, sy - 14}}), Col(1, 1, 1, 0.8f));
}

// ---------------------------------------------------------------- the drawing room

// A knight figurine: helmet, shield and lance.
void knight(Painter& p, double cx, double base, double s, Col c) {
  Col line = c.darker(0.6);
  framed(p, Path().roundRect(cx - 6 * s, base - 3 * s, 12 * s, 3 * s, 1), Paint(c.darker(0.2)), line, 0.8);
  Path body;
  body.moveTo(cx - 4 * s, base - 3 * s)
      .lineTo(cx - 3 * s, base - 14 * s)
      .lineTo(cx + 3 * s, base - 14 * s)
      .lineTo(cx + 4 * s, base - 3 * s)
      .close();
  framed(p, body, sheen(cx - 4 * s, 0, cx + 4 * s, 0, c), line, 0.8);
  framed(p, Path().roundRect(cx - 3 * s, base - 19 * s, 6 * s, 6 * s, 2 * s), sheen(cx - 3 * s, 0, cx + 3 * s, 0, c),
         line, 0.8);
  p.stroke(Path().moveTo(cx - 2 * s, base - 16.5 * s).lineTo(cx + 2 * s, base - 16.5 * s), 0.8 * s, line);
  p.stroke(Path().moveTo(cx + 5 * s, base - 2 * s).lineTo(cx + 5 * s, base - 24 * s), 0.9 * s, line);
  framed(p, Path().ellipse(cx - 4 * s, base - 9 * s, 2.5 * s, 3.5 * s), Paint(Col::hex("#8a2a2a")), line, 0.6);
}

// The writing desk with its row of knight figurines and, in the middle, the
// empty place of the missing one.
void knightsDesk(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col wood = Col::hex("#5d3a20");
  double top = y + h * o.num("top", 0.45);
  Path desk;
  desk.polygon({{x + w * 0.04, top}, {x + w * 0.96, top}, {x + w, top + h * 0.08}, {x, top + h * 0.08}});
  p.fill(desk, Paint::linear({0, top}, {0, top + h * 0.08}, wood.lighter(0.25), wood)
                   .withGrain(0.07f, woodTexture(21, 0.03)));
  p.fill(Path().rect(x, top + h * 0.08, w, y + h - top - h * 0.08),
         Paint::linear({0, top}, {0, y + h}, wood.darker(0.15), wood.darker(0.5)));
  // The front stays plain: the desk's drawers never open.
  double s = h / 80 * o.num("figures", 1);
  int n = 5;
  for (int i = 0; i < n; ++i) {
    if (i == n / 2) {
      // The empty base in the middle.
      framed(p, Path().roundRect(x + w * o.num("gap", 0.5) - 7 * s, top - 1 - 3 * s, 14 * s, 3 * s, 1),
             Paint(Col::hex("#8a8478")), Col::hex("#3a3630"), 0.8);
      continue;
    }
    const double at[5] = {0.12, 0.32, 0, 0.72, 0.9};
    double cx = x + w * at[i];
    knight(p, cx, top + 1, s, Col::hex("#b9b2a4"));
  }
}

// A stone fireplace with its mantel, a fire-blackened hearth and logs.
void fireplace(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col stone = Col::hex("#8c8578");
  framed(p, Path().rect(x, y + h * 0.12, w, h * 0.88), Paint(stone).withGrain(0.08f, grainTexture(51, 0.2)),
         stone.darker(0.5), 2);
  framed(p, Path().rect(x - 4, y + h * 0.08, w + 8, h * 0.07), sheen(0, y, 0, y + h * 0.15, stone.lighter(0.1)),
         stone.darker(0.5), 1.5);
  Path hearth;
  hearth.moveTo(x + w * 0.14, y + h)
      .lineTo(x + w * 0.14, y + h * 0.42)
      .quadTo(x + w / 2, y + h * 0.28, x + w * 0.86, y + h * 0.42)
      .lineTo(x + w * 0.86, y + h)
      .close();
  p.fill(hearth, Paint::linear({0, y + h * 0.3}, {0, y + h}, Col::hex("#0c0806"), Col::hex("#2a1a10")));
  for (int i = 0; i < 2; ++i)
    p.fill(Path().roundRect(x + w * (0.26 + 0.1 * i), y + h * (0.86 - 0.05 * i), w * 0.4, h * 0.05, 3),
           Col::hex("#5a3a22"));
  p.fill(Path().circle(x + w / 2, y + h * 0.86, w * 0.3),
         glow({x + w / 2, y + h * 0.86}, w * 0.3, Col(1, 0.45f, 0.1f, 0.55f)));
  // A candlestick on the mantel.
  p.fill(Path().rect(x + w * 0.2, y + h * 0.02, 4, h * 0.06), kBrass);
  p.fill(Path().ellipse(x + w * 0.2 + 2, y, 2, 4), Col::hex("#ffd070"));
}

// The painting on the wall, closed: a gilt frame round the lady's portrait.
void painting(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path frame;
  frame.rect(x, y, w, h);
  p.shadow(frame, Col(0, 0, 0, 0.6f), 4, 2, 3);
  p.fill(frame, sheen(x, y, x + w, y + h, Col::hex("#c8a040")));
  p.fill(Path().rect(x + 6, y + 6, w - 12, h - 12), Col::hex("#30281c"));
  drawThing(p, "portrait", x + 6, y + 6, w - 12, h - 12, ThingOptions::parse("age=woman"));
}

// The painting swung open on its hinges (left), and the dark recess behind
// it where it hung: `hole` is the recess's box inside the picture.
void openPainting(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 137, 119, true);
  double hx = o.num("holex", 66), hy = o.num("holey", 9), hw = o.num("holew", 71), hh = o.num("holeh", 94);
  p.fill(Path().rect(hx, hy, hw, hh),
         Paint::radial({hx + hw / 2, hy + hh / 2}, hw, hh, {{0, Col::hex("#3a3024")}, {1, Col::hex("#0e0a06")}}));
  p.stroke(Path().rect(hx, hy, hw, hh), 3, Col::hex("#5a4a36"));
  // The back of the painting, seen at a slant.
  Path leaf;
  leaf.polygon({{hx, hy}, {4, hy - 8}, {4, hy + hh + 8}, {hx, hy + hh}});
  framed(p, leaf, Paint::linear({4, 0}, {hx, 0}, Col::hex("#7a5a30"), Col::hex("#c8a040")), Col::hex("#4a3418"), 2);
  p.stroke(Path().moveTo(hx * 0.35, hy).lineTo(hx * 0.35, hy + hh), 2, Col::hex("#4a3418").withAlpha(0.7f));
  for (double ky : {hy + 12, hy + hh - 12}) p.fill(Path().roundRect(hx - 4, ky - 5, 8, 10, 2), kSteel);
}

// A black rotary telephone on a small round table.
void telephone(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 60, 60);
  Col wood = Col::hex("#5a3420");
  p.fill(Path().ellipse(30, 44, 28, 8), wood.lighter(0.1));
  p.fill(Path().rect(26, 46, 8, 14), wood.darker(0.3));
  Path body;
  body.moveTo(12, 42).lineTo(16, 24).quadTo(30, 18, 44, 24).lineTo(48, 42).close();
  framed(p, body, sheen(12, 18, 48, 42, Col::hex("#2a2a2e")), Col::hex("#0a0a0c"), 1.2);
  p.fill(Path().ellipse(30, 33, 8, 6), Col::hex("#d8d0c0"));
  p.stroke(Path().ellipse(30, 33, 8, 6), 1, Col::hex("#0a0a0c"));
  Path handset;
  handset.moveTo(8, 20).quadTo(30, 10, 52, 20).lineTo(52, 24).quadTo(30, 15, 8, 24).close();
  framed(p, handset, Paint(Col::hex("#1c1c20")), Col::hex("#0a0a0c"), 1);
  p.fill(Path().ellipse(9, 22, 5, 4), Col::hex("#1c1c20"));
  p.fill(Path().ellipse(51, 22, 5, 4), Col::hex("#1c1c20"));
}

// A painted porcelain bowl on a low table, seen from above at a slant.
void bowl(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col glaze = o.col("colour", Col::hex("#e8e4dc"));
  double cx = x + w / 2, top = y + h * 0.35;
  if (o.flag("table")) p.fill(Path().ellipse(cx, y + h * 0.8, w * 0.55, h * 0.2), Col::hex("#4a2c18"));
  Path b;
  b.moveTo(x + w * 0.05, top)
      .quadTo(x + w * 0.1, y + h * 0.95, cx, y + h * 0.95)
      .quadTo(x + w * 0.9, y + h * 0.95, x + w * 0.95, top)
      .close();
  framed(p, b, sheen(x, top, x + w, y + h, glaze), glaze.darker(0.5), 1.5);
  p.stroke(Path().moveTo(x + w * 0.15, top + h * 0.25).quadTo(cx, top + h * 0.4, x + w * 0.85, top + h * 0.25), 2,
           Col::hex("#2a4aa0"));
  p.fill(Path().ellipse(cx, top, w * 0.45, h * 0.14), glaze.darker(0.25));
  p.stroke(Path().ellipse(cx, top, w * 0.45, h * 0.14), 1.5, glaze.darker(0.5));
}

// The telephone's body close up, under its dial: the handset on its cradle.
void phoneBody(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col black = Col::hex("#1e1e22");
  Path body;
  body.moveTo(x + w * 0.06, y + h)
      .lineTo(x + w * 0.14, y + h * 0.2)
      .quadTo(x + w / 2, y + h * 0.08, x + w * 0.86, y + h * 0.2)
      .lineTo(x + w * 0.94, y + h)
      .close();
  p.shadow(body, Col(0, 0, 0, 0.7f), 10, 4, 6);
  framed(p, body, sheen(x, y, x + w, y + h, black.lighter(0.12)), Col::hex("#050506"), 2);
  Path handset;
  handset.moveTo(x - 10, y + h * 0.12)
      .quadTo(x + w / 2, y - h * 0.1, x + w + 10, y + h * 0.12)
      .lineTo(x + w + 10, y + h * 0.2)
      .quadTo(x + w / 2, y - h * 0.02, x - 10, y + h * 0.2)
      .close();
  framed(p, handset, sheen(x, y - 20, x, y + 40, black.lighter(0.2)), Col::hex("#050506"), 2);
  p.fill(Path().rect(x + w * 0.3, y + h * 0.93, w * 0.4, h * 0.05), Col::hex("#c8c0b0"));
}

// The finger stop: a curved steel hook at the dial's rim that never turns.
void fingerStop(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 46, 69, true);
  Path hook;
  hook.moveTo(8, 66).quadTo(10, 30, 36, 6).lineTo(42, 12).quadTo(20, 34, 18, 66).close();
  framed(p, hook, sheen(8, 6, 42, 66, kSteel.lighter(0.2)), Col::hex("#2a2e32"), 1.5);
  p.fill(Path().circle(13, 62, 5), sheen(8, 57, 18, 67, kSteel));
}

// ---------------------------------------------------------------- the desk close-up

// The hidden compartment standing open in the desk's front.
void compartment(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 148, 121, true);
  Col wood = Col::hex("#5d3a20");
  framed(p, Path().rect(4, 4, 140, 113), Paint::linear({0, 4}, {0, 117}, Col::hex("#140c06"), Col::hex("#2a1a0e")),
         wood.darker(0.6), 3);
  Path front;
  front.polygon({{0, 96}, {148, 96}, {140, 121}, {8, 121}});
  framed(p, front, Paint(wood.lighter(0.1)).withGrain(0.07f, woodTexture(23, 0.04)), wood.darker(0.6), 1.5);
  p.fill(Path().roundRect(64, 104, 20, 6, 2), kBrass);
}

// ---------------------------------------------------------------- the kitchen

// The night garden seen through the open kitchen door.
void gardenView(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#1d3440"), Col::hex("#4f7a6a")));
  p.fill(Path().circle(x + w * 0.7, y + h * 0.18, 5), Col::hex("#f4ecd8"));
  p.fill(Path().rect(x, y + h * 0.62, w, h * 0.38),
         Paint::linear({0, y + h * 0.62}, {0, y + h}, Col::hex("#2f4a2a"), Col::hex("#1a2a16")));
  for (int i = 0; i < 3; ++i)
    p.fill(Path().ellipse(x + w * (0.15 + 0.35 * i), y + h * 0.6, w * 0.16, h * 0.1), Col::hex("#223a1e"));
  Path pathway;
  pathway.polygon(
      {{x + w * 0.4, y + h * 0.62}, {x + w * 0.6, y + h * 0.62}, {x + w * 0.9, y + h}, {x + w * 0.1, y + h}});
  p.fill(pathway, Col(0.6f, 0.58f, 0.5f, 0.6f));
}

// The frame round the garden door: its posts, lintel and threshold, open
// in the middle where the door (or the doorway) shows.
void gardenDoorFrame(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 117, 148, true);
  double hx = o.num("holex", 28), hy = o.num("holey", 10), hw = o.num("holew", 68), hh = o.num("holeh", 131);
  Col wood = Col::hex("#6a4a30");
  Path frame;
  frame.rect(0, 0, 117, 148).rect(hx, hy, hw, hh);
  Path outer;
  outer.rect(0, 0, 117, hy)
      .rect(0, hy, hx, 148 - hy)
      .rect(hx + hw, hy, 117 - hx - hw, 148 - hy)
      .rect(hx, hy + hh, hw, 148 - hy - hh);
  p.fill(outer,
         Paint::linear({0, 0}, {117, 0}, wood.lighter(0.15), wood.darker(0.3)).withGrain(0.06f, woodTexture(61, 0.05)));
  p.stroke(Path().rect(hx, hy, hw, hh), 2.5, wood.darker(0.6));
  p.stroke(Path().rect(1, 1, 115, 146), 2, wood.darker(0.5));
}

// A kitchen cabinet of three drawers with brass pulls.
void drawers(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col wood = Col::hex("#7a5030");
  framed(p, Path().rect(x, y, w, h), Paint(wood).withGrain(0.06f, woodTexture(71, 0.04)), wood.darker(0.6), 2);
  for (int i = 0; i < 3; ++i) {
    double dy = y + 4 + i * (h - 8) / 3;
    framed(p, Path().roundRect(x + 5, dy, w - 10, (h - 8) / 3 - 3, 2), Paint(wood.lighter(0.12)), wood.darker(0.5),
           1.2);
    p.fill(Path().roundRect(x + w / 2 - 9, dy + (h - 8) / 6 - 4, 18, 5, 2), sheen(0, dy, 0, dy + 6, kBrass));
  }
}

// An old iron kitchen range with its chimney hood, nothing on its hob
// (its remark says there is nothing on it).
void stove(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col iron = Col::hex("#2e3034");
  // The flue up to the ceiling, the hood, and the wall tiles behind the hob.
  p.fill(Path().rect(x + w * 0.42, 0, w * 0.16, y + 2), sheen(x + w * 0.42, 0, x + w * 0.58, 0, iron.lighter(0.2)));
  p.fill(Path().polygon({{x + w * 0.2, y}, {x + w * 0.8, y}, {x + w * 0.95, y + h * 0.3}, {x + w * 0.05, y + h * 0.3}}),
         iron.lighter(0.15));
  p.fill(Path().rect(x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.17), Col::hex("#d8d4c8"));
  for (double tx = x + w * 0.08; tx < x + w * 0.92; tx += w * 0.12)
    p.stroke(Path().moveTo(tx, y + h * 0.3).lineTo(tx, y + h * 0.47), 0.8, Col::hex("#9a968a"));
  framed(p, Path().rect(x + w * 0.02, y + h * 0.48, w * 0.96, h * 0.52), sheen(x, y + h * 0.48, x + w, y + h, iron),
         Col::hex("#0e0f10"), 2);
  p.fill(Path().rect(x, y + h * 0.46, w, h * 0.05), iron.lighter(0.3));
  for (double ox : {0.1, 0.55}) {
    framed(p, Path().roundRect(x + w * ox, y + h * 0.6, w * 0.35, h * 0.3, 3), Paint(iron.darker(0.3)),
           kBrass.darker(0.3), 1.5);
    p.fill(Path().roundRect(x + w * (ox + 0.12), y + h * 0.72, w * 0.11, h * 0.03, 1), kBrass);
  }
}

// A note pinned to the wall: paper and a few lines of handwriting; a
// "blank" note leaves its paper free for words and is pinned at a corner.
void wallNote(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Path paper;
  paper.polygon({{x + 2, y + 4}, {x + w - 3, y + 2}, {x + w - 1, y + h - 3}, {x + 3, y + h - 1}});
  p.shadow(paper, Col(0, 0, 0, 0.5f), 2, 1, 2);
  p.fill(paper, Paint(Col::hex("#efe6cf")).withGrain(0.05f, grainTexture(81, 0.3)));
  bool blank = o.flag("blank");
  if (!blank)
    for (double ly = y + h * 0.25; ly < y + h * 0.9; ly += h * 0.11)
      p.stroke(Path().moveTo(x + w * 0.15, ly).lineTo(x + w * 0.82, ly), 1.1, Col(0.2f, 0.25f, 0.45f, 0.7f));
  p.fill(Path().circle(blank ? x + w - 8 : x + w / 2, y + 5, 3), Col::hex("#c8302a"));
}

// The kitchen table's corner with the green bottle lying on it, held by
// two metal straps.
void tableBottle(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col glass = Col::hex("#2d5a3a");
  double s = o.num("strap", 1);
  Path b;
  b.moveTo(x + w * 0.02, y + h * 0.42)
      .lineTo(x + w * 0.22, y + h * 0.42)
      .cubicTo(x + w * 0.3, y + h * 0.1, x + w * 0.36, y + h * 0.08, x + w * 0.42, y + h * 0.08)
      .lineTo(x + w * 0.97, y + h * 0.08)
      .quadTo(x + w, y + h * 0.5, x + w * 0.97, y + h * 0.92)
      .lineTo(x + w * 0.42, y + h * 0.92)
      .cubicTo(x + w * 0.36, y + h * 0.92, x + w * 0.3, y + h * 0.9, x + w * 0.22, y + h * 0.58)
      .lineTo(x + w * 0.02, y + h * 0.58)
      .close();
  p.shadow(b, Col(0, 0, 0, 0.5f), 4, 2, 4);
  framed(p, b, Paint::linear({0, y}, {0, y + h}, {{0, glass.lighter(0.3)}, {0.35f, glass}, {1, glass.darker(0.45)}}),
         glass.darker(0.6), 1.5);
  p.fill(Path().rect(x, y + h * 0.38, w * 0.06, h * 0.24), Col::hex("#b8864e"));
  // The message rolled up inside.
  p.fill(Path().roundRect(x + w * 0.46, y + h * 0.36, w * 0.42, h * 0.28, h * 0.12), Col(0.96f, 0.9f, 0.74f, 0.75f));
  for (double t : {0.5, 0.8})
    framed(p, Path().rect(x + w * t, y, w * 0.05 * s, h), sheen(x, y, x, y + h, kSteel), Col::hex("#2a2e32"), 1);
  p.stroke(Path().moveTo(x + w * 0.45, y + h * 0.2).lineTo(x + w * 0.9, y + h * 0.2), h * 0.05, Col(1, 1, 1, 0.35f));
}

// The bottle's message unrolled: a sheet of old paper with three pictures
// one under the other, the padlock's three strips from top to bottom.
void combination(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 437, 320, true);
  Path sheet;
  sheet.polygon({{120, 18}, {388, 10}, {398, 306}, {112, 312}});
  p.shadow(sheet, Col(0, 0, 0, 0.7f), 8, 3, 5);
  p.fill(sheet, Paint::linear({0, 0}, {0, 320}, Col::hex("#f2e6c4"), Col::hex("#d8c494"))
                    .withGrain(0.08f, grainTexture(91, 0.08)));
  for (double ry : {14.0, 308.0})
    p.fill(Path().roundRect(104, ry - 8, 302, 16, 8), sheen(0, ry - 8, 0, ry + 8, Col::hex("#c8b080")));
  Col ink = Col::hex("#3a2010");
  // Top: a crescent moon.
  // The outer rim from one horn to the other round the left, then the
  // inner edge back; the horns are where the two circles meet.
  Path moonShape;
  moonShape.arcTo(255, 72, 34, 34, -70, -340).arcTo(285.9, 57.7, 26, 26, 87.8, 222.4).close();
  p.fill(moonShape, ink);
  // Middle: a key.
  drawThing(p, "key", 205, 125, 100, 50, ThingOptions::parse("style=big colour=#3a2010"));
  // Bottom: a five-pointed star.
  p.fill(Path().star(255, 250, 40, 16, 5), ink);
  for (double ly : {110.0, 195.0}) p.stroke(Path().moveTo(160, ly).lineTo(350, ly), 1.5, ink.withAlpha(0.5f));
}

// ---------------------------------------------------------------- pictures with a drawer of their own

// The piece of the hall's background that lies under the wall cover: the
// background is drawn again, moved so that the cover's corner is at the
// origin ("from Graficos/E07VESTIBULOBG.jpg 233 78.5"), with the pictures
// of the screen that lie there drawn in.
void backgroundCut(DrawContext& c) {
  auto f = words(c.entry.get("from"));
  if (f.size() < 3) return;
  const Entry* bg = nullptr;
  for (const auto& e : c.manifest.entries())
    if (e.pattern == f[0]) bg = &e;
  if (!bg) return;
  c.p.save();
  c.p.translate(-std::atof(f[1].c_str()), -std::atof(f[2].c_str()));
  DrawContext whole{*bg, c.manifest, f[0], c.lang, 480, 320, c.p, c.seed, c.regions};
  DrawerMap m;
  addSceneDrawers(m);
  m.at("background")(whole);
  // What the screen draws over its background there, as the cut's own
  // region lines say ("region closed-elevator-door elevatordoor").
  for (const auto& line : c.entry.all("region")) {
    auto f = words(line);
    if (f.size() < 2) continue;
    for (const auto& r : c.regions)
      if (r.name == f[0]) drawThing(c.p, f[1], r.x, r.y, r.w, r.h, {});
  }
  c.p.restore();
}

// The rotary dial: a cream disc with ten finger holes and their digits,
// each hole exactly where the telephone has the hotspot of its digit
// ("hole-1" to "hole-0"); "at X Y" is where the dial itself lies.
void dial(DrawContext& c) {
  Painter& p = c.p;
  auto at = words(c.entry.get("at"));
  double ox = at.size() > 1 ? std::atof(at[0].c_str()) : 0, oy = at.size() > 1 ? std::atof(at[1].c_str()) : 0;
  double cx = c.w / 2, cy = c.h / 2;
  Path disc;
  disc.ellipse(cx, cy, c.w / 2 - 1, c.h / 2 - 1);
  p.fill(disc,
         Paint::radial({cx - 30, cy - 30}, c.w * 0.6, c.h * 0.6, {{0, Col::hex("#f4efe4")}, {1, Col::hex("#b8b0a0")}}));
  p.stroke(disc, 3, Col::hex("#3a362e"));
  p.fill(Path().ellipse(cx, cy, c.w * 0.2, c.h * 0.2),
         Paint::radial({cx, cy}, c.w * 0.2, c.h * 0.2, {{0, Col::hex("#fffaf0")}, {1, Col::hex("#d8d0c0")}}));
  p.stroke(Path().ellipse(cx, cy, c.w * 0.2, c.h * 0.2), 2, Col::hex("#6a6254"));
  p.fill(Path().circle(cx, cy, 6), sheen(cx - 6, cy - 6, cx + 6, cy + 6, kSteel));
  TextStyle digit{Face::SansBold, 17, kInk, Align::Center, 1};
  for (const auto& r : c.regions) {
    if (r.kind != "hotspot" || r.name.rfind("hole-", 0) != 0 || r.name.size() != 6) continue;
    double hx = r.x - ox + r.w / 2, hy = r.y - oy + r.h / 2, rad = std::min(r.w, r.h) / 2 - 1;
    p.fill(Path().circle(hx, hy, rad),
           Paint::radial({hx - 3, hy - 3}, rad, rad, {{0, Col::hex("#fffdf6")}, {1, Col::hex("#d8d0bc")}}));
    p.stroke(Path().circle(hx, hy, rad), 2.5, Col::hex("#4a4438"));
    drawTextCentred(p, digit, hx, hy, r.name.substr(5));
  }
}

void groundFloor(DrawContext& c) {
  std::string style = c.entry.get("style");
  if (style == "cut") backgroundCut(c);
  else if (style == "dial") dial(c);
}

}  // namespace

void addHallKitchenThings(std::map<std::string, ThingDrawer>& m) {
  m["archway"] = archway;
  m["staircase"] = staircase;
  m["gallery"] = gallery;
  m["emblemframe"] = emblemFrame;
  m["cardreader"] = cardReader;
  m["elevatorcar"] = elevatorCar;
  m["elevatordoor"] = elevatorDoor;
  m["shaftcover"] = shaftCover;
  m["industriallift"] = industrialLift;
  m["emblemsocket"] = emblemSocket;
  m["readerclose"] = readerClose;
  m["knightsdesk"] = knightsDesk;
  m["fireplace"] = fireplace;
  m["painting"] = painting;
  m["openpainting"] = openPainting;
  m["telephone"] = telephone;
  m["bowl"] = bowl;
  m["phonebody"] = phoneBody;
  m["fingerstop"] = fingerStop;
  m["compartment"] = compartment;
  m["gardenview"] = gardenView;
  m["gardendoorframe"] = gardenDoorFrame;
  m["drawers"] = drawers;
  m["stove"] = stove;
  m["wallnote"] = wallNote;
  m["tablebottle"] = tableBottle;
  m["combination"] = combination;
}

void addHallKitchenDrawers(DrawerMap& m) { m["groundfloor"] = groundFloor; }

}  // namespace assetgen

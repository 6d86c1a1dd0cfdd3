// The secret complex of Act 3: concrete, steel and pipes. The security
// door's leaves and frame, its hall, and the switch panel with its levers,
// knobs, big lever, battery slot and start button. These things go into the
// one library of things.cpp (for regions, scenery and object pictures).

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assetgen/noise.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const Col kSteel = Col::hex("#6f777f");
const Col kConcrete = Col::hex("#5d5a55");
const Col kHazard = Col::hex("#e0b21c");
const Col kInk = Col::hex("#15171b");
const Col kRed = Col::hex("#c0281e");

struct Rect4 {
  double x = 0, y = 0, w = 0, h = 0;
};

Rect4 rectOption(const ThingOptions& o, const std::string& key) {
  Rect4 r;
  if (o.kv.count(key)) std::sscanf(o.get(key).c_str(), "%lf,%lf,%lf,%lf", &r.x, &r.y, &r.w, &r.h);
  return r;
}

void rivets(Painter& p, double x0, double y0, double x1, double y1, double step) {
  for (double x = x0; x <= x1 + 0.1; x += step)
    for (double y : {y0, y1}) {
      p.fill(Path().circle(x, y, 1.6), kSteel.lighter(0.35));
      p.fill(Path().circle(x + 0.5, y + 0.5, 0.8), kInk.withAlpha(0.6f));
    }
}

// The hall behind the security door: a concrete wall and floor, and in the
// middle, where the door opens, a lit corridor leading on.
void complexHall(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 260), Paint::linear({0, 0}, {0, 260}, kConcrete.darker(0.45), kConcrete.darker(0.15))
                                          .withGrain(0.09f, grainTexture(31, 0.08)));
  p.fill(Path().rect(0, 255, 480, 65), Paint::linear({0, 255}, {0, 320}, kConcrete.darker(0.3), kConcrete.darker(0.7))
                                           .withGrain(0.12f, grainTexture(32, 0.5)));
  for (double yy = 270; yy < 320; yy += 16) p.stroke(Path().moveTo(0, yy).lineTo(480, yy), 0.8, kInk.withAlpha(0.4f));
  Rect4 c = rectOption(o, "corridor");
  if (c.w > 0) {
    // Perspective of a corridor: walls converging on a lit far end.
    double vx = c.x + c.w / 2, vy = c.y + c.h * 0.45;
    p.fill(Path().rect(c.x, c.y, c.w, c.h),
           Paint::radial({vx, vy}, c.w * 0.7, c.h * 0.7,
                         {{0, Col::hex("#d9e4c8")}, {0.35f, Col::hex("#7c8a74")}, {1, Col::hex("#262a26")}}));
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
      p.stroke(Path().moveTo(c.x + c.w * t, c.y + c.h).lineTo(vx + (c.w * t - c.w / 2) * 0.15, vy), 1,
               kInk.withAlpha(0.35f));
    }
    p.fill(Path().rect(vx - 14, vy - 20, 28, 34), Col::hex("#f4f7e0").withAlpha(0.8f));
  }
}

// One leaf of the sliding security door: ribbed steel with a hazard band.
void steelLeaf(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, w, h, true);
  bool right = o.get("side") == "right";
  p.fill(Path().rect(0, 0, w, h), brushed(0, w, kSteel.darker(0.1), right ? 41 : 42));
  for (double yy = 18; yy < h - 30; yy += 14) {
    p.fill(Path().rect(6, yy, w - 12, 5), kSteel.lighter(0.2));
    p.fill(Path().rect(6, yy + 5, w - 12, 2), kInk.withAlpha(0.45f));
  }
  hazardBand(p, 0, h - 26, w, 18);
  // The meeting edge, where the two leaves touch.
  double ex = right ? 0 : w - 5;
  p.fill(Path().rect(ex, 0, 5, h), kInk.withAlpha(0.7f));
  rivets(p, 4, 6, w - 4, h - 4, 10);
  p.stroke(Path().rect(0.5, 0.5, w - 1, h - 1), 1.5, kInk);
}

// The security door's surround: a concrete wall with the door's opening
// cut out (the leaves slide under it), the dark stairway back toward the
// cellar on the left and the switch panel's housing on the right.
void doorFrame(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, w, h, true);
  Rect4 open = rectOption(o, "opening"), back = rectOption(o, "passage"), panel = rectOption(o, "panel");
  Path wall;
  wall.rect(0, 0, w, h);
  // The opening, drawn backwards so the non-zero rule leaves it empty.
  wall.moveTo(open.x, open.y)
      .lineTo(open.x, open.y + open.h)
      .lineTo(open.x + open.w, open.y + open.h)
      .lineTo(open.x + open.w, open.y)
      .close();
  p.fill(wall, Paint::linear({0, 0}, {0, h}, kConcrete.darker(0.2), kConcrete.darker(0.45))
                   .withGrain(0.1f, grainTexture(51, 0.09)));
  for (double yy = 30; yy < h; yy += 30) {
    p.stroke(Path().moveTo(0, yy).lineTo(open.x - 8, yy), 0.8, kInk.withAlpha(0.35f));
    p.stroke(Path().moveTo(open.x + open.w + 8, yy).lineTo(w, yy), 0.8, kInk.withAlpha(0.35f));
  }
  // The steel jambs and lintel with hazard stripes.
  p.fill(Path().rect(open.x - 8, open.y - 10, 8, open.h + 10), brushed(open.x - 8, open.x, kSteel, 52));
  p.fill(Path().rect(open.x + open.w, open.y - 10, 8, open.h + 10),
         brushed(open.x + open.w, open.x + open.w + 8, kSteel, 53));
  hazardBand(p, open.x - 8, open.y - 18, open.w + 16, 10);
  // A red lamp over the door.
  p.fill(Path().circle(open.x + open.w / 2, open.y - 30, 7), kRed);
  p.fill(Path().circle(open.x + open.w / 2, open.y - 30, 16),
         glow({open.x + open.w / 2, open.y - 30}, 16, kRed.withAlpha(0.5f)));
  if (back.w > 0) {
    // Steps going down into the dark, toward the cellar.
    p.fill(Path().roundRect(back.x + 6, back.y + 4, back.w - 12, back.h - 4, 4),
           Paint::linear({back.x, 0}, {back.x + back.w, 0}, Col::hex("#0d0c0b"), Col::hex("#2b2722")));
    for (int i = 0; i < 7; ++i) {
      double sy = back.y + back.h - 10 - i * 22;
      p.fill(Path().rect(back.x + 10 + i * 4, sy, back.w - 20 - i * 8, 6), Col::hex("#4a443b").darker(i * 0.09f));
    }
    // An arrow pointing out, back the way the player came.
    double ay = back.y + back.h * 0.35, ax = back.x + back.w / 2;
    p.fill(Path().polygon({{ax - 22, ay},
                           {ax - 4, ay - 14},
                           {ax - 4, ay - 6},
                           {ax + 20, ay - 6},
                           {ax + 20, ay + 6},
                           {ax - 4, ay + 6},
                           {ax - 4, ay + 14}}),
           kHazard.withAlpha(0.85f));
  }
  if (panel.w > 0) {
    // The panel's grey housing, its cover open on its four levers, all up as
    // the panel is found (the close-up opens with every lever up).
    Path box;
    box.roundRect(panel.x + 4, panel.y + 4, panel.w - 8, panel.h - 8, 5);
    p.shadow(box, Col(0, 0, 0, 0.6f), 4, 2, 3);
    p.fill(box, brushed(panel.x, panel.x + panel.w, Col::hex("#8d9186"), 54));
    p.stroke(box, 2, kInk);
    for (int i = 0; i < 4; ++i) {
      double lx = panel.x + 18 + i * 22;
      p.fill(Path().roundRect(lx, panel.y + 20, 12, 38, 2), kInk);
      p.fill(Path().circle(lx + 6, panel.y + 28, 5), kRed);
    }
    p.fill(Path().circle(panel.x + 30, panel.y + 86, 11), kInk);
    p.fill(Path().circle(panel.x + 70, panel.y + 86, 11), kInk);
    p.fill(Path().roundRect(panel.x + 20, panel.y + 112, 36, 30, 4), Col::hex("#2e8a3c"));
    p.stroke(Path().roundRect(panel.x + 66, panel.y + 110, 40, 34, 3), 2, kInk);  // the battery's slot
  }
}

// The switch panel close up: a steel plate, slots for the four levers
// numbered 1 to 4 ("levers=X1,X2,X3,X4" the slots' centres) and the two
// knobs' letters ("knobs=XA,XB" the knobs' centres).
void panelPlate(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), brushed(0, 480, Col::hex("#7e8479"), 61));
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({240, 160}, 320, 240, {{0, Col(1, 1, 1, 0.05f)}, {1, Col(0, 0, 0, 0.5f)}}));
  rivets(p, 20, 12, 460, 308, 40);
  TextStyle number{Face::SansBold, 16, Col::hex("#f2f0e6"), Align::Center, 1};
  std::vector<double> xs;
  {
    std::string v = o.get("levers", "126,197,261,329");
    for (size_t s0 = 0, k;; s0 = k + 1) {
      k = v.find(',', s0);
      xs.push_back(std::atof(v.substr(s0, k - s0).c_str()));
      if (k == std::string::npos) break;
    }
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    p.fill(Path().roundRect(xs[i] - 16, 108, 32, 22, 4), kInk.withAlpha(0.8f));
    drawText(p, number, xs[i], 112, std::to_string(i + 1));
  }
  double ka = 156, kb = 352;
  std::sscanf(o.get("knobs", "156,352").c_str(), "%lf,%lf", &ka, &kb);
  for (auto [kx, letter] : {std::pair{ka, "A"}, std::pair{kb, "B"}}) {
    // Left of the knob's scale, clear of the lever numbers above.
    p.fill(Path().roundRect(kx - 75, 154, 26, 22, 4), kInk.withAlpha(0.8f));
    drawText(p, number, kx - 62, 158, letter);
  }
  // A warning stripe across the lower third.
  hazardBand(p, 0, 196, 480, 8);
}

// A toggle lever in its slot: the handle up or down ("state=down").
void panelLever(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 52, 104);
  bool down = o.get("state") == "down";
  p.fill(Path().roundRect(14, 6, 24, 92, 6), kInk);
  p.fill(Path().roundRect(17, 9, 18, 86, 5), Col::hex("#2b2f35"));
  double ky = down ? 80 : 24;
  p.stroke(Path().moveTo(26, 52).lineTo(26, ky), 8, kSteel.lighter(0.3), 1, Cap::Round);
  p.fill(Path().circle(26, ky, 12),
         Paint::radial({22, ky - 4}, 14, 14, {{0, kRed.lighter(0.4)}, {1, kRed.darker(0.3)}}));
  p.fill(Path().circle(26, 52, 6), kSteel.darker(0.2));
}

// A rotary knob with its scale: the pointer at "state=min" or "state=max".
void panelKnob(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 92, 48);
  bool max = o.get("state") == "max";
  double cx = 46, cy = 26, r = 17;
  TextStyle st{Face::SansCondensedBold, 12, Col::hex("#f2f0e6"), Align::Center, 1};
  drawText(p, st, 14, 34, "min");
  drawText(p, st, 78, 34, "max");
  p.stroke(Path().arcTo(cx, cy, r + 5, r + 5, 150, 390), 2, Col::hex("#f2f0e6").withAlpha(0.7f));
  p.fill(Path().circle(cx, cy, r),
         Paint::radial({cx - 5, cy - 5}, r * 1.3, r * 1.3, {{0, Col::hex("#3a3d42")}, {1, kInk}}));
  double a = (max ? 30 : 150) * kPi / 180;
  p.stroke(Path().moveTo(cx, cy).lineTo(cx + (r - 3) * std::cos(a), cy + (r - 3) * std::sin(a)), 4, kHazard, 1,
           Cap::Round);
}

// The big lever in its quadrant, at position a (left) or b (right).
void bigLever(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 160, 69);
  bool b = o.get("state") == "b";
  p.fill(Path().roundRect(20, 44, 120, 20, 6), kInk);
  TextStyle st{Face::SansBold, 13, Col::hex("#f2f0e6"), Align::Center, 1};
  drawText(p, st, 30, 47, "a");
  drawText(p, st, 130, 47, "b");
  double px = 80, py = 58, tx = b ? 128 : 32, ty = 12;
  p.stroke(Path().moveTo(px, py).lineTo(tx, ty), 9, kSteel.lighter(0.25), 1, Cap::Round);
  p.fill(Path().circle(tx, ty, 10), kRed);
  p.fill(Path().circle(px, py, 8), kSteel.darker(0.3));
}

// The battery's empty slot: a dark recess with its contacts, in the upper
// half of its place (canvas 225..257), clear of the open tray that a player
// has up to choose the battery.
void batterySlot(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 79, 87);
  Path recess;
  recess.roundRect(8, 18, 63, 32, 5);
  p.fill(recess, Col::hex("#0e0f11"));
  p.stroke(recess, 2.5, kHazard);
  TextStyle st{Face::SansBold, 14, kHazard, Align::Center, 1};
  drawText(p, st, 24, 4, "+");
  drawText(p, st, 56, 4, "-");
  p.fill(Path().rect(20, 22, 8, 5), kSteel.lighter(0.3));
  p.fill(Path().rect(52, 22, 8, 5), kSteel.lighter(0.3));
}

// The start button: a big green push button on a black housing, with the
// power sign on it. It keeps to the top of its spot, since the spot's lower
// half lies under the open tray.
void startButton(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 60, 87);
  p.fill(Path().roundRect(6, 2, 48, 46, 6), kInk);
  p.fill(Path().circle(30, 25, 19),
         Paint::radial({25, 19}, 24, 24, {{0, Col::hex("#8fe08a")}, {1, Col::hex("#1f7a2c")}}));
  p.stroke(Path().arcTo(30, 27, 9, 9, -50, 230), 3, Col::hex("#f2f0e6"), 1, Cap::Round);
  p.stroke(Path().moveTo(30, 14).lineTo(30, 25), 3, Col::hex("#f2f0e6"), 1, Cap::Round);
}

// A steel door in its frame: shut (a handle and a warning plate) or
// standing open on a dim room ("state=open").
void steelDoor(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, w, h, true);
  bool open = o.get("state") == "open";
  p.fill(Path().rect(0, 0, w, h), brushed(0, w, kSteel.darker(0.35), 71));
  double m = w * 0.07;
  if (open) {
    p.fill(Path().rect(m, m, w - 2 * m, h - m),
           Paint::radial({w * 0.5, h * 0.45}, w * 0.6, h * 0.6, {{0, Col::hex("#a89a6e")}, {1, Col::hex("#1a1712")}}));
    // The leaf swung inward, seen edge-on at the right.
    p.fill(Path().polygon({{w - m, m}, {w - m - w * 0.22, m + h * 0.06}, {w - m - w * 0.22, h - h * 0.04}, {w - m, h}}),
           brushed(w - m - w * 0.22, w - m, kSteel, 72));
  } else {
    p.fill(Path().rect(m, m, w - 2 * m, h - m), brushed(m, w - m, kSteel, 73));
    for (double yy = m + 20; yy < h - 20; yy += h * 0.22)
      p.stroke(Path().rect(m + 8, yy, w - 2 * m - 16, h * 0.16), 1.5, kInk.withAlpha(0.5f));
    // Its handle and lock plate, unless the door is one that no key opens
    // ("lock=none"): a drawn lock would send a player to look for its key.
    if (o.get("lock", "plate") != "none") {
      p.fill(Path().roundRect(w * 0.72, h * 0.5, w * 0.12, h * 0.05, 3), kHazard);
      p.fill(Path().rect(w * 0.3, h * 0.12, w * 0.4, h * 0.1), kHazard);
      p.fill(Path().circle(w * 0.5, h * 0.17, h * 0.03), kInk);
    }
    rivets(p, m + 4, m + 4, w - m - 4, h - 4, 14);
  }
  p.stroke(Path().rect(m, m, w - 2 * m, h - m), 2, kInk);
}

// A dark opening in the concrete, with a sign over it: a gear for the
// workshop, a cloud of steam for the pipe corridor ("sign=gear|steam").
void passage(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, w, h, true);
  double m = 8;
  p.fill(Path().rect(m, m + 24, w - 2 * m, h - m - 24),
         Paint::linear({0, m}, {0, h}, Col::hex("#0c0d0e"), Col::hex("#2c2a26")));
  p.stroke(Path().rect(m, m + 24, w - 2 * m, h - m - 24), 4, kSteel);
  for (double t : {0.25, 0.5, 0.75})
    p.stroke(Path().moveTo(m, h).lineTo(w / 2 + (t - 0.5) * 20, h * 0.45), 1, Col(1, 1, 1, 0.08f));
  double cx = w / 2, cy = m + 12;
  p.fill(Path().roundRect(cx - 18, cy - 11, 36, 22, 3), kHazard);
  if (o.get("sign") == "steam") {
    for (int i = 0; i < 3; ++i)
      p.stroke(Path()
                   .moveTo(cx - 8 + i * 8, cy + 7)
                   .cubicTo(cx - 12 + i * 8, cy + 2, cx - 4 + i * 8, cy - 2, cx - 8 + i * 8, cy - 7),
               2, kInk);
  } else {
    p.fill(Path().star(cx, cy, 8, 6, 8), kInk);
    p.fill(Path().circle(cx, cy, 3), kHazard);
  }
}

// Workshop machinery: a drill press and a cabinet of gauges and cables.
void machinery(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 168, 205, true);
  Col green = Col::hex("#4f6b55");
  p.fill(Path().roundRect(6, 40, 80, 160, 4), brushed(6, 86, green, 81));
  for (int i = 0; i < 3; ++i) {
    p.fill(Path().circle(28 + i * 20, 64, 7), Col::hex("#e8e4d6"));
    p.stroke(Path().moveTo(28 + i * 20, 64).lineTo(31 + i * 20, 59), 1.5, kRed);
  }
  p.fill(Path().rect(16, 90, 60, 40), kInk);
  for (int i = 0; i < 5; ++i)
    p.fill(Path().rect(20 + i * 11, 96 + (i % 2) * 8, 6, 24 - (i % 2) * 8), Col::hex("#6fd06a"));
  p.fill(Path().rect(110, 20, 14, 180), brushed(110, 124, kSteel, 82));
  p.fill(Path().roundRect(96, 20, 60, 40, 4), brushed(96, 156, green, 83));
  p.fill(Path().rect(114, 60, 6, 40), kSteel.lighter(0.3));
  p.fill(Path().roundRect(92, 130, 70, 12, 2), kSteel.darker(0.2));
  p.fill(Path().roundRect(100, 190, 54, 12, 2), kInk);
  p.stroke(Path().moveTo(60, 40).cubicTo(70, 0, 120, 10, 130, 20), 3, kInk);
}

// A metal lathe on its stand: headstock, chuck, bed and tailstock.
void latheMachine(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 196, 173, true);
  Col body = Col::hex("#4d6a7a");
  p.fill(Path().rect(20, 120, 10, 50), kInk);
  p.fill(Path().rect(166, 120, 10, 50), kInk);
  p.fill(Path().roundRect(6, 100, 184, 24, 3), brushed(6, 190, body, 91));
  p.fill(Path().roundRect(10, 34, 56, 70, 5), brushed(10, 66, body, 92));
  if (!o.flag("bare")) {
    p.fill(Path().circle(76, 70, 18), kSteel.lighter(0.2));
    p.stroke(Path().circle(76, 70, 18), 2, kInk);
  }
  p.fill(Path().roundRect(140, 52, 40, 50, 4), brushed(140, 180, body, 93));
  p.fill(Path().rect(100, 66, 40, 8), kSteel.lighter(0.3));
  p.fill(Path().rect(16, 44, 20, 12), kHazard);
}

// The lathe's power switch: a box with a rotary switch and lamps.
void powerSwitch(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 91, 105);
  Path box;
  box.roundRect(8, 6, 75, 93, 6);
  p.shadow(box, Col(0, 0, 0, 0.6f), 3, 2, 2);
  p.fill(box, brushed(8, 83, Col::hex("#b8b3a2"), 95));
  p.stroke(box, 2, kInk);
  p.fill(Path().circle(45, 58, 20), kInk);
  p.fill(Path().roundRect(40, 36, 10, 40, 4), kRed);
  p.fill(Path().circle(24, 20, 5), Col::hex("#2e8a3c"));
  p.fill(Path().circle(66, 20, 5), kRed);
}

// A sheet of notes pinned to the bench.
void pinnedNote(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 64, 44);
  Path sheet;
  sheet.polygon({{6, 6}, {58, 3}, {60, 40}, {4, 42}});
  p.shadow(sheet, Col(0, 0, 0, 0.6f), 2, 1, 2);
  p.fill(sheet, Col::hex("#efe7cf"));
  for (double yy = 13; yy < 38; yy += 5)
    p.stroke(Path().moveTo(10, yy).lineTo(54, yy - 1), 0.8, Col(0.2f, 0.2f, 0.35f, 0.7f));
  p.fill(Path().circle(32, 8, 2.5), kRed);
}

// Pipes along the corridor's walls, and the broken pipe at the right
// whose end spouts the steam.
void pipes(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  Col pipe = Col::hex("#8a5a3a");
  for (double py : {20.0, 48.0, 190.0}) {
    p.fill(Path().rect(0, py, 480, 18), Paint::linear({0, py}, {0, py + 18}, pipe.lighter(0.3), pipe.darker(0.5)));
    for (double px = 40; px < 480; px += 110) p.fill(Path().rect(px, py - 2, 8, 22), pipe.darker(0.3));
  }
  // The big pipe carrying the socket, and its broken end over the corridor.
  p.fill(Path().rect(0, 105, 380, 30), Paint::linear({0, 105}, {0, 135}, kSteel.lighter(0.3), kSteel.darker(0.5)));
  p.fill(Path().polygon({{372, 100}, {392, 104}, {386, 120}, {396, 140}, {372, 140}}), kSteel.darker(0.2));
}

// The valve's empty socket on the big pipe: a flange with a threaded stub.
void valveSocket(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 79, 79);
  p.fill(Path().circle(40, 40, 30),
         Paint::radial({34, 34}, 34, 34, {{0, kSteel.lighter(0.4)}, {1, kSteel.darker(0.4)}}));
  p.stroke(Path().circle(40, 40, 30), 2, kInk);
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3;
    p.fill(Path().circle(40 + 24 * std::cos(a), 40 + 24 * std::sin(a), 3), kInk);
  }
  p.fill(Path().circle(40, 40, 11), kInk);
  p.stroke(Path().circle(40, 40, 7), 1.5, kSteel.lighter(0.3));
}

// A soft cloud of steam.
void steamCloud(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 117, 78, true);
  for (int i = 0; i < 7; ++i) {
    double cx = 15 + i * 15, cy = 40 + std::sin(i * 1.7) * 12, r = 18 + (i % 3) * 6;
    p.fill(Path().circle(cx, cy, r), glow({cx, cy}, r, Col(1, 1, 1, 0.85f)));
  }
}

// The burn: the view flushed red, hottest at its edges.
void burnFlash(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({240, 160}, 300, 220, {{0, Col(1, 0.3f, 0.1f, 0.25f)}, {1, Col(0.8f, 0.05f, 0, 0.85f)}}));
}

// The janitor's safe standing open: the same steel box as the shut one and
// in the same place on the wall (the shut box is 16..113 x 76..194 on the
// canvas, this picture starts at 15.5, 56), its door swung to the right, a
// dark inside with one shelf.
void openSafe(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 194, 264, true);
  Path box;
  box.rect(0.5, 20, 97, 118);
  p.shadow(box, Col(0, 0, 0, 0.6f), 4, 2, 3);
  p.fill(box, brushed(0.5, 97.5, Col::hex("#5b6268"), 101));
  p.stroke(box, 2, kInk);
  p.fill(Path().rect(9, 28, 80, 102), Paint::linear({0, 28}, {0, 130}, Col::hex("#141517"), Col::hex("#2b2d30")));
  p.fill(Path().rect(9, 124, 80, 6), kSteel.darker(0.2));
  // The door, swung open and seen edge-on beside the box.
  p.fill(Path().polygon({{97.5, 20}, {140, 34}, {140, 124}, {97.5, 138}}), brushed(97.5, 140, Col::hex("#6a7178"), 102));
  p.stroke(Path().polygon({{97.5, 20}, {140, 34}, {140, 124}, {97.5, 138}}), 1.5, kInk);
  p.fill(Path().circle(122, 79, 7), kInk);
  p.stroke(Path().circle(122, 79, 7), 2, kSteel.lighter(0.4));
}

// The janitor's safe, shut: a steel box with a keyhole plate for a coded key.
void closedSafe(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 119, 144);
  Path box;
  box.rect(16, 20, 97, 118);
  p.shadow(box, Col(0, 0, 0, 0.6f), 4, 2, 3);
  p.fill(box, brushed(16, 113, Col::hex("#5b6268"), 103));
  p.stroke(box, 2, kInk);
  p.stroke(Path().rect(26, 30, 77, 98), 1.5, kInk.withAlpha(0.6f));
  p.fill(Path().roundRect(52.5, 60, 24, 36, 4), kHazard);
  p.fill(Path().rect(61.5, 70, 6, 16), kInk);
  p.fill(Path().roundRect(90, 70, 8, 20, 3), kSteel.lighter(0.3));
  rivets(p, 22, 26, 98, 132, 19);
}

}  // namespace

// ---- Shared with the machine hall (act3_machines.cpp) ----

Paint brushed(double x0, double x1, Col c, std::uint32_t seed) {
  return Paint::linear({x0, 0}, {x1, 0}, {{0, c.darker(0.3)}, {0.45f, c.lighter(0.15)}, {1, c.darker(0.4)}})
      .withGrain(0.06f, grainTexture(seed, 0.4, 2));
}

// Yellow and black diagonal stripes inside a rectangle.
void hazardBand(Painter& p, double x, double y, double w, double h) {
  p.fill(Path().rect(x, y, w, h), kHazard);
  // Whole stripes only, so that none runs past the band's ends.
  for (double s = 2; s + 6 + h < w; s += 12) {
    Path stripe;
    stripe.moveTo(x + s, y + h).lineTo(x + s + 6, y + h).lineTo(x + s + 6 + h, y).lineTo(x + s + h, y).close();
    p.fill(stripe, kInk, 0.9f);
  }
  p.stroke(Path().rect(x, y, w, h), 1.2, kInk);
}

void addComplexThings(std::map<std::string, ThingDrawer>& m) {
  m["complexhall"] = complexHall;
  m["steelleaf"] = steelLeaf;
  m["doorframe"] = doorFrame;
  m["panelplate"] = panelPlate;
  m["panellever"] = panelLever;
  m["panelknob"] = panelKnob;
  m["biglever"] = bigLever;
  m["batteryslot"] = batterySlot;
  m["startbutton"] = startButton;
  m["steeldoor"] = steelDoor;
  m["passage"] = passage;
  m["machinery"] = machinery;
  m["lathe"] = latheMachine;
  m["powerswitch"] = powerSwitch;
  m["pinnednote"] = pinnedNote;
  m["pipes"] = pipes;
  m["valvesocket"] = valveSocket;
  m["steamcloud"] = steamCloud;
  m["burnflash"] = burnFlash;
  m["opensafe"] = openSafe;
  m["closedsafe"] = closedSafe;
}

}  // namespace assetgen

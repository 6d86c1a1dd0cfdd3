// The secret laboratory of the final act: white tiles, steel and violet
// glass under cold strip lights. The hall and the three rooms behind the
// keypad doors, their doors, the confession's loose pages on the floor, and
// the keypad doors in close-up with their keys and display window. These
// things go into the one library of things.cpp; the steel is the
// complex's brushed finish.

#include <cmath>
#include <cstdio>
#include <string>

#include "assetgen/noise.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

const Col kTile = Col::hex("#c9d0dc");
const Col kSteel = Col::hex("#7a8294");
const Col kInk = Col::hex("#12141c");
const Col kViolet = Col::hex("#9a4ee0");
const Col kGlow = Col::hex("#d8f4ff");

// A flask of violet liquid standing on a bench.
void flask(Painter& p, double cx, double base, double size) {
  Path glass;
  glass.moveTo(cx - size * 0.15, base - size)
      .lineTo(cx + size * 0.15, base - size)
      .lineTo(cx + size * 0.15, base - size * 0.6)
      .lineTo(cx + size * 0.5, base)
      .lineTo(cx - size * 0.5, base)
      .lineTo(cx - size * 0.15, base - size * 0.6)
      .close();
  p.fill(glass, Col(0.85f, 0.9f, 1, 0.35f));
  Path liquid;
  liquid.moveTo(cx - size * 0.32, base - size * 0.3)
      .lineTo(cx + size * 0.32, base - size * 0.3)
      .lineTo(cx + size * 0.5, base)
      .lineTo(cx - size * 0.5, base)
      .close();
  p.fill(liquid, kViolet.withAlpha(0.85f), 1, false);
  p.fill(Path().circle(cx, base - size * 0.2, size * 0.5), kViolet.withAlpha(0.15f), 1, true);
  p.stroke(glass, 1, Col(0.9f, 0.95f, 1, 0.8f));
}

// A laboratory room: white tiled walls, a dark floor, strip lights on the
// ceiling and benches of violet glassware along the walls. The variant
// moves the benches and the machinery so that no two rooms look alike
// ("variant=hall|room1|room2|room3"); a door raised above the floor gets
// steps down to it ("door=X,Y,W,H").
void labRoom(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 480, 320, true);
  std::string v = o.get("variant", "hall");
  int seed = v == "hall" ? 1 : v == "room1" ? 2 : v == "room2" ? 3 : 4;
  // Walls, tiled.
  p.fill(Path().rect(0, 0, 480, 250),
         Paint::linear({0, 0}, {0, 250}, kTile.darker(0.45), kTile.darker(0.1)).withGrain(0.04f, grainTexture(80 + seed, 0.2)));
  for (double yy = 30; yy < 250; yy += 22) p.stroke(Path().moveTo(0, yy).lineTo(480, yy), 0.6, kInk.withAlpha(0.18f));
  for (double xx = 0; xx < 480; xx += 22) p.stroke(Path().moveTo(xx, 30).lineTo(xx, 250), 0.6, kInk.withAlpha(0.14f));
  // The ceiling and its strip lights.
  p.fill(Path().rect(0, 0, 480, 30), Paint::linear({0, 0}, {0, 30}, Col::hex("#1a1d28"), Col::hex("#2c3040")));
  for (double lx : {40.0, 190.0, 340.0}) {
    p.fill(Path().roundRect(lx, 10, 100, 8, 3), kGlow);
    p.fill(Path().ellipse(lx + 50, 22, 80, 18), kGlow.withAlpha(0.18f), 1, true);
  }
  // The floor: dark resin with a violet sheen.
  p.fill(Path().rect(0, 250, 480, 70),
         Paint::linear({0, 250}, {0, 320}, Col::hex("#2a2e40"), Col::hex("#0e1018")).withGrain(0.08f, grainTexture(90 + seed, 0.5)));
  p.stroke(Path().moveTo(0, 250).lineTo(480, 250), 2, kSteel.darker(0.3));
  for (double xx = -200; xx < 700; xx += 60)
    p.stroke(Path().moveTo(240 + (xx - 240) * 0.35, 250).lineTo(xx, 320), 0.7, kInk.withAlpha(0.35f));

  // Benches with glassware, away from where the room's door and paper lie.
  auto bench = [&](double bx, double bw) {
    p.fill(Path().rect(bx, 196, bw, 8), brushed(bx, bx + bw, kSteel.lighter(0.2), 100 + seed));
    // A plain steel front: no door or drawer is drawn, since none opens.
    p.fill(Path().rect(bx + 4, 204, bw - 8, 46), kSteel.darker(0.45));
    for (double fx = bx + 14; fx < bx + bw - 10; fx += 26) flask(p, fx, 196, 14 + std::fmod(fx * 7, 9));
  };
  // A cabinet of dials and lamps on the wall.
  auto cabinet = [&](double cx, double cy, double cw, double ch) {
    Path c;
    c.rect(cx, cy, cw, ch);
    p.shadow(c, Col(0, 0, 0, 0.5f), 4, 2, 3);
    p.fill(c, brushed(cx, cx + cw, kSteel, 110 + seed));
    p.stroke(c, 1.5, kInk);
    for (double dy = cy + 12; dy + 10 < cy + ch; dy += 22)
      for (double dx = cx + 12; dx + 8 < cx + cw; dx += 20) {
        bool lit = std::fmod(dx * 3 + dy, 7) > 3;
        p.fill(Path().circle(dx, dy, 4), lit ? kViolet.lighter(0.3) : Col::hex("#3a3f4c"));
      }
  };
  if (v == "hall") {
    bench(12, 200);
    cabinet(420, 80, 52, 110);
  } else if (v == "room1") {
    cabinet(20, 60, 110, 120);
    bench(400, 76);
  } else if (v == "room2") {
    bench(20, 150);
    bench(364, 110);
    cabinet(40, 50, 90, 70);
  } else {
    bench(20, 180);
    cabinet(400, 60, 60, 120);
    // A violet glow from the machine room beyond.
    p.fill(Path().ellipse(302, 160, 140, 90), kViolet.withAlpha(0.12f), 1, true);
  }
  // Steel steps from the room's door down to the floor ("door=X,Y,W,H").
  double dx = 0, dy = 0, dw = 0, dh = 0;
  if (std::sscanf(o.get("door").c_str(), "%lf,%lf,%lf,%lf", &dx, &dy, &dw, &dh) == 4 && dy + dh < 250) {
    double top = dy + dh, rise = (250 - top) / 3;
    for (int i = 0; i < 3; ++i) {
      double sy = top + i * rise, grow = (i + 1) * 6;
      p.fill(Path().rect(dx - grow, sy, dw + 2 * grow, rise + 1), brushed(dx - grow, dx + dw + grow, kSteel.darker(0.1 * i), 160 + i));
      p.stroke(Path().moveTo(dx - grow, sy).lineTo(dx + dw + grow, sy), 1.2, kSteel.lighter(0.4));
    }
  }
}

// A sliding laboratory door in its steel frame: a violet porthole, the
// keypad's small box beside it and a lamp over it. The machine room's door
// is heavier, with hazard stripes and a red lamp ("kind=machine").
void labDoor(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, w, h, true);
  bool machine = o.get("kind") == "machine";
  Path frame;
  frame.rect(0, 0, w, h);
  p.shadow(frame, Col(0, 0, 0, 0.6f), 5, 2, 3);
  p.fill(frame, brushed(0, w, kSteel.darker(0.35), 130));
  double m = std::min(w, h) * 0.08;
  double lw = (w - 2 * m) / 2;
  for (int i = 0; i < 2; ++i) {
    double lx = m + i * lw;
    p.fill(Path().rect(lx, m, lw, h - m), brushed(lx, lx + lw, kSteel.lighter(0.15), 131 + i));
    p.stroke(Path().rect(lx, m, lw, h - m), 1.5, kInk);
    if (!machine) {
      double r = std::min(lw, h) * 0.18;
      double cx = lx + lw / 2, cy = m + (h - m) * 0.35;
      p.fill(Path().circle(cx, cy, r), Paint::radial({cx, cy}, r, r, {{0, kViolet.lighter(0.5)}, {1, kViolet.darker(0.4)}}));
      p.stroke(Path().circle(cx, cy, r), 2.5, kSteel.darker(0.5));
    }
  }
  if (machine) {
    // A hazard band across the leaves, a red lamp.
    hazardBand(p, m, m + (h - m) * 0.55, w - 2 * m, (h - m) * 0.14);
    p.fill(Path().circle(w / 2, m * 0.55, m * 0.4), Col::hex("#e0302a"));
  } else {
    p.fill(Path().circle(w / 2, m * 0.55, m * 0.4), Col::hex("#3ad86a"));
  }
  // The keypad's box on the frame.
  double kx = w - m * 0.9, ky = h * 0.45;
  p.fill(Path().roundRect(kx, ky, m * 0.7, m * 1.1, 1.5), Col::hex("#20242e"));
  p.fill(Path().rect(kx + m * 0.12, ky + m * 0.15, m * 0.46, m * 0.22), Col::hex("#e0302a"));
  p.stroke(Path().moveTo(w / 2, m).lineTo(w / 2, h), 2, kInk);
}

// Loose handwritten pages lying on the floor, one over the other, in
// perspective.
void confessionPaper(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 120, 80);
  auto page = [&](std::vector<Pt> corners, std::uint32_t seed) {
    Path s;
    s.polygon(corners);
    p.shadow(s, Col(0, 0, 0, 0.6f), 3, 1, 2);
    p.fill(s, Paint(Col::hex("#f1ead6")).withGrain(0.05f, grainTexture(seed, 0.3)));
    // Lines of handwriting across the page.
    Pt a = corners[0], b = corners[1], c = corners[2], d = corners[3];
    for (double t = 0.15; t < 0.9; t += 0.1) {
      Pt l{a.x + (d.x - a.x) * t + 5, a.y + (d.y - a.y) * t};
      Pt r{b.x + (c.x - b.x) * t - 8, b.y + (c.y - b.y) * t};
      p.stroke(Path().moveTo(l.x, l.y).lineTo(r.x, r.y), 1, Col(0.12f, 0.12f, 0.3f, 0.75f));
    }
  };
  page({{14, 18}, {96, 10}, {110, 62}, {20, 72}}, 140);
  page({{26, 8}, {104, 16}, {98, 70}, {10, 62}}, 141);
}

// The close-up of a keypad door: steel plate, the keypad's dark housing on
// the right and the display's bezel on the left ("keys=X,Y,W,H" is the
// housing, "display=X,Y,W,H" the display's window).
void labKeypadDoor(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), brushed(0, 480, kSteel.darker(0.25), 150));
  for (double yy = 40; yy < 320; yy += 70) p.stroke(Path().moveTo(0, yy).lineTo(480, yy), 1, kInk.withAlpha(0.35f));
  for (double rx : {14.0, 466.0})
    for (double ry = 20; ry < 320; ry += 46) p.fill(Path().circle(rx, ry, 3.5), kSteel.lighter(0.3));
  double kx = 0, ky = 0, kw = 0, kh = 0;
  std::sscanf(o.get("keys").c_str(), "%lf,%lf,%lf,%lf", &kx, &ky, &kw, &kh);
  Path housing;
  housing.roundRect(kx, ky, kw, kh, 8);
  p.shadow(housing, Col(0, 0, 0, 0.7f), 6, 2, 3);
  p.fill(housing, Paint::linear({0, ky}, {0, ky + kh}, Col::hex("#2a2f3c"), Col::hex("#151821")));
  p.stroke(housing, 2, kSteel.lighter(0.2));
  double dx = 0, dy = 0, dw = 0, dh = 0;
  std::sscanf(o.get("display").c_str(), "%lf,%lf,%lf,%lf", &dx, &dy, &dw, &dh);
  Path bezel;
  bezel.roundRect(dx - 10, dy - 10, dw + 20, dh + 20, 6);
  p.shadow(bezel, Col(0, 0, 0, 0.7f), 5, 2, 3);
  p.fill(bezel, brushed(dx - 10, dx + dw + 10, kSteel.darker(0.4), 151));
  p.fill(Path().roundRect(dx, dy, dw, dh, 3), Col::hex("#080a0c"));
  p.stroke(Path().roundRect(dx, dy, dw, dh, 3), 2, kInk);
  // A violet lamp over the display, unlit.
  p.fill(Path().circle(dx + dw / 2, dy - 28, 7), kViolet.darker(0.3));
  p.stroke(Path().circle(dx + dw / 2, dy - 28, 7), 2, kInk);
}

// A key of a keypad door: a lit rubber key with its digit, or clear (a red
// cross) and enter (a green tick).
void labKey(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Path k;
  k.roundRect(x + 2, y + 2, w - 4, h - 4, 7);
  p.shadow(k, Col(0, 0, 0, 0.7f), 3, 1, 2);
  p.fill(k, Paint::linear({0, y}, {0, y + h}, Col::hex("#dfe4ee"), Col::hex("#9aa2b4")));
  p.stroke(k, 1.5, kInk);
  std::string label = o.get("label");
  double cx = x + w / 2, cy = y + h / 2;
  if (label == "clear") {
    Col red = Col::hex("#c8281e");
    p.stroke(Path().moveTo(cx - 11, cy - 11).lineTo(cx + 11, cy + 11).moveTo(cx + 11, cy - 11).lineTo(cx - 11, cy + 11),
             5, red);
  } else if (label == "enter") {
    p.stroke(Path().moveTo(cx - 13, cy).lineTo(cx - 3, cy + 10).lineTo(cx + 14, cy - 10), 5, Col::hex("#2f9a48"));
  } else {
    TextStyle t{Face::SansBold, 26, Col::hex("#1a1d26"), Align::Center, 1};
    drawTextCentred(p, t, cx, cy, label);
  }
}

}  // namespace

void addLaboratoryThings(std::map<std::string, ThingDrawer>& m) {
  m["laboratory"] = labRoom;
  m["labdoor"] = labDoor;
  m["confessionpaper"] = confessionPaper;
  m["labkeypaddoor"] = labKeypadDoor;
  m["labkey"] = labKey;
}

}  // namespace assetgen

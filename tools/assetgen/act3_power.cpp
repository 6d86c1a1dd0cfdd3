// The complex's power and heat: the electrical board with its circuit
// tiles, cover plates and lamps; the boiler room with its fire, the box in
// the firebox and the wall gauge; the orange box; the pressure gauge close
// up with its three valves, its needle and its face. These things go into
// the one library of things.cpp.

#include <cmath>
#include <string>
#include <vector>

#include "assetgen/clue_answers.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const Col kInk = Col::hex("#15171b");
const Col kSteel = Col::hex("#6f777f");
const Col kCopper = Col::hex("#d9893a");
const Col kBoard = Col::hex("#1f3b2c");
const Col kOrange = Col::hex("#e8791c");
const Col kGreenMark = Col::hex("#2fae4f");
const Col kDanger = Col::hex("#c8281e");

Pt polar(Pt c, double r, double degFromUp) {
  double a = (degFromUp - 90) * kPi / 180;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void screw(Painter& p, double x, double y, double r) {
  p.fill(Path().circle(x, y, r), kSteel.lighter(0.4));
  p.stroke(Path().circle(x, y, r), 0.8, kInk.withAlpha(0.7f));
  p.stroke(Path().moveTo(x - r * 0.6, y - r * 0.6).lineTo(x + r * 0.6, y + r * 0.6), 0.9, kInk);
}

// ---------------------------------------------------------------- the board

// The board as the tiles sit on it (the screen's own places): tile sockets,
// the lamp sockets above them, the wires from each lamp down to its column,
// and the return terminals where the circuits end (under tile 2, right of
// tile 12, and the power inlet above tile 9).
void circuitBoard(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::linear({0, 0}, {0, 320}, kBoard.lighter(0.08), kBoard.darker(0.35)).withGrain(0.05f,
                                                                                               grainTexture(61, 0.3)));
  for (double gx = 12; gx < 480; gx += 24)
    for (double gy = 70; gy < 320; gy += 24) p.fill(Path().circle(gx, gy, 0.8), Col(1, 1, 1, 0.08f));
  // Wires: from each lamp socket down to the top of its tile's column.
  const double lampX[] = {33, 83, 134.5, 183, 234.5, 284};
  const double tileX[] = {29, 79.5, 131, 182, 233.5, 286};
  for (int i = 0; i < 6; ++i) {
    Path wire;
    wire.moveTo(lampX[i], 60).lineTo(lampX[i], 76).lineTo(tileX[i], 84).lineTo(tileX[i], 93);
    p.stroke(wire, 6, kCopper.darker(0.35));
    p.stroke(wire, 3, kCopper);
  }
  // Return terminals.
  auto terminal = [&p](double cx, double cy) {
    p.fill(Path().circle(cx, cy, 7), kCopper.darker(0.2));
    p.fill(Path().circle(cx, cy, 3), kInk);
  };
  Path down2;
  down2.moveTo(79.5, 142).lineTo(79.5, 170);
  p.stroke(down2, 6, kCopper.darker(0.35));
  p.stroke(down2, 3, kCopper);
  terminal(79.5, 174);
  Path right12;
  right12.moveTo(310, 168.5).lineTo(340, 168.5);
  p.stroke(right12, 6, kCopper.darker(0.35));
  p.stroke(right12, 3, kCopper);
  terminal(344, 168.5);
  Path up9;
  up9.moveTo(440.5, 93).lineTo(440.5, 62);
  p.stroke(up9, 6, kCopper.darker(0.35));
  p.stroke(up9, 3, kCopper);
  // The power inlet: a grey box with a lightning bolt.
  p.fill(Path().roundRect(414, 14, 53, 48, 5), kSteel.darker(0.2));
  p.stroke(Path().roundRect(414, 14, 53, 48, 5), 1.5, kInk);
  p.fill(Path().polygon({{446, 19}, {428, 41}, {440, 41}, {434, 58}, {454, 34}, {442, 34}}), Col::hex("#f2c230"));
  // Lamp sockets, unlit: a ribbed black holder on the board with the grey
  // glass below it, low in the lamp's place so that the notebook button in
  // the corner leaves the first lamp's glass in view.
  for (double lx : {16.0, 66.0, 117.5, 166.0, 217.5, 267.0}) {
    p.fill(Path().rect(lx + 9, 16, 16, 26), kInk.lighter(0.15));
    for (double ry = 19; ry < 42; ry += 4) p.stroke(Path().moveTo(lx + 9, ry).lineTo(lx + 25, ry), 0.8, kSteel);
    p.fill(Path().ellipse(lx + 17, 52, 13, 9.5), Col(0.55f, 0.58f, 0.6f, 0.9f));
    p.stroke(Path().ellipse(lx + 17, 52, 13, 9.5), 1.2, kInk);
  }
  // A bracket and numeral under each pair of lamps: circuits 1, 2 and 3.
  TextStyle num{Face::SansBold, 11, Col(0.9f, 0.92f, 0.85f, 1), Align::Center, 1};
  const double pairX[] = {16, 117.5, 217.5};
  for (int i = 0; i < 3; ++i) {
    double x0 = pairX[i] + 2, x1 = pairX[i] + 84;
    p.stroke(Path().moveTo(x0, 66).lineTo(x0, 69).lineTo(x1, 69).lineTo(x1, 66), 1, Col(0.9f, 0.92f, 0.85f, 0.6f));
    drawText(p, num, (x0 + x1) / 2, 71, std::to_string(i + 1));
  }
  // Tile sockets: dark recesses under every tile.
  struct Sq {
    double x, y;
  };
  const Sq squares[] = {{3.5, 92},  {54, 91.5},  {105.5, 91.5}, {156.5, 91.5}, {208, 91.5},  {260.5, 92},
                        {312, 93},  {364, 92},   {415, 92},     {157, 143},    {208, 143},   {259.5, 143}};
  for (const Sq& s : squares) {
    p.fill(Path().rect(s.x - 1, s.y - 1, 53, 53), kInk.withAlpha(0.85f));
  }
}

// One circuit tile: a ceramic square with a copper track. As drawn, a
// corner joins the top and right edges, a T the left, top and bottom
// edges, a straight piece the left and right edges.
void circuitTile(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 51, 51, true);
  p.fill(Path().roundRect(0.5, 0.5, 50, 50, 3), Paint::linear({0, 0}, {51, 51}, Col::hex("#3b3f36"), Col::hex("#23261f")));
  p.stroke(Path().roundRect(0.5, 0.5, 50, 50, 3), 1, Col(0, 0, 0, 0.9f));
  std::string shape = o.get("shape", "corner");
  int track = shape == "corner" ? kCornerTrack : shape == "t" ? kTeeTrack : kStraightTrack;
  std::vector<Pt> ends;
  if (track & kEdgeLeft) ends.push_back({0, 25.5});
  if (track & kEdgeTop) ends.push_back({25.5, 0});
  if (track & kEdgeRight) ends.push_back({51, 25.5});
  if (track & kEdgeBottom) ends.push_back({25.5, 51});
  for (const Pt& e : ends) {
    Path arm;
    arm.moveTo(25.5, 25.5).lineTo(e.x, e.y);
    p.stroke(arm, 11, kCopper.darker(0.4), 1, Cap::Butt);
    p.stroke(arm, 7, kCopper, 1, Cap::Butt);
  }
  p.fill(Path().circle(25.5, 25.5, 7), kCopper.lighter(0.1));
  p.fill(Path().circle(25.5, 25.5, 2.5), kInk);
  for (Pt c : {Pt{4, 4}, Pt{47, 4}, Pt{4, 47}, Pt{47, 47}}) p.fill(Path().circle(c.x, c.y, 1.4), kSteel);
}

// A lamp of the board, lit: the glowing yellow bulb over the board's unlit
// glass, low in the lamp's place (its holder above is the board's).
void circuitLamp(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 34, 48, true);
  p.fill(Path().ellipse(17, 38, 17, 10), glow({17, 38}, 17, Col(1, 0.9f, 0.4f, 0.8f)));
  p.fill(Path().ellipse(17, 38, 13, 9.5),
         Paint::radial({15, 35}, 14, 10, {{0, Col::hex("#fffbe0")}, {1, Col::hex("#f4c430")}}));
  p.stroke(Path().ellipse(17, 38, 13, 9.5), 1.2, Col::hex("#a5781a"));
  p.stroke(Path().moveTo(11, 41).lineTo(14, 34).lineTo(17, 40).lineTo(20, 34).lineTo(23, 41), 1.2, Col::hex("#fff6c8"));
}

// A cover plate: brushed steel with four screws and a lightning sign.
void coverPlate(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, w, h, true);
  Path plate;
  plate.roundRect(1, 1, w - 2, h - 2, 3);
  p.fill(plate, Paint::linear({0, 0}, {w, h}, kSteel.lighter(0.25), kSteel.darker(0.25)).withGrain(0.06f, grainTexture(
                                                                                                            71, 0.5)));
  p.stroke(plate, 1.5, kInk);
  for (Pt c : {Pt{6, 6}, Pt{w - 6, 6}, Pt{6, h - 6}, Pt{w - 6, h - 6}}) screw(p, c.x, c.y, 2.6);
  double cx = w / 2, cy = h / 2;
  p.fill(Path().polygon({{cx - 8, cy + 9}, {cx + 8, cy + 9}, {cx, cy - 9}}), Col::hex("#f2c230"));
  p.stroke(Path().polygon({{cx - 8, cy + 9}, {cx + 8, cy + 9}, {cx, cy - 9}}), 1, kInk);
  p.stroke(Path().moveTo(cx + 1, cy - 4).lineTo(cx - 2, cy + 2).lineTo(cx + 2, cy + 2).lineTo(cx - 1, cy + 7), 1.2,
           kInk);
}

// ---------------------------------------------------------------- the boiler

// The boiler room: a riveted boiler with its open firebox low on the left,
// pipes climbing the wall (the wall gauge is its own region).
void boilerRoom(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#3a3430"), Col::hex("#1c1917"))
                                          .withGrain(0.1f, grainTexture(81, 0.1)));
  for (double yy = 18; yy < 290; yy += 18)
    for (double xx = (static_cast<int>(yy / 18) % 2) * 20; xx < 480; xx += 40)
      p.stroke(Path().rect(xx, yy, 40, 18), 0.6, Col(0, 0, 0, 0.35f));
  p.fill(Path().rect(0, 290, 480, 30), Col::hex("#141210"));
  // The boiler.
  Path body;
  body.roundRect(30, 60, 230, 240, 24);
  p.shadow(body, Col(0, 0, 0, 0.7f), 6, 4, 4);
  p.fill(body, Paint::linear({30, 0}, {260, 0}, {{0, Col::hex("#2b2f33")}, {0.4f, Col::hex("#5c646b")}, {1, Col::hex("#22262a")}}));
  p.stroke(body, 2, kInk);
  for (double ry : {80.0, 170.0, 285.0})
    for (double rx = 44; rx < 250; rx += 16) p.fill(Path().circle(rx, ry, 1.8), kSteel.lighter(0.3));
  // The firebox: an arched mouth glowing red inside.
  Path mouth;
  mouth.moveTo(80, 282).lineTo(80, 215).arcTo(143.5, 215, 63.5, 40, 180, 360).lineTo(207, 282).close();
  p.fill(mouth, Paint::radial({143, 250}, 80, 50, {{0, Col::hex("#ff7a20")}, {0.5f, Col::hex("#8a1e08")}, {1, Col::hex("#1a0604")}}));
  p.stroke(mouth, 5, Col::hex("#3a3d40"));
  p.fill(Path().rect(84, 272, 119, 8), Col::hex("#2a1a12"));
  for (double gx = 90; gx < 200; gx += 12) p.stroke(Path().moveTo(gx, 272).lineTo(gx, 280), 2, Col::hex("#555"));
  // Pipes up the wall and across to the gauge.
  for (double px : {70.0, 120.0, 220.0}) {
    p.fill(Path().rect(px, 0, 14, 62), Paint::linear({px, 0}, {px + 14, 0}, kSteel.darker(0.4), kSteel.darker(0.7)));
  }
  p.fill(Path().rect(255, 150, 110, 14), Paint::linear({0, 150}, {0, 164}, kSteel.darker(0.3), kSteel.darker(0.7)));
  p.fill(Path().rect(355, 150, 14, 170), Paint::linear({355, 0}, {369, 0}, kSteel.darker(0.3), kSteel.darker(0.7)));
}

// The boiler's wall gauge, from across the room: a big dial on its pipe,
// the needle high in the red.
void wallGauge(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 204, 218);
  Pt c{102, 104};
  p.fill(Path().rect(95, 150, 14, 68), Paint::linear({95, 0}, {109, 0}, kSteel.darker(0.3), kSteel.darker(0.7)));
  p.shadow(Path().circle(c.x, c.y, 78), Col(0, 0, 0, 0.7f), 5, 3, 3);
  p.fill(Path().circle(c.x, c.y, 78), Paint::linear({0, 26}, {0, 182}, Col::hex("#c9b27a"), Col::hex("#6e5a2e")));
  p.fill(Path().circle(c.x, c.y, 66), Col::hex("#efeadb"));
  for (int deg = -60; deg <= 60; deg += 10)
    p.stroke(Path().moveTo(polar(c, 52, deg).x, polar(c, 52, deg).y).lineTo(polar(c, 62, deg).x, polar(c, 62, deg).y),
             2, kInk);
  p.stroke(Path().arcTo(c.x, c.y, 58, 58, 30 - 90, 60 - 90), 7, kDanger);
  // The needle stands upright, mid-scale: the room's one background serves
  // before and after the pressure is set, so it reads neither.
  Pt tip = polar(c, 56, 0);
  p.stroke(Path().moveTo(c.x, c.y).lineTo(tip.x, tip.y), 4, kInk, 1, Cap::Round);
  p.fill(Path().circle(c.x, c.y, 7), kInk);
  p.fill(Path().ellipse(c.x - 22, c.y - 30, 22, 12), Col(1, 1, 1, 0.25f));
}

// The fire burning low: a bed of embers with small blue-tipped flames.
void lowFire(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 115, 47, true);
  p.fill(Path().ellipse(57.5, 40, 55, 7), Paint::radial({57.5, 40}, 55, 8, {{0, Col::hex("#ffb040")}, {1, Col::hex("#5a1404").withAlpha(0.6f)}}));
  for (int i = 0; i < 9; ++i) {
    double cx = 10 + i * 12, hh = 16 + (i % 3) * 6;
    Path flame;
    flame.moveTo(cx - 5, 40).quadTo(cx - 5, 40 - hh * 0.6, cx, 40 - hh).quadTo(cx + 5, 40 - hh * 0.6, cx + 5, 40).close();
    p.fill(flame, Paint::linear({0, 40 - hh}, {0, 40}, Col(0.4f, 0.7f, 1, 0.85f), Col(1, 0.6f, 0.15f, 0.9f)));
  }
}

// The fire burning high: a tall tongue of yellow and orange flame.
void highFire(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 60, 67, true);
  Path outer;
  outer.moveTo(4, 64).cubicTo(-2, 40, 14, 28, 16, 4).cubicTo(24, 20, 26, 10, 32, 0).cubicTo(36, 16, 46, 18, 44, 6)
      .cubicTo(58, 26, 62, 44, 56, 64).close();
  p.fill(outer, Paint::linear({0, 0}, {0, 67}, Col(1, 0.35f, 0.05f, 0.85f), Col(1, 0.55f, 0.1f, 1)));
  Path inner;
  inner.moveTo(16, 64).cubicTo(12, 46, 24, 36, 28, 20).cubicTo(34, 36, 46, 44, 42, 64).close();
  p.fill(inner, Paint::linear({0, 20}, {0, 64}, Col(1, 0.9f, 0.4f, 0.9f), Col(1, 1, 0.85f, 1)));
}

// A small orange steel box, sooty from the fire.
void boilerBox(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 84, 70);
  Path body;
  body.rect(6, 20, 72, 46);
  p.fill(body, Paint::linear({0, 20}, {0, 66}, kOrange, kOrange.darker(0.45)));
  p.stroke(body, 1.5, kInk);
  p.fill(Path().rect(3, 12, 78, 12), kOrange.lighter(0.1));
  p.stroke(Path().rect(3, 12, 78, 12), 1.5, kInk);
  p.fill(Path().roundRect(36, 30, 12, 16, 2), kSteel.lighter(0.2));
  p.fill(Path().rect(41, 35, 2.5, 7), kInk);
  p.fill(Path().rect(6, 52, 72, 14), Col(0, 0, 0, 0.3f));
}

// The orange box close up, shut: a steel case with a keyhole, low enough
// in its place for the open box to cover it.
void orangeBox(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 276, 195);
  Path body;
  body.roundRect(14, 44, 248, 116, 8);
  p.shadow(body, Col(0, 0, 0, 0.7f), 6, 4, 4);
  p.fill(body, Paint::linear({0, 44}, {0, 160}, kOrange, kOrange.darker(0.4)).withGrain(0.06f, grainTexture(91, 0.3)));
  p.stroke(body, 2, kInk);
  Path lid;
  lid.roundRect(10, 8, 256, 40, 8);
  p.fill(lid, Paint::linear({0, 8}, {0, 48}, kOrange.lighter(0.15), kOrange.darker(0.1)));
  p.stroke(lid, 2, kInk);
  p.fill(Path().roundRect(118, 34, 40, 48, 5), kSteel.lighter(0.25));
  p.stroke(Path().roundRect(118, 34, 40, 48, 5), 1.5, kInk);
  p.fill(Path().circle(138, 52, 6), kInk);
  p.fill(Path().rect(135.5, 54, 5, 16), kInk);
  for (Pt c : {Pt{26, 60}, Pt{250, 60}, Pt{26, 148}, Pt{250, 148}}) screw(p, c.x, c.y, 3.5);
}

// The orange box open: its lid thrown back, a dark padded inside.
void openOrangeBox(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 332, 230, true);
  Path lid;
  lid.polygon({{20, 6}, {312, 6}, {300, 64}, {32, 64}});
  p.fill(lid, Paint::linear({0, 6}, {0, 64}, kOrange.darker(0.5), kOrange.darker(0.1)));
  p.stroke(lid, 2, kInk);
  Path body;
  body.roundRect(6, 64, 320, 162, 8);
  p.shadow(body, Col(0, 0, 0, 0.7f), 6, 4, 4);
  p.fill(body, Paint::linear({0, 64}, {0, 226}, kOrange, kOrange.darker(0.4)));
  p.stroke(body, 2, kInk);
  p.fill(Path().roundRect(34, 80, 264, 132, 6), Paint::linear({0, 80}, {0, 212}, Col::hex("#1b1c22"), Col::hex("#34363f")));
  for (double yy = 92; yy < 212; yy += 12) p.stroke(Path().moveTo(38, yy).lineTo(294, yy), 0.6, Col(1, 1, 1, 0.06f));
}

// The soot-black firebox behind the orange box.
void boilerInside(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({240, 200}, 320, 240, {{0, Col::hex("#5a2a14")}, {0.6f, Col::hex("#24140e")}, {1, Col::hex("#0c0806")}})
             .withGrain(0.12f, grainTexture(95, 0.12)));
  for (double gx = 0; gx < 480; gx += 24) p.stroke(Path().moveTo(gx, 270).lineTo(gx + 12, 320), 5, Col::hex("#2a2624"));
  p.fill(Path().rect(0, 262, 480, 10), Col::hex("#3a3533"));
}

// ---------------------------------------------------------------- the gauge

// Where the needle turns on the pressure close-up, and the face's place.
constexpr Pt kPivot{265.5, 157.5};
constexpr Pt kFaceAt{159.5, 0};

// The pressure close-up: pipes, and the gauge's white dial under the needle.
void pressureWall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#3b4045"), Col::hex("#1d2023"))
                                          .withGrain(0.08f, grainTexture(97, 0.1)));
  // A pipe from each valve to the gauge.
  auto pipe = [&p](Path path) {
    p.stroke(path, 22, kSteel.darker(0.6), 1, Cap::Butt);
    p.stroke(path, 14, kSteel.darker(0.25), 1, Cap::Butt);
  };
  pipe(Path().moveTo(0, 136).lineTo(175, 136));
  pipe(Path().moveTo(480, 136).lineTo(360, 136));
  pipe(Path().moveTo(250, 320).lineTo(250, 200));
  p.fill(Path().circle(kPivot.x, kPivot.y, 124), Paint::linear({0, 30}, {0, 280}, Col::hex("#b89a58"), Col::hex("#5a4620")));
  p.fill(Path().circle(kPivot.x, kPivot.y, 114), Col::hex("#f1ede0"));
}

// A red handwheel on its valve.
void valveWheel(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 110, 110);
  Pt c{55, 55};
  p.fill(Path().circle(c.x, c.y, 14), kSteel.darker(0.2));
  for (int i = 0; i < 5; ++i) {
    Pt e = polar(c, 44, i * 72);
    p.stroke(Path().moveTo(c.x, c.y).lineTo(e.x, e.y), 6, Col::hex("#8e1a14"));
  }
  p.stroke(Path().circle(c.x, c.y, 44), 11, Col::hex("#7a1410"));
  p.stroke(Path().circle(c.x, c.y, 44), 7, Col::hex("#d2342a"));
  p.fill(Path().circle(c.x, c.y, 8), kSteel.lighter(0.3));
}

// The needle, upright: it turns about the middle of its bottom edge.
void gaugeNeedle(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 33, 118, true);
  Path needle;
  needle.moveTo(16.5, 6).lineTo(21, 104).lineTo(12, 104).close();
  p.fill(needle, Col::hex("#c0201a"));
  p.stroke(needle, 1, kInk);
  p.fill(Path().circle(16.5, 108, 9), kInk.lighter(0.2));
}

// The gauge face, drawn over the needle: a brass bezel, the degree scale
// from -60 to 60 with its numbers every 10, the green mark at -17 and the red band
// from 30; the middle is glass, so the needle shows through.
void gaugeFace(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 230, 208, true);
  const Pt c{kPivot.x - kFaceAt.x, kPivot.y - kFaceAt.y};
  double mark = o.num("mark", -17);
  p.stroke(Path().arcTo(c.x, c.y, 118, 118, -70 - 90, 70 - 90), 7, Col::hex("#8a6d2c"));
  // The red band runs outside the ticks, so that it hides none of them.
  p.stroke(Path().arcTo(c.x, c.y, 112, 112, 30 - 90, 60 - 90), 5, kDanger, 0.9f, Cap::Butt);
  p.stroke(Path().arcTo(c.x, c.y, 100, 100, mark - 2.5 - 90, mark + 2.5 - 90), 14, kGreenMark, 1, Cap::Butt);
  // A tick every 2 degrees, a longer one every 10 with its number, so that
  // the needle's place reads to the degree: 28 is the tick before 30.
  for (int deg = -60; deg <= 60; deg += 2) {
    bool ten = deg % 10 == 0;
    Pt a = polar(c, ten ? 90 : 100, deg), b = polar(c, 109, deg);
    p.stroke(Path().moveTo(a.x, a.y).lineTo(b.x, b.y), ten ? 2.2 : 1.1, kInk, 1, Cap::Butt);
  }
  TextStyle st{Face::SansCondensedBold, 11, kInk, Align::Center, 1};
  // The numbers on two rings, so that neighbours never touch.
  for (int deg = -60; deg <= 60; deg += 10) {
    Pt t = polar(c, deg % 20 == 0 ? 80 : 63, deg);
    drawTextCentred(p, st, t.x, t.y, std::to_string(deg));
  }
  // The green mark's value, outside the scale.
  Pt m = polar(c, 133, mark);
  TextStyle green{Face::SansBold, 13, Col::hex("#3fd06a"), Align::Center, 1};
  drawTextCentred(p, green, m.x, m.y, std::to_string(static_cast<int>(mark)));
  p.fill(Path().circle(c.x, c.y, 12), Paint::radial({c.x - 3, c.y - 3}, 12, 12, {{0, kSteel.lighter(0.5)}, {1, kInk}}));
  p.fill(Path().ellipse(c.x + 50, c.y - 20, 26, 10), Col(1, 1, 1, 0.12f));
}

}  // namespace

void addPowerThings(std::map<std::string, ThingDrawer>& m) {
  m["circuitboard"] = circuitBoard;
  m["circuittile"] = circuitTile;
  m["circuitlamp"] = circuitLamp;
  m["coverplate"] = coverPlate;
  m["boilerroom"] = boilerRoom;
  m["wallgauge"] = wallGauge;
  m["lowfire"] = lowFire;
  m["highfire"] = highFire;
  m["boilerbox"] = boilerBox;
  m["orangebox"] = orangeBox;
  m["openorangebox"] = openOrangeBox;
  m["boilerinside"] = boilerInside;
  m["pressurewall"] = pressureWall;
  m["valvewheel"] = valveWheel;
  m["gaugeneedle"] = gaugeNeedle;
  m["gaugeface"] = gaugeFace;
}

}  // namespace assetgen

// The machine hall of the complex, the service elevator and the changing
// rooms: the hall's machines and pipes, the plank across a door, the
// forklift, the boiler room's door, the lift's shaft and cage, the lockers
// and the protective suit. These things go into the one library of
// things.cpp (for regions, scenery and object pictures).

#include <cmath>
#include <string>

#include "assetgen/noise.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

const Col kSteel = Col::hex("#6f777f");
const Col kInk = Col::hex("#15171b");
const Col kHazard = Col::hex("#e0b21c");
const Col kRed = Col::hex("#c0281e");
const Col kOrange = Col::hex("#e8731c");

// The machine hall: a high concrete wall with thick pipes, two big
// turbines humming along the back and a gantry overhead; the floor painted
// with walkways.
void machineHall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 250), Paint::linear({0, 0}, {0, 250}, Col::hex("#2c2e2f"), Col::hex("#505250"))
                                          .withGrain(0.08f, grainTexture(201, 0.08)));
  p.fill(Path().rect(0, 245, 480, 75), Paint::linear({0, 245}, {0, 320}, Col::hex("#4a4a44"), Col::hex("#262623"))
                                           .withGrain(0.1f, grainTexture(202, 0.5)));
  // The walkway's yellow edge lines.
  p.stroke(Path().moveTo(0, 268).lineTo(480, 268), 3, kHazard.withAlpha(0.7f));
  p.stroke(Path().moveTo(0, 306).lineTo(480, 306), 3, kHazard.withAlpha(0.7f));
  // The gantry and the pipes overhead.
  p.fill(Path().rect(0, 14, 480, 10), brushed(0, 480, kSteel.darker(0.2), 203));
  for (double gx = 20; gx < 480; gx += 40)
    p.stroke(Path().moveTo(gx, 24).lineTo(gx + 20, 14), 2, kSteel.darker(0.4));
  Col pipe = Col::hex("#7a5434");
  for (double py : {40.0, 62.0}) {
    p.fill(Path().rect(0, py, 480, 14), Paint::linear({0, py}, {0, py + 14}, pipe.lighter(0.3), pipe.darker(0.5)));
    for (double px = 30; px < 480; px += 90) p.fill(Path().rect(px, py - 2, 7, 18), pipe.darker(0.3));
  }
  // Two turbines between the doors.
  for (double cx : {160.0, 250.0}) {
    p.fill(Path().roundRect(cx - 38, 112, 76, 140, 8), brushed(cx - 38, cx + 38, Col::hex("#3f6a58"), 204));
    p.fill(Path().circle(cx, 160, 26), Paint::radial({cx - 6, 154}, 30, 30, {{0, kSteel.lighter(0.4)}, {1, kInk}}));
    for (int i = 0; i < 8; ++i) {
      double a = i * 3.14159265 / 4;
      p.stroke(Path().moveTo(cx, 160).lineTo(cx + 22 * std::cos(a), 160 + 22 * std::sin(a)), 3, kSteel.darker(0.2));
    }
    p.fill(Path().circle(cx, 160, 6), kHazard);
    p.fill(Path().rect(cx - 26, 204, 52, 26), kInk);
    for (int i = 0; i < 4; ++i) p.fill(Path().rect(cx - 20 + i * 11, 210, 6, 14), Col::hex("#6fd06a"));
    p.stroke(Path().moveTo(cx, 112).lineTo(cx, 76), 6, kSteel.darker(0.3));
  }
  // Pools of light from lamps over each door.
  for (double lx : {41.0, 343.0, 438.0})
    p.fill(Path().rect(lx - 60, 100, 120, 170), glow({lx, 112}, 80, Col(1, 0.95f, 0.7f, 0.18f)));
}

// A wooden plank nailed across a doorway.
void plank(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 86, 28, true);
  Col wood = Col::hex("#9a6a3a");
  Path board;
  board.polygon({{1, 8}, {85, 2}, {85, 22}, {1, 27}});
  p.shadow(board, Col(0, 0, 0, 0.6f), 3, 1, 2);
  p.fill(board, Paint::linear({0, 2}, {0, 27}, wood.lighter(0.25), wood.darker(0.3)).withGrain(0.25f, woodTexture(211, 0.4)));
  p.stroke(board, 1.5, Col::hex("#3a2410"));
  for (double nx : {8.0, 78.0})
    for (double ny : {0.35, 0.75}) {
      double yy = 8 - (nx / 86) * 6 + ny * 19;
      p.fill(Path().circle(nx, yy, 2), kSteel.lighter(0.3));
    }
}

// A yellow forklift seen from the side, its forks down, facing left.
void forklift(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 112, 128, true);
  Col yellow = Col::hex("#e6b41e");
  // Mast and forks.
  p.fill(Path().rect(12, 6, 8, 112), brushed(12, 20, kSteel.darker(0.3), 221));
  p.fill(Path().rect(22, 6, 6, 112), brushed(22, 28, kSteel.darker(0.3), 222));
  p.fill(Path().rect(0, 112, 30, 5), kSteel.darker(0.4));
  p.fill(Path().rect(0, 98, 4, 19), kSteel.darker(0.4));
  // Overhead guard and seat.
  p.stroke(Path().moveTo(36, 70).lineTo(40, 18).lineTo(90, 18).lineTo(96, 64), 4, kInk);
  p.fill(Path().roundRect(62, 48, 22, 18, 3), kInk);
  // Body.
  Path body;
  body.moveTo(30, 66).lineTo(100, 62).lineTo(110, 80).lineTo(110, 108).lineTo(30, 108).close();
  p.shadow(body, Col(0, 0, 0, 0.5f), 4, 2, 3);
  p.fill(body, Paint::linear({0, 62}, {0, 108}, yellow.lighter(0.2), yellow.darker(0.3)));
  p.stroke(body, 2, kInk);
  p.fill(Path().rect(44, 40, 6, 26), kInk);  // the steering column
  p.fill(Path().ellipse(44, 38, 9, 3), kInk);
  p.fill(Path().rect(32, 96, 76, 6), kInk.withAlpha(0.5f));
  // Wheels.
  for (auto [cx, r] : {std::pair{46.0, 14.0}, std::pair{92.0, 16.0}}) {
    p.fill(Path().circle(cx, 112, r), kInk);
    p.fill(Path().circle(cx, 112, r * 0.45), kSteel);
  }
  p.fill(Path().circle(104, 72, 3.5), kOrange);  // the beacon
}

// The service elevator beyond the open exit door: the cage's yellow bars
// in a lit shaft.
void liftDoorway(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 84, 78, true);
  p.fill(Path().rect(0, 0, 84, 78), brushed(0, 84, kSteel.darker(0.35), 231));
  p.fill(Path().rect(6, 6, 72, 72), Paint::radial({42, 34}, 50, 50, {{0, Col::hex("#d8d4b0")}, {1, Col::hex("#3a3a30")}}));
  for (double bx = 12; bx < 76; bx += 9) p.stroke(Path().moveTo(bx, 10).lineTo(bx, 78), 2, kHazard);
  p.stroke(Path().moveTo(6, 12).lineTo(78, 12), 3, kHazard);
  p.fill(Path().rect(64, 38, 10, 14), kInk);
  p.fill(Path().circle(69, 45, 3), Col::hex("#38c048"));
  p.stroke(Path().rect(6, 6, 72, 72), 2, kInk);
}

// The boiler room's steel door: a heat warning and a protective-suit sign,
// without words.
void boilerDoor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 58, 113, true);
  p.fill(Path().rect(0, 0, 58, 113), brushed(0, 58, kSteel.darker(0.35), 241));
  p.fill(Path().rect(5, 5, 48, 108), brushed(5, 53, Col::hex("#7a4a3a"), 242));
  p.stroke(Path().rect(5, 5, 48, 108), 2, kInk);
  // A flame in a yellow triangle.
  p.fill(Path().polygon({{29, 14}, {47, 44}, {11, 44}}), kHazard);
  p.stroke(Path().polygon({{29, 14}, {47, 44}, {11, 44}}), 1.5, kInk);
  p.fill(Path().moveTo(29, 24).cubicTo(36, 32, 34, 40, 29, 41).cubicTo(23, 40, 22, 33, 29, 24).close(), kRed);
  // A blue round sign with a suited figure.
  p.fill(Path().circle(29, 64, 12), Col::hex("#2a5fb0"));
  p.fill(Path().circle(29, 58, 3.5), Col(1, 1, 1, 1));
  p.fill(Path().roundRect(24, 62, 10, 11, 2), Col(1, 1, 1, 1));
  p.fill(Path().roundRect(44, 78, 6, 14, 2), kHazard);  // the handle
  hazardBand(p, 5, 100, 48, 8);
}

// The lift's shaft: concrete walls, two guide rails and the cables going
// up into the dark, the way to the manor.
void liftShaft(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#141516"), Col::hex("#45443e"))
                                          .withGrain(0.1f, grainTexture(251, 0.08)));
  p.fill(Path().rect(120, 0, 240, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#0b0b0c"), Col::hex("#2e2d29")));
  for (double rx : {128.0, 344.0}) {
    p.fill(Path().rect(rx, 0, 8, 320), brushed(rx, rx + 8, kSteel, 252));
    for (double ry = 10; ry < 320; ry += 36) p.fill(Path().rect(rx - 4, ry, 16, 5), kSteel.darker(0.3));
  }
  for (double cx : {220.0, 240.0, 260.0}) p.stroke(Path().moveTo(cx, 0).lineTo(cx, 320), 1.5, kSteel.darker(0.1));
  p.fill(Path().rect(0, 300, 480, 20), kInk.withAlpha(0.5f));
  hazardBand(p, 0, 300, 120, 10);
  hazardBand(p, 360, 300, 120, 10);
  // A lamp high up the shaft.
  p.fill(Path().rect(140, 0, 200, 60), glow({240, 0}, 140, Col(1, 0.95f, 0.75f, 0.2f)));
}

// The lift's cage: a yellow frame with mesh walls on a steel platform and
// a call box with a green button.
void liftCage(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 194, 304, true);
  Col yellow = Col::hex("#e0b020");
  p.fill(Path().rect(8, 20, 178, 262), Col(0.12f, 0.12f, 0.1f, 0.55f));
  for (double mx = 14; mx < 184; mx += 10) p.stroke(Path().moveTo(mx, 22).lineTo(mx, 280), 0.8, kSteel.withAlpha(0.6f));
  for (double my = 26; my < 280; my += 10) p.stroke(Path().moveTo(10, my).lineTo(184, my), 0.8, kSteel.withAlpha(0.6f));
  for (double px : {6.0, 97.0, 188.0}) p.fill(Path().rect(px - 5, 14, 10, 272), brushed(px - 5, px + 5, yellow, 261));
  for (double ry : {14.0, 140.0}) p.fill(Path().rect(2, ry, 190, 9), brushed(0, 194, yellow, 262));
  p.fill(Path().rect(0, 280, 194, 24), Paint::linear({0, 280}, {0, 304}, Col::hex("#6a6a62"), Col::hex("#33332e")));
  hazardBand(p, 0, 292, 194, 12);
  p.stroke(Path().moveTo(97, 0).lineTo(97, 14), 4, kInk);
  // The call box, where the ride starts.
  p.fill(Path().roundRect(120, 160, 44, 60, 4), kInk);
  p.stroke(Path().roundRect(120, 160, 44, 60, 4), 2, kSteel.lighter(0.3));
  p.fill(Path().circle(142, 180, 10), glow({142, 180}, 16, Col::hex("#58f060")));
  p.fill(Path().circle(142, 180, 7), Col::hex("#38c048"));
  p.fill(Path().polygon({{142, 174}, {147, 183}, {137, 183}}), Col(1, 1, 1, 0.9f));  // up
  p.fill(Path().circle(142, 204, 6), kRed.darker(0.3));
}

// The changing rooms: a row of grey lockers, a bench, a hook on the wall
// for a suit and a shelf below it.
void lockerRoom(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 240), Paint::linear({0, 0}, {0, 240}, Col::hex("#8c9a96"), Col::hex("#5e6a66"))
                                          .withGrain(0.05f, grainTexture(271, 0.2)));
  for (double ty = 20; ty < 240; ty += 24) p.stroke(Path().moveTo(0, ty).lineTo(480, ty), 0.6, kInk.withAlpha(0.2f));
  p.fill(Path().rect(0, 236, 480, 84), Paint::linear({0, 236}, {0, 320}, Col::hex("#4c4f4a"), Col::hex("#2a2c29")));
  for (int i = 0; i < 6; ++i) {
    double lx = 20 + i * 48;
    p.fill(Path().rect(lx, 40, 44, 200), brushed(lx, lx + 44, Col::hex("#6a7a86"), 272 + i));
    p.stroke(Path().rect(lx, 40, 44, 200), 1.5, kInk);
    for (double vy = 52; vy < 76; vy += 5) p.stroke(Path().moveTo(lx + 10, vy).lineTo(lx + 34, vy), 1.2, kInk.withAlpha(0.7f));
    p.fill(Path().roundRect(lx + 34, 130, 5, 18, 2), kSteel.lighter(0.4));
  }
  // The bench.
  p.fill(Path().rect(30, 250, 250, 12), Paint::linear({0, 250}, {0, 262}, Col::hex("#a8783e"), Col::hex("#6a4820")));
  for (double bx : {50.0, 250.0}) p.fill(Path().rect(bx, 262, 8, 30), kSteel.darker(0.3));
  // The hook for the suit, and the shelf under it.
  p.fill(Path().rect(374, 6, 12, 8), kSteel.lighter(0.2));
  p.stroke(Path().moveTo(380, 14).lineTo(380, 22).cubicTo(380, 28, 372, 28, 372, 22), 2.5, kSteel.lighter(0.3));
  p.fill(Path().rect(358, 222, 120, 8), Paint::linear({0, 222}, {0, 230}, Col::hex("#b0b6b4"), Col::hex("#6a706e")));
  p.fill(Path().rect(358, 230, 120, 60), kInk.withAlpha(0.25f));
  p.fill(Path().rect(330, 0, 150, 240), glow({405, 60}, 120, Col(1, 1, 0.9f, 0.15f)));
}

// The protective suit on its hook: an orange coverall with a hood, a wide
// visor and black gloves and boots.
void protectiveSuit(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 102, 162, true);
  Col suit = kOrange;
  Path body;
  body.moveTo(51, 6)
      .cubicTo(68, 6, 74, 18, 72, 34)
      .lineTo(92, 46)
      .lineTo(100, 104)
      .lineTo(88, 106)
      .lineTo(80, 66)
      .lineTo(76, 152)
      .lineTo(56, 152)
      .lineTo(51, 98)
      .lineTo(46, 152)
      .lineTo(26, 152)
      .lineTo(22, 66)
      .lineTo(14, 106)
      .lineTo(2, 104)
      .lineTo(10, 46)
      .lineTo(30, 34)
      .cubicTo(28, 18, 34, 6, 51, 6)
      .close();
  p.shadow(body, Col(0, 0, 0, 0.55f), 4, 3, 3);
  p.fill(body, Paint::linear({0, 0}, {102, 0}, {{0, suit.darker(0.3)}, {0.45f, suit.lighter(0.15)}, {1, suit.darker(0.35)}}));
  p.stroke(body, 2, Col::hex("#4a2208"));
  p.fill(Path().roundRect(37, 16, 28, 16, 6), Paint::linear({0, 16}, {0, 32}, Col::hex("#bfe6f0"), Col::hex("#4a7a8a")));
  p.stroke(Path().roundRect(37, 16, 28, 16, 6), 1.5, kInk);
  p.stroke(Path().moveTo(51, 36).lineTo(51, 96), 1.5, Col::hex("#4a2208"));  // the zip
  p.fill(Path().rect(22, 62, 58, 6), Col(1, 1, 1, 0.75f));                  // reflective band
  for (auto [gx, gy] : {std::pair{2.0, 100.0}, std::pair{88.0, 100.0}}) p.fill(Path().roundRect(gx, gy, 12, 12, 4), kInk);
  for (double bx : {26.0, 56.0}) p.fill(Path().roundRect(bx, 142, 20, 12, 3), kInk);
  p.fill(Path().rect(48, 0, 6, 8), kSteel.lighter(0.2));  // the hanger
}

}  // namespace

void addMachineHallThings(std::map<std::string, ThingDrawer>& m) {
  m["machinehall"] = machineHall;
  m["plank"] = plank;
  m["forklift"] = forklift;
  m["liftdoorway"] = liftDoorway;
  m["boilerdoor"] = boilerDoor;
  m["liftshaft"] = liftShaft;
  m["liftcage"] = liftCage;
  m["lockerroom"] = lockerRoom;
  m["protectivesuit"] = protectiveSuit;
}

}  // namespace assetgen

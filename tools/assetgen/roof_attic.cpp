// Things of the manor's top floor: the roof room with its film projector and
// the frames it casts, the attic rooms with the blocked door, the ladder and
// the butler's note, the painting whose figure works the pose lock, and the
// treasure map hidden behind it.
//
// The figure's limbs are drawn in the coordinates of their own pictures but
// from joints fixed on the canvas, so that the torso of the background and
// the twelve limb pictures meet wherever the scene places them.

#include <cmath>
#include <string>

#include "assetgen/clue_answers.h"
#include "assetgen/noise.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

void outline(Painter& p, const Path& path, const Paint& fill, Col line, double width) {
  p.fill(path, fill);
  p.stroke(path, width, line);
}

Paint metal(double x0, double y0, double x1, double y1, Col c) {
  return Paint::linear({x0, y0}, {x1, y1}, {{0, c.lighter(0.4f)}, {0.4f, c}, {1, c.darker(0.4f)}});
}

// A dashed outline along a path's points.
void dashed(Painter& p, const Path& path, double width, Col col, double dash) {
  for (const auto& contour : path.contours()) {
    const auto& pts = contour.pts;
    double run = 0;
    bool on = true;
    for (size_t i = 0; i + 1 < pts.size() + (contour.closed ? 1 : 0); ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      double len = std::hypot(b.x - a.x, b.y - a.y);
      double at = 0;
      while (at < len) {
        double step = std::min(dash - run, len - at);
        if (on) {
          Pt s{a.x + (b.x - a.x) * at / len, a.y + (b.y - a.y) * at / len};
          Pt e{a.x + (b.x - a.x) * (at + step) / len, a.y + (b.y - a.y) * (at + step) / len};
          p.stroke(Path().moveTo(s.x, s.y).lineTo(e.x, e.y), width, col, 1, Cap::Round);
        }
        at += step;
        run += step;
        if (run >= dash) {
          run = 0;
          on = !on;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- rooms

// Rafters under a pitched roof, plank walls and a plank floor from `floorY`.
void underTheRoof(Painter& p, double floorY, Col wood, std::uint32_t seed) {
  p.fill(Path().rect(0, 0, 480, floorY), Paint::linear({0, 0}, {0, floorY}, wood.darker(0.55f), wood.darker(0.3f))
                                             .withGrain(0.1f, woodTexture(seed, 0.05)));
  for (double x = 0; x < 480; x += 30)
    p.stroke(Path().moveTo(x, 0).lineTo(x, floorY), 1, wood.darker(0.7f).withAlpha(0.7f));
  p.fill(Path().rect(0, floorY, 480, 320 - floorY),
         Paint::linear({0, floorY}, {0, 320}, wood.darker(0.2f), wood.darker(0.5f))
             .withGrain(0.12f, woodTexture(seed + 1, 0.04)));
  for (double y = floorY + 12; y < 320; y += 16 + (y - floorY) * 0.12)
    p.stroke(Path().moveTo(0, y).lineTo(480, y), 1, wood.darker(0.75f).withAlpha(0.6f));
  p.fill(Path().rect(0, floorY, 480, 4), Col(0, 0, 0, 0.4f));
  // The rafters slope down toward both sides.
  Col beam = wood.darker(0.15f);
  for (int side = 0; side < 2; ++side) {
    Path r;
    if (side == 0) r.polygon({{0, 40}, {240, -30}, {240, -12}, {0, 62}});
    else r.polygon({{480, 40}, {240, -30}, {240, -12}, {480, 62}});
    outline(p, r, Paint(beam).withGrain(0.1f, woodTexture(seed + 2 + side, 0.06)), beam.darker(0.6f), 1.5);
  }
}

// The roof room: a pale screen hung on the wall where the frames fall, a
// skylight, and the projector's corner on the right.
void roofRoom(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  Col wood = Col::hex("#6b4a30");
  underTheRoof(p, 232, wood, 301);
  // The skylight's moonlight.
  Path sky;
  sky.polygon({{372, 14}, {452, 2}, {458, 46}, {378, 56}});
  p.fill(sky, Paint::linear({372, 0}, {458, 56}, Col::hex("#2a3668"), Col::hex("#5b6aa8")));
  p.stroke(sky, 4, wood.darker(0.5f));
  p.stroke(Path().moveTo(412, 8).lineTo(418, 51), 2.5, wood.darker(0.5f));
  p.fill(Path().circle(440, 20, 5), Col::hex("#f2efe0"));
  p.fill(Path().rect(0, 0, 480, 320), glow({420, 40}, 180, Col(0.6f, 0.7f, 1, 0.12f)));
  // The screen: a roller at the top and a pale canvas below it.
  Path canvas;
  canvas.rect(150, 6, 194, 186);
  p.shadow(canvas, Col(0, 0, 0, 0.6f), 4, 2, 3);
  p.fill(canvas, Paint::linear({0, 6}, {0, 192}, Col::hex("#e9e4d6"), Col::hex("#bdb6a4"))
                     .withGrain(0.04f, grainTexture(303, 0.2)));
  p.fill(Path().roundRect(144, 0, 206, 8, 4), metal(144, 0, 144, 8, Col::hex("#6a6a6a")));
  p.fill(Path().rect(150, 188, 194, 5), Col::hex("#3a342c"));
  // A crate beside the projector's stand.
  Path crate;
  crate.rect(268, 246, 52, 40);
  outline(p, crate, Paint(wood.darker(0.1f)).withGrain(0.1f, woodTexture(305, 0.1)), wood.darker(0.6f), 1.5);
  p.stroke(Path().moveTo(268, 266).lineTo(320, 266), 1.5, wood.darker(0.6f));
}

// Stairs going down through the floor: an opening with its treads falling
// away into the dark, a side wall and a banister.
void stairsDown(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 104, 73, true);
  Col wood = Col::hex("#9a6a3e");
  p.fill(Path().rect(2, 4, 100, 68), Paint::linear({0, 4}, {0, 72}, Col::hex("#2a1c12"), Col::hex("#050302")));
  // Treads, each narrower and darker than the one above it.
  for (int i = 0; i < 6; ++i) {
    double t = i / 6.0, top = 8 + i * 10.5, inset = 4 + t * 22;
    Path tread;
    tread.polygon({{inset, top}, {100 - inset * 0.4, top}, {100 - inset * 0.4 - 2, top + 5}, {inset + 2, top + 5}});
    p.fill(tread, Paint(wood.darker(0.1f + 0.13f * i)).withGrain(0.1f, woodTexture(307 + i, 0.1)));
    p.fill(Path().rect(inset + 2, top + 5, 96 - inset * 1.4, 5.5), wood.darker(0.55f + 0.06f * i));
  }
  // The side wall going down on the left.
  p.fill(Path().polygon({{2, 4}, {30, 70}, {2, 72}}), Col(0, 0, 0, 0.45f));
  p.stroke(Path().rect(2, 4, 100, 68), 3, wood.darker(0.6f));
  // The banister along the far side.
  p.stroke(Path().moveTo(94, 0).lineTo(98, 72), 4, wood.lighter(0.15f));
  for (double yy = 10; yy < 72; yy += 12) p.stroke(Path().moveTo(88, yy + 2).lineTo(95, yy - 2), 2, wood);
  p.fill(Path().circle(94, 2, 4), wood.lighter(0.25f));
}

// A plank door in its frame; "handrail" ties a rail across it, "state=open"
// shows the doorway with the leaf swung back and the room beyond.
void atticDoor(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 50, 80, true);
  Col wood = o.col("colour", Col::hex("#7a5030"));
  Col frame = wood.darker(0.45f);
  if (o.get("state") == "open") {
    // The way through: steps up under moonlight (to the roof room) or the
    // warm attic (from the roof room side).
    bool up = o.flag("up");
    p.fill(Path().rect(4, 3, 42, 77), up ? Paint::linear({0, 3}, {0, 80}, Col::hex("#3a4a7a"), Col::hex("#141a2c"))
                                         : Paint::linear({0, 3}, {0, 80}, Col::hex("#a06a38"), Col::hex("#3a2414")));
    if (up)
      for (int i = 0; i < 5; ++i) p.fill(Path().rect(8, 48 + i * 7, 34, 4), Col::hex("#4a3a30").darker(0.1f * i));
    p.fill(Path().rect(4, 3, 42, 77),
           glow({25, 20}, 40, (up ? Col(0.7f, 0.8f, 1, 0.35f) : Col(1, 0.85f, 0.5f, 0.35f))));
    // The leaf, swung open against the frame.
    Path leaf;
    leaf.polygon({{4, 3}, {14, 8}, {14, 76}, {4, 80}});
    outline(p, leaf, Paint(wood).withGrain(0.1f, woodTexture(311, 0.1)), frame, 1);
    p.stroke(Path().rect(2, 1, 46, 80), 4, frame);
    return;
  }
  Path slab;
  slab.rect(4, 3, 42, 77);
  outline(p, slab, Paint(wood).withGrain(0.12f, woodTexture(313, 0.08)), frame, 1.2);
  for (double px = 4 + 42.0 / 4; px < 46; px += 42.0 / 4)
    p.stroke(Path().moveTo(px, 3).lineTo(px, 80), 0.8, frame.withAlpha(0.7f));
  for (double py : {16.0, 64.0}) p.fill(Path().rect(4, py, 42, 5), wood.darker(0.25f));
  p.stroke(Path().circle(38, 44, 3.5), 1.5, Col::hex("#3a3a3a"));
  p.stroke(Path().rect(2, 1, 46, 80), 4, frame);
  if (o.flag("handrail")) {
    // A stair's handrail wedged across the door and lashed to the frame.
    Path rail;
    rail.polygon({{1, 30}, {48, 45}, {48, 52}, {1, 37}});
    p.shadow(rail, Col(0, 0, 0, 0.6f), 1.5, 0.5, 1.5);
    outline(p, rail, Paint::linear({0, 30}, {0, 53}, Col::hex("#b07a48"), Col::hex("#5a3418")), Col::hex("#2a180a"),
            0.8);
    for (double rx : {5.0, 44.0}) {
      double ry = 33.5 + (rx - 1) * 15 / 47;
      for (int k = -1; k <= 1; ++k)
        p.stroke(Path().moveTo(rx - 3 + k * 1.6, ry - 6).lineTo(rx + 3 + k * 1.6, ry + 6), 1, Col::hex("#d8c8a0"));
    }
  }
}

// ---------------------------------------------------------------- projector

// Where the parts of the projector lie in its 156x251 picture: the lamp's
// socket takes the fitted bulb, the upper arm the fitted reel.
constexpr double kLampX = 34.5, kLampY = 103.5;
constexpr double kReelX = 119, kReelY = 40;

void projector(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 156, 251, true);
  Col body = Col::hex("#3e4a44"), dark = Col::hex("#1a1e1c"), brass = Col::hex("#c09a4a");
  // The stand: a column on three legs.
  p.fill(Path().rect(74, 150, 12, 76), metal(74, 0, 86, 0, Col::hex("#4a4a4a")));
  for (double fx : {30.0, 80.0, 132.0})
    p.stroke(Path().moveTo(80, 222).lineTo(fx, 249), 6, Col::hex("#3a3a3a"), 1, Cap::Round);
  // The upper arm and its empty spindle, where a reel goes.
  p.stroke(Path().moveTo(104, 100).lineTo(kReelX, kReelY), 6, dark, 1, Cap::Round);
  p.fill(Path().circle(kReelX, kReelY, 6), metal(kReelX - 6, kReelY - 6, kReelX + 6, kReelY + 6, brass));
  // The lower take-up arm behind it, with its own small spindle.
  p.stroke(Path().moveTo(130, 112).lineTo(146, 86), 5, dark, 1, Cap::Round);
  p.fill(Path().circle(146, 86, 4.5), metal(141, 81, 151, 91, brass));
  // The body with its rivets and the crank.
  Path box;
  box.roundRect(42, 92, 102, 62, 6);
  p.shadow(box, Col(0, 0, 0, 0.6f), 4, 2, 3);
  outline(p, box, metal(42, 92, 144, 154, body).withGrain(0.05f, grainTexture(317, 0.3)), dark, 2);
  for (double rx : {48.0, 138.0})
    for (double ry : {98.0, 148.0}) p.fill(Path().circle(rx, ry, 1.8), brass.darker(0.2f));
  p.fill(Path().roundRect(70, 112, 56, 22, 3), dark.lighter(0.1f));
  p.stroke(Path().moveTo(144, 132).lineTo(154, 132).lineTo(154, 146), 3, brass, 1, Cap::Round);
  p.fill(Path().circle(154, 148, 3), dark);
  // The lens, pointing at the wall on the left.
  Path lens;
  lens.roundRect(2, 124, 42, 18, 4);
  outline(p, lens, metal(2, 124, 2, 142, Col::hex("#2c2c2c")), dark, 1.5);
  p.fill(Path().ellipse(4, 133, 3, 8),
         Paint::radial({4, 131}, 4, 8, {{0, Col::hex("#a8c8e8")}, {1, Col::hex("#304060")}}));
  // The lamp house, open on its socket.
  Path house;
  house.circle(kLampX, kLampY, 21);
  outline(p, house, metal(kLampX - 21, kLampY - 21, kLampX + 21, kLampY + 21, body.lighter(0.1f)), dark, 2);
  p.fill(Path().circle(kLampX, kLampY, 15),
         Paint::radial({kLampX, kLampY}, 15, 15, {{0, Col::hex("#0a0a0a")}, {1, Col::hex("#2a2a2a")}}));
  for (int i = 0; i < 3; ++i)
    p.stroke(Path().ellipse(kLampX, kLampY + 8, 6 - i, 2), 1, brass.darker(0.3f).withAlpha(0.8f));
  for (int i = 0; i < 3; ++i)
    p.stroke(Path().moveTo(kLampX - 26 + i * 5, kLampY - 26).lineTo(kLampX - 24 + i * 5, kLampY - 19), 2, dark);
}

// A marker round the place where an item goes: a faint gold ring
// ("shape=ring") or the outline of a reel on its arm ("shape=reel").
void fitHint(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col gold(1, 0.86f, 0.45f, 0.85f);
  Path shape;
  if (o.get("shape") == "reel") {
    Fit f(p, x, y, w, h, 68, 94, true);
    shape.circle(34, 34, 31);
    p.fill(Path().circle(34, 34, 33), glow({34, 34}, 34, Col(1, 0.85f, 0.4f, 0.18f)));
    dashed(p, shape, 2, gold, 5);
    dashed(p, Path().moveTo(34, 66).lineTo(30, 92), 2, gold, 4);
    return;
  }
  Fit f(p, x, y, w, h, 37, 36, true);
  shape.circle(18.5, 18, 16);
  p.fill(Path().circle(18.5, 18, 18), glow({18.5, 18}, 18, Col(1, 0.85f, 0.4f, 0.22f)));
  dashed(p, shape, 1.8, gold, 4);
}

// A reel of film mounted on the projector's arm, its strip running down
// into the body.
void mountedReel(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 58, 95, true);
  Col metalCol = Col::hex("#a7adb6");
  p.fill(Path().polygon({{24, 40}, {34, 40}, {26, 95}, {18, 95}}), Col::hex("#2b2218"));
  for (int i = 0; i < 6; ++i) p.fill(Path().rect(26.5 - i * 0.9, 50 + i * 7.5, 2, 2.5), Col::hex("#d8c9a0"));
  Path reel;
  reel.circle(29, 29, 27);
  outline(p, reel, metal(2, 2, 56, 56, metalCol), metalCol.darker(0.6f), 1.5);
  p.fill(Path().circle(29, 29, 21), Col::hex("#3a2d20"));
  for (int r = 9; r < 21; r += 3) p.stroke(Path().circle(29, 29, r), 0.6, Col::hex("#5a4632"));
  p.fill(Path().circle(29, 29, 8), metal(21, 21, 37, 37, metalCol));
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 - kPi / 2;
    p.fill(Path().circle(29 + 14 * std::cos(a), 29 + 14 * std::sin(a), 3.5), Col::hex("#15110c"));
  }
  p.fill(Path().circle(29, 29, 2.5), Col::hex("#222222"));
}

// A film reel lying flat on the floorboards, seen from above at a slant.
void reelOnFloor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 96, 39, true);
  Col metalCol = Col::hex("#b0b6be");
  p.fill(Path().ellipse(50, 24, 46, 14), Col(0, 0, 0, 0.45f));
  p.fill(Path().ellipse(48, 21, 44, 16), metal(4, 5, 92, 37, metalCol.darker(0.3f)));
  Path top;
  top.ellipse(48, 18, 44, 15);
  outline(p, top, metal(4, 3, 92, 33, metalCol), metalCol.darker(0.6f), 1.2);
  p.fill(Path().ellipse(48, 18, 34, 11.5), Col::hex("#3a2d20"));
  for (int r = 12; r < 34; r += 5) p.stroke(Path().ellipse(48, 18, r, r * 0.34), 0.6, Col::hex("#5a4632"));
  p.fill(Path().ellipse(48, 18, 10, 3.6), metal(38, 14, 58, 22, metalCol));
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5 - kPi / 2;
    p.fill(Path().ellipse(48 + 20 * std::cos(a), 18 + 6.8 * std::sin(a), 4, 1.6), Col::hex("#15110c"));
  }
  // The loose end of the strip.
  p.fill(Path().polygon({{88, 20}, {96, 30}, {92, 34}, {84, 24}}), Col::hex("#2b2218"));
}

// ---------------------------------------------------------------- frames

// The glow of a projected frame: warm light with dark, soft edges and a few
// scratches, as film casts it on a screen.
void frameLight(Painter& p) {
  Path r;
  r.roundRect(2, 2, 177, 178, 10);
  p.fill(r, Paint::radial({90.5, 91}, 110, 110,
                          {{0, Col::hex("#fffbea")}, {0.6f, Col::hex("#f6e6b8")}, {1, Col::hex("#b89a62")}}));
  Rng rng(331);
  for (int i = 0; i < 7; ++i) {
    double sx = 10 + rng.uniform() * 160;
    p.stroke(Path().moveTo(sx, 6).lineTo(sx + rng.uniform() * 6 - 3, 176), 0.6, Col(0.3f, 0.25f, 0.15f, 0.25f));
  }
  p.stroke(r, 3, Col(0.35f, 0.28f, 0.15f, 0.6f));
}

// A countdown frame of a film's leader: cross-hairs, rings and one big digit.
void leaderDigit(Painter& p, const std::string& digit) {
  Col ink = Col::hex("#1e1810");
  p.stroke(Path().moveTo(90.5, 10).lineTo(90.5, 172).moveTo(8, 91).lineTo(173, 91), 1.5, ink.withAlpha(0.55f));
  p.stroke(Path().circle(90.5, 91, 74), 3, ink.withAlpha(0.8f));
  p.stroke(Path().circle(90.5, 91, 64), 1.5, ink.withAlpha(0.6f));
  TextStyle d{Face::SansBold, 118, ink, Align::Center, 1};
  drawTextCentred(p, d, 90.5, 91, digit);
}

// The strongbox behind the dining-room tapestry, drawn in the frame's shadows.
void safeDrawing(Painter& p, double cx, double cy, double s) {
  Col ink = Col::hex("#1e1810");
  Path body;
  body.roundRect(cx - 40 * s, cy - 34 * s, 80 * s, 68 * s, 4 * s);
  p.stroke(body, 3.5 * s, ink);
  p.stroke(Path().roundRect(cx - 32 * s, cy - 26 * s, 64 * s, 52 * s, 3 * s), 2 * s, ink.withAlpha(0.8f));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      p.fill(Path().rect(cx - 22 * s + c * 11 * s, cy - 18 * s + r * 10 * s, 7 * s, 6 * s), ink.withAlpha(0.85f));
  p.fill(Path().rect(cx + 14 * s, cy - 18 * s, 10 * s, 6 * s), ink.withAlpha(0.85f));
  p.stroke(Path().circle(cx + 19 * s, cy + 10 * s, 6 * s), 2 * s, ink);
}

void projectedFrame(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 181, 182, true);
  frameLight(p);
  Col ink = Col::hex("#1e1810");
  std::string show = o.get("show");
  if (show == "safe") {
    // The dining room's tapestry slid down from the strongbox in the wall.
    p.stroke(Path().rect(22, 24, 137, 120), 2, ink.withAlpha(0.5f));
    Path tapestry;
    tapestry.rect(26, 126, 129, 20);
    p.fill(tapestry, ink.withAlpha(0.7f));
    for (double tx = 30; tx < 155; tx += 9) p.stroke(Path().moveTo(tx, 146).lineTo(tx, 156), 1.5, ink.withAlpha(0.7f));
    safeDrawing(p, 90.5, 76, 1.05);
    p.fill(Path().polygon({{90.5, 168}, {80, 154}, {101, 154}}), ink.withAlpha(0.8f));
    return;
  }
  if (show == "code") {
    // The whole code under the strongbox: the frame the notebook keeps.
    std::string code = o.get("code", "0000");
    safeDrawing(p, 90.5, 50, 0.62);
    Path plate;
    plate.roundRect(14, 96, 153, 66, 8);
    p.stroke(plate, 3, ink);
    TextStyle d{Face::SansBold, 50, ink, Align::Center, 1};
    for (int i = 0; i < 4 && i < static_cast<int>(code.size()); ++i)
      drawTextCentred(p, d, 37 + i * 35.7, 129, code.substr(i, 1));
    return;
  }
  leaderDigit(p, o.get("digit", "0"));
}

// ---------------------------------------------------------------- the painting and its lock

// The figure's joints on the canvas of the close-up.
constexpr Pt kLeftShoulder{168.5, 87}, kRightShoulder{194, 87.5};
constexpr Pt kLeftHip{176, 171}, kRightHip{186, 171};

// The hand or foot of each limb in each way (canvas coordinates). The raised
// hands stay right of and below the notebook button (12..72 x 10..44).
Pt limbEnd(const std::string& limb, bool up) {
  if (limb == "leftarm") return up ? Pt{84, 50} : Pt{50, 132};
  if (limb == "rightarm") return up ? Pt{278, 50} : Pt{312, 132};
  if (limb == "leftleg") return up ? Pt{100, 190} : Pt{160, 300};
  return up ? Pt{250, 176} : Pt{204, 300};
}

Pt limbJoint(const std::string& limb) {
  if (limb == "leftarm") return kLeftShoulder;
  if (limb == "rightarm") return kRightShoulder;
  if (limb == "leftleg") return kLeftHip;
  return kRightHip;
}

Col skin() { return Col::hex("#e8b890"); }
Col skinLine() { return Col::hex("#6a3a1e"); }

// One limb of the painted figure: an upper and a lower part bending a little
// at the elbow or knee, ending in a hand or a foot.
void oneLimb(Painter& p, const std::string& limb, Pt joint, Pt end) {
  bool arm = limb.find("arm") != std::string::npos;
  double dx = end.x - joint.x, dy = end.y - joint.y, len = std::hypot(dx, dy);
  double nx = -dy / len, ny = dx / len;
  double bend = arm ? 6 : 5;
  Pt mid{joint.x + dx * 0.5 + nx * bend, joint.y + dy * 0.5 + ny * bend};
  double width = arm ? 13 : 17;
  Path bone;
  bone.moveTo(joint.x, joint.y).lineTo(mid.x, mid.y).lineTo(end.x, end.y);
  p.stroke(bone, width + 3, skinLine(), 1, Cap::Round, false);
  p.stroke(bone, width, skin(), 1, Cap::Round, false);
  p.fill(Path().circle(mid.x, mid.y, width * 0.32), skin().darker(0.12f));
  if (arm) {
    outline(p, Path().circle(end.x, end.y, 9), Paint(skin()), skinLine(), 1.5);
  } else {
    Path foot;
    double fx = end.x + (limb == "leftleg" ? -7 : 7);
    foot.ellipse(fx, end.y, 12, 6.5);
    outline(p, foot, Paint(Col::hex("#3a2a4a")), Col::hex("#140c1c"), 1.5);
  }
}

// A limb picture: "limb=leftarm|rightarm|leftleg|rightleg way=both|up|down";
// `at` is where the picture lies on the canvas, so that the limb grows from
// the figure's joint.
void poseLimb(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  std::string limb = o.get("limb", "leftarm"), way = o.get("way", "both");
  double ax = o.num("atx", 0), ay = o.num("aty", 0);
  Fit f(p, x, y, w, h, w, h, true);
  p.save();
  p.translate(-ax, -ay);
  Pt joint = limbJoint(limb);
  if (way == "both" || way == "up") oneLimb(p, limb, joint, limbEnd(limb, true));
  if (way == "both" || way == "down") oneLimb(p, limb, joint, limbEnd(limb, false));
  p.restore();
}

// The head and the body of the figure, to which the limbs are joined.
void figureBody(Painter& p) {
  Path torso;
  torso.moveTo(166, 80).cubicTo(170, 76, 192, 76, 197, 80).lineTo(192, 176).lineTo(171, 176).close();
  outline(p, torso, Paint::linear({166, 0}, {197, 0}, Col::hex("#3a5a8a"), Col::hex("#1e3258")), Col::hex("#0e1830"),
          2);
  p.stroke(Path().moveTo(171, 122).lineTo(192, 122), 2, Col::hex("#c8a040"));
  p.fill(Path().rect(176, 66, 10, 12), skin().darker(0.1f));
  Path head;
  head.ellipse(181, 56, 15, 17);
  outline(p, head, Paint::radial({176, 50}, 18, 18, {{0, skin().lighter(0.2f)}, {1, skin()}}), skinLine(), 2);
  p.fill(Path().ellipse(181, 43, 15, 7), Col::hex("#4a2a14"));
  for (double ex : {175.5, 186.5}) p.fill(Path().circle(ex, 55, 1.8), Col::hex("#2a1a10"));
  p.stroke(Path().arcTo(181, 60, 5, 3, 20, 160), 1.4, Col::hex("#7a2a20"));
}

// The close-up of the painting: a gilt frame round a dim painted backdrop,
// the figure's body in it, and the iron wall where the lock panel hangs.
void posePainting(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(340, 0, 140, 320), Paint::linear({340, 0}, {480, 0}, Col::hex("#2a1c14"), Col::hex("#140c08"))
                                            .withGrain(0.1f, woodTexture(341, 0.05)));
  // The three slots of the lock behind the panel, dark and deep.
  for (double by : {67.0, 135.0, 200.5}) p.fill(Path().rect(356, by - 3, 120, 28), Col::hex("#080504"));
  Path canvas;
  canvas.rect(14, 8, 322, 304);
  p.fill(canvas, Paint::radial({180, 140}, 240, 220, {{0, Col::hex("#6a5a40")}, {1, Col::hex("#2a2016")}})
                     .withGrain(0.06f, grainTexture(343, 0.08)));
  // A painted floor line and a pale disc of light behind the figure.
  p.fill(Path().ellipse(181, 170, 120, 120), glow({181, 170}, 130, Col(1, 0.9f, 0.6f, 0.25f)));
  p.fill(Path().rect(14, 290, 322, 22), Col(0.1f, 0.07f, 0.04f, 0.5f));
  Col gilt = Col::hex("#c8a048");
  p.stroke(canvas, 12, Paint::linear({0, 0}, {340, 320}, gilt.lighter(0.3f), gilt.darker(0.4f)));
  p.stroke(Path().rect(6, 0, 338, 320), 3, gilt.darker(0.5f));
  figureBody(p);
}

// The same painting, small, as it hangs on the attic wall: figure, frame and
// the lock panel beside it.
void paintingOnWall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 81, 126, true);
  Col gilt = Col::hex("#c8a048");
  Path frame;
  frame.rect(3, 6, 62, 90);
  p.shadow(frame, Col(0, 0, 0, 0.7f), 3, 2, 3);
  p.fill(frame, Paint::radial({34, 50}, 50, 60, {{0, Col::hex("#6a5a40")}, {1, Col::hex("#2a2016")}}));
  p.save();
  p.translate(3, 6);
  p.scaleBy(62.0 / 340, 90.0 / 320);
  figureBody(p);
  for (const char* limb : {"leftarm", "rightarm", "leftleg", "rightleg"})
    for (bool up : {true, false}) oneLimb(p, limb, limbJoint(limb), limbEnd(limb, up));
  p.restore();
  p.stroke(frame, 4, Paint::linear({0, 0}, {66, 96}, gilt.lighter(0.3f), gilt.darker(0.4f)));
  // The lock panel beside it, with its three bolts.
  Path panel;
  panel.roundRect(66, 10, 14, 82, 2);
  outline(p, panel, metal(66, 10, 80, 92, Col::hex("#4a4e52")), Col::hex("#1a1c1e"), 1);
  for (double by : {24.0, 48.0, 72.0}) p.fill(Path().rect(67, by, 12, 4), Col::hex("#c09a4a"));
  // The cord it hangs from.
  p.stroke(Path().moveTo(10, 6).lineTo(34, 0).lineTo(58, 6), 1.2, Col::hex("#2a2016"));
}

// A bolt of the lock: a brass bar with a knob.
void lockBolt(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 71, 22, true);
  Col brass = Col::hex("#c8a048");
  Path bar;
  bar.roundRect(1, 5, 69, 12, 3);
  outline(p, bar, metal(0, 5, 0, 17, brass), brass.darker(0.6f), 1);
  p.fill(Path().circle(14, 11, 6.5), metal(8, 5, 20, 17, brass.lighter(0.1f)));
  p.stroke(Path().circle(14, 11, 6.5), 1, brass.darker(0.6f));
  for (double gx = 30; gx < 68; gx += 6) p.stroke(Path().moveTo(gx, 7).lineTo(gx, 15), 0.8, brass.darker(0.45f));
}

// The lock panel: an iron plate with three windows where the bolts slide,
// each bolt's keeper at the right and its number above it.
void lockPanel(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 128, 259, true);
  Col iron = Col::hex("#4a4e52"), dark = Col::hex("#16181a");
  // The plate with the windows cut out of it (even-odd by contours drawn in
  // opposite directions).
  Path plate;
  plate.moveTo(4, 2).lineTo(124, 2).lineTo(124, 257).lineTo(4, 257).close();
  for (double wy : {62.0, 130.0, 195.5})
    plate.moveTo(8, wy).lineTo(8, wy + 28).lineTo(120, wy + 28).lineTo(120, wy).close();
  p.shadow(plate, Col(0, 0, 0, 0.7f), 4, 2, 3);
  p.fill(plate, metal(4, 2, 124, 257, iron).withGrain(0.06f, grainTexture(347, 0.2)));
  p.stroke(Path().roundRect(4, 2, 120, 255, 4), 2, dark);
  TextStyle n{Face::SerifBold, 18, Col::hex("#f0d890"), Align::Center, 1};
  const char* numbers[3] = {"1", "2", "3"};
  int i = 0;
  for (double wy : {62.0, 130.0, 195.5}) {
    p.stroke(Path().rect(8, wy, 112, 28), 2, dark);
    drawTextCentred(p, n, 64, wy - 13, numbers[i++]);
    // The keeper: a staple the closed bolt passes through.
    Path keeper;
    keeper.roundRect(96, wy - 4, 14, 36, 2);
    outline(p, keeper, metal(96, 0, 110, 0, iron.lighter(0.15f)), dark, 1.5);
    for (double ry : {wy, wy + 28}) p.fill(Path().circle(103, ry, 2), Col::hex("#8a8e92"));
  }
  for (double rx : {12.0, 116.0})
    for (double ry : {10.0, 249.0}) p.fill(Path().circle(rx, ry, 2.5), Col::hex("#8a8e92"));
}

// The selector: a brass pointer left of the bolt's window, pointing right at
// it, and two brass rails along the window's top and bottom edges, so that
// the bolt it picks stays in view as it slides open beneath it.
void lockSelector(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 54, 48, true);
  Col brass = Col::hex("#d8b050");
  Path pointer;
  pointer.polygon({{0, 13}, {4, 13}, {13, 24}, {4, 35}, {0, 35}});
  p.shadow(pointer, Col(0, 0, 0, 0.7f), 2, 1, 2);
  outline(p, pointer, metal(0, 13, 13, 35, brass), brass.darker(0.65f), 1.2);
  for (double ry : {8.5, 42.5}) {
    Path rail;
    rail.roundRect(2, ry - 1.5, 52, 4, 1.5);
    p.shadow(rail, Col(0, 0, 0, 0.7f), 1.5, 1, 1);
    outline(p, rail, metal(2, ry - 1.5, 54, ry + 2.5, brass), brass.darker(0.65f), 1);
  }
}

// The hidden niche behind the painting: a carved frame round a dark recess,
// where the treasure map is pinned.
void mapNiche(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 254, 250, true);
  Col wood = Col::hex("#5a3418");
  Path outer;
  outer.roundRect(2, 2, 250, 246, 6);
  p.shadow(outer, Col(0, 0, 0, 0.8f), 6, 3, 4);
  p.fill(outer, Paint(wood).withGrain(0.12f, woodTexture(351, 0.06)));
  p.fill(Path().rect(18, 18, 218, 214),
         Paint::radial({127, 125}, 140, 140, {{0, Col::hex("#2a1a10")}, {1, Col::hex("#0a0604")}}));
  p.stroke(Path().rect(18, 18, 218, 214), 3, wood.darker(0.6f));
  p.stroke(Path().roundRect(8, 8, 238, 234, 4), 1.5, wood.lighter(0.25f));
}

// ---------------------------------------------------------------- the treasure map

// A drawing of the gardens behind the manor on old paper: the house with its
// kitchen door at the top, the paths, the birds' corner, the storehouse, the
// statues, and the fountain with its three lions; a red cross marks the
// gold, in front of the fountain on its left, and a dotted trail leads there
// from the kitchen door. No words: the pictures tell it.
void mapDrawing(Painter& p, std::uint32_t seed) {
  Col ink = Col::hex("#3a2410"), red = Col::hex("#a8201a");
  // The paper, its edges burnt.
  Path paper;
  Rng rng(seed);
  int n = 48;
  for (int i = 0; i < n; ++i) {
    double t = i * 2 * kPi / n;
    double rx = 185 + rng.uniform() * 6, ry = 118 + rng.uniform() * 6;
    double c = std::cos(t), s = std::sin(t);
    double k = std::pow(std::pow(std::fabs(c), 8) + std::pow(std::fabs(s), 8), -1.0 / 8);
    Pt pt{192.5 + rx * c * k, 125.5 + ry * s * k};
    if (i == 0) paper.moveTo(pt.x, pt.y);
    else paper.lineTo(pt.x, pt.y);
  }
  paper.close();
  p.shadow(paper, Col(0, 0, 0, 0.6f), 5, 2, 4);
  p.fill(paper, Paint::radial({192, 125}, 230, 160,
                              {{0, Col::hex("#f0dcaa")}, {0.75f, Col::hex("#dcbc80")}, {1, Col::hex("#8a5a28")}})
                    .withGrain(0.08f, grainTexture(seed + 1, 0.05)));
  p.stroke(paper, 2, Col::hex("#5a3210").withAlpha(0.8f));
  // The manor along the top, its kitchen door in the middle.
  Path house;
  house.polygon({{110, 46}, {110, 24}, {150, 10}, {192, 22}, {234, 10}, {274, 24}, {274, 46}});
  p.fill(house, ink.withAlpha(0.2f));
  p.stroke(house, 2, ink);
  for (double wx = 122; wx < 270; wx += 20)
    if (std::fabs(wx - 192) > 12) p.stroke(Path().rect(wx, 28, 8, 9), 1.2, ink);
  p.fill(Path().rect(186, 32, 12, 14), ink);
  // Paths: from the door down to the fountain, and round it to both sides.
  Col path = Col::hex("#b08850");
  p.stroke(Path().moveTo(192, 48).lineTo(192, 96), 10, path.withAlpha(0.6f), 1, Cap::Round);
  p.stroke(Path().moveTo(192, 150).lineTo(192, 222), 10, path.withAlpha(0.6f), 1, Cap::Round);
  p.stroke(Path().moveTo(60, 124).lineTo(324, 124), 10, path.withAlpha(0.6f), 1, Cap::Round);
  // The fountain: a round basin, its jet and three lions on the rim.
  p.fill(Path().circle(192, 124, 30), Col::hex("#8ab0c0").withAlpha(0.7f));
  p.stroke(Path().circle(192, 124, 30), 2.5, ink);
  p.stroke(Path().circle(192, 124, 8), 2, ink);
  for (int i = 0; i < 4; ++i) {
    double a = -kPi / 2 + (i - 1.5) * 0.35;
    p.stroke(Path().moveTo(192, 116).quadTo(192 + 14 * std::cos(a), 100, 192 + 20 * std::cos(a), 112), 1.2,
             Col::hex("#3a6a8a"));
  }
  for (double a : {-150.0, -90.0, -30.0}) {
    double lx = 192 + 30 * std::cos(a * kPi / 180), ly = 124 + 30 * std::sin(a * kPi / 180);
    p.fill(Path().circle(lx, ly, 4.5), Col::hex("#9b978d"));
    p.stroke(Path().circle(lx, ly, 4.5), 1.2, ink);
  }
  // The birds' corner: a tree with birds, top left.
  p.fill(Path().circle(64, 70, 20), Col::hex("#5a7a3a").withAlpha(0.7f));
  p.stroke(Path().circle(64, 70, 20), 1.5, ink);
  p.stroke(Path().moveTo(64, 90).lineTo(64, 100), 3, ink);
  for (double bx : {44.0, 82.0, 96.0})
    p.stroke(Path().moveTo(bx - 5, 48).quadTo(bx - 2, 44, bx, 48).quadTo(bx + 2, 44, bx + 5, 48), 1.3, ink);
  // The storehouse, bottom left: a shed with a padlock.
  Path shed;
  shed.polygon({{40, 208}, {40, 184}, {66, 170}, {92, 184}, {92, 208}});
  p.fill(shed, Col::hex("#8a5a30").withAlpha(0.6f));
  p.stroke(shed, 2, ink);
  p.stroke(Path().rect(60, 192, 12, 16), 1.5, ink);
  // The statue garden, right: three statues on plinths.
  for (int i = 0; i < 3; ++i) {
    double sx = 290 + i * 22, sy = 178;
    p.fill(Path().rect(sx - 7, sy + 14, 14, 6), ink);
    p.fill(Path().circle(sx, sy - 8, 4), ink);
    p.stroke(Path().moveTo(sx, sy - 4).lineTo(sx, sy + 10).moveTo(sx - 6, sy).lineTo(sx + 6, sy), 2.5, ink);
  }
  p.stroke(Path().moveTo(324, 124).lineTo(312, 170), 6, path.withAlpha(0.6f), 1, Cap::Round);
  // The wine cellar's stair, bottom right.
  p.fill(Path().roundRect(300, 212, 40, 18, 3), ink.withAlpha(0.7f));
  for (int i = 0; i < 3; ++i)
    p.stroke(Path().moveTo(305, 216 + i * 4.5).lineTo(335, 216 + i * 4.5), 1, Col::hex("#dcbc80"));
  // The gold: a red cross in front of the fountain, on its left, and the
  // trail that leads there from the kitchen door.
  double gx = 192 + kMapGoldFromFountain.x, gy = 124 + kMapGoldFromFountain.y;
  Path trail;
  trail.moveTo(192, 50).lineTo(180, 70).lineTo(160, 92).lineTo(148, 118).lineTo(146, 150).lineTo(gx, gy - 12);
  dashed(p, trail, 2.2, red, 5);
  p.stroke(Path().moveTo(gx - 11, gy - 11).lineTo(gx + 11, gy + 11).moveTo(gx + 11, gy - 11).lineTo(gx - 11, gy + 11),
           5, red, 1, Cap::Round);
  p.stroke(Path().circle(gx, gy, 17), 1.5, red.withAlpha(0.7f));
  // A compass rose, bottom right of the paper.
  double cx = 356, cy = 60;
  p.fill(Path().star(cx, cy, 18, 4, 4), ink);
  p.fill(Path().star(cx, cy, 11, 3, 4, -45), ink.withAlpha(0.6f));
  p.stroke(Path().circle(cx, cy, 13), 1, ink);
}

// "style=full" (the close-up, 385x251 of design), "style=piece" (pinned in
// the niche) or "style=small" (a glimpse of it in the painting's place).
void treasureMap(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  std::string style = o.get("style", "full");
  if (style == "small") {
    // The niche seen from the room, with the paper in it.
    Fit f(p, x, y, w, h, 58, 69, true);
    p.fill(Path().roundRect(0, 0, 58, 69, 3), Col::hex("#5a3418"));
    p.fill(Path().rect(5, 5, 48, 59), Col::hex("#0c0806"));
    p.save();
    p.translate(8, 14);
    p.scaleBy(42.0 / 385, 42.0 / 385);
    mapDrawing(p, 361);
    p.restore();
    return;
  }
  Fit f(p, x, y, w, h, 385, 251, style != "full");
  if (style == "piece") {
    // Pinned at its corners.
    mapDrawing(p, 361);
    for (Pt pin : {Pt{24, 22}, Pt{361, 22}, Pt{24, 229}, Pt{361, 229}})
      outline(p, Path().circle(pin.x, pin.y, 6), metal(pin.x - 6, pin.y - 6, pin.x + 6, pin.y + 6, Col::hex("#b03020")),
              Col::hex("#3a0a08"), 1.5);
    return;
  }
  mapDrawing(p, 361);
}

// A folded note lying on the floor, its lines of handwriting.
void floorNote(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 76, 67, true);
  Path sheet;
  sheet.polygon({{8, 14}, {64, 6}, {72, 54}, {14, 62}});
  p.shadow(sheet, Col(0, 0, 0, 0.6f), 2, 1, 2);
  p.fill(sheet, Paint::linear({8, 6}, {72, 62}, Col::hex("#f4ead2"), Col::hex("#cdbb94")));
  p.stroke(sheet, 1, Col::hex("#8a7450"));
  p.stroke(Path().moveTo(11, 38).lineTo(68, 30), 0.8, Col(0.4f, 0.3f, 0.2f, 0.5f));
  for (int i = 0; i < 6; ++i) {
    double ly = 18 + i * 6.5, lx0 = 14 + i * 0.8, lx1 = 60 + i * 1.1 - (i == 5 ? 18 : 0);
    p.stroke(Path().moveTo(lx0, ly + 1).lineTo(lx1, ly - 6.5), 1.1, Col(0.15f, 0.15f, 0.35f, 0.8f));
  }
}

// An opening in the floor with a ladder's rails rising out of it.
void ladderHole(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 111, 149, true);
  Col wood = Col::hex("#8a6038");
  Path hole;
  hole.polygon({{6, 96}, {100, 96}, {110, 146}, {0, 146}});
  p.fill(hole, Paint::linear({0, 96}, {0, 146}, Col::hex("#1a120c"), Col::hex("#040302")));
  p.stroke(hole, 3, wood.darker(0.5f));
  // The study's light from below.
  p.fill(Path().rect(0, 96, 111, 50), glow({55, 140}, 50, Col(1, 0.8f, 0.45f, 0.3f)));
  for (double rx : {30.0, 78.0}) {
    p.stroke(Path().moveTo(rx, 146).lineTo(rx + (rx < 55 ? 4 : -4), 6), 6, wood, 1, Cap::Round);
    p.stroke(Path().moveTo(rx - 1.5, 146).lineTo(rx + (rx < 55 ? 2.5 : -5.5), 6), 1.2, wood.lighter(0.3f));
  }
  for (double ry = 20; ry < 146; ry += 18) {
    double t = ry / 146;
    p.stroke(Path().moveTo(34 - 4 * t, ry).lineTo(74 + 4 * t, ry), 4, wood.darker(0.15f), 1, Cap::Round);
  }
  // The hooks that hold the ladder at the top.
  p.stroke(Path().moveTo(34, 6).quadTo(34, -2, 28, 2).moveTo(74, 6).quadTo(74, -2, 80, 2), 2.5, Col::hex("#5a5a5a"));
}

// The attic rooms: rafters, a round window, dust, and the painting's wall.
void atticRooms(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  Col wood = Col::hex("#7a5636");
  underTheRoof(p, 196, wood, 371);
  // A round window letting in grey daylight.
  p.fill(Path().circle(120, 62, 24),
         Paint::radial({114, 56}, 30, 30, {{0, Col::hex("#c8d0e0")}, {1, Col::hex("#6a7898")}}));
  p.stroke(Path().circle(120, 62, 24), 4, wood.darker(0.5f));
  p.stroke(Path().moveTo(96, 62).lineTo(144, 62).moveTo(120, 38).lineTo(120, 86), 2.5, wood.darker(0.5f));
  p.fill(Path().rect(0, 0, 480, 320), glow({120, 100}, 220, Col(0.85f, 0.9f, 1, 0.1f)));
  // Old chests and a sheet-covered chair along the far wall.
  Path chest;
  chest.roundRect(440, 160, 40, 40, 3);
  outline(p, chest, Paint(wood.darker(0.2f)).withGrain(0.1f, woodTexture(373, 0.1)), wood.darker(0.6f), 1.5);
  Path sheet;
  sheet.moveTo(150, 196).cubicTo(150, 150, 165, 130, 185, 130).cubicTo(205, 130, 215, 150, 212, 196).close();
  p.fill(sheet, Paint::linear({150, 130}, {212, 196}, Col::hex("#d8d4c8"), Col::hex("#8a867a")));
}

}  // namespace

void addRoofAtticThings(std::map<std::string, ThingDrawer>& m) {
  m["roofroom"] = roofRoom;
  m["stairsdown"] = stairsDown;
  m["atticdoor"] = atticDoor;
  m["projector"] = projector;
  m["fithint"] = fitHint;
  m["mountedreel"] = mountedReel;
  m["reelonfloor"] = reelOnFloor;
  m["projectedframe"] = projectedFrame;
  m["poselimb"] = poseLimb;
  m["posepainting"] = posePainting;
  m["paintingonwall"] = paintingOnWall;
  m["lockbolt"] = lockBolt;
  m["lockpanel"] = lockPanel;
  m["lockselector"] = lockSelector;
  m["mapniche"] = mapNiche;
  m["treasuremap"] = treasureMap;
  m["floornote"] = floorNote;
  m["ladderhole"] = ladderHole;
  m["atticrooms"] = atticRooms;
}

}  // namespace assetgen

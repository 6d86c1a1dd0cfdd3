// The manor's upper floor: the landing's doors and stairs, the bedrooms'
// furniture, the cheerleaders' photo, the wooden disc mechanism, the study
// with its wall map and ladder, and the destinations list with the lens.
// Things go into the one library of things.cpp (for regions and object
// pictures); the destinations list is a picture kind of its own, because
// its words are in the player's language.

#include <algorithm>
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

constexpr double kPi = 3.14159265358979323846;

const Col kInk = Col::hex("#2a1d12");
const Col kOak = Col::hex("#6b3f22");
const Col kSteel = Col::hex("#6d747c");
const Col kParchment = Col::hex("#e6d6ae");
const Col kBrass = Col::hex("#d0a13f");

Paint metalPaint(double x0, double y0, double x1, double y1, Col c) {
  return Paint::linear({x0, y0}, {x1, y1},
                       {{0, c.lighter(0.45)}, {0.35f, c.lighter(0.1)}, {0.6f, c}, {1, c.darker(0.35)}});
}

Paint woodPaint(double x0, double x1, Col c, std::uint32_t seed) {
  return Paint::linear({x0, 0}, {x1, 0}, {{0, c.darker(0.25)}, {0.5f, c.lighter(0.08)}, {1, c.darker(0.3)}})
      .withGrain(0.08f, woodTexture(seed, 0.05));
}

void frameRect(Painter& p, double x, double y, double w, double h, double t, Col c) {
  p.fill(Path().rect(x, y, w, t), c.lighter(0.1));
  p.fill(Path().rect(x, y + h - t, w, t), c.darker(0.25));
  p.fill(Path().rect(x, y, t, h), c);
  p.fill(Path().rect(x + w - t, y, t, h), c.darker(0.15));
}

// A slip of paper with a few written lines.
void paperSlip(Painter& p, double x, double y, double w, double h, double tilt, Col paper) {
  p.save();
  p.rotate(tilt, x + w / 2, y + h / 2);
  Path sheet;
  sheet.rect(x, y, w, h);
  p.shadow(sheet, Col(0, 0, 0, 0.45f), 2.5, 1.5, 2);
  p.fill(sheet, Paint(paper).withGrain(0.05f, grainTexture(7, 0.3)));
  int lines = std::max(2, static_cast<int>(h / 7));
  for (int i = 0; i < lines - 1; ++i) {
    double ly = y + h * 0.18 + i * (h * 0.7 / (lines - 1));
    double end = x + w * (i == lines - 2 ? 0.55 : 0.86);
    p.stroke(Path().moveTo(x + w * 0.12, ly).lineTo(end, ly), std::max(0.7, h * 0.03), Col(0.2f, 0.22f, 0.4f, 0.75f));
  }
  p.restore();
}

// ---------------------------------------------------------------- the landing

// The study's heavy door, shut: riveted steel plates, no handle, no lock.
void steelDoor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path slab;
  slab.rect(x, y, w, h);
  p.fill(slab, Paint::linear({x, 0}, {x + w, 0},
                             {{0, kSteel.darker(0.35)}, {0.35f, kSteel.lighter(0.18)}, {1, kSteel.darker(0.45)}})
                   .withGrain(0.06f, grainTexture(41, 0.08)));
  p.stroke(slab, 3, kSteel.darker(0.7));
  for (int i = 1; i < 4; ++i) {
    double py = y + h * i / 4.0;
    p.fill(Path().rect(x + 3, py - 2, w - 6, 4), kSteel.darker(0.5));
  }
  for (int row = 0; row <= 4; ++row)
    for (int col = 0; col < 5; ++col) {
      double rx = x + 9 + col * (w - 18) / 4.0, ry = y + (row == 4 ? h - 8 : 8 + row * h / 4.0);
      p.fill(Path().circle(rx, ry, 2.4), kSteel.lighter(0.35));
      p.fill(Path().circle(rx + 0.6, ry + 0.8, 1.4), kSteel.darker(0.5));
    }
  // Two heavy hinges on the left and a blank plate where a lock would be.
  for (double hy : {y + h * 0.2, y + h * 0.75}) p.fill(Path().roundRect(x - 1, hy, 10, 26, 2), kSteel.darker(0.6));
  p.fill(Path().roundRect(x + w - 24, y + h * 0.48, 14, 30, 3), kSteel.darker(0.25));
}

// The doorway behind the steel door: the study's dim interior, a desk lamp
// and the spines of books.
void steelDoorway(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#2a1c14"), Col::hex("#0c0806")));
  p.fill(Path().rect(x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.35), Col::hex("#3a2418"));
  Rng rng(17);
  for (double bx = x + w * 0.17; bx < x + w * 0.83; bx += 7) {
    double bh = rng.range(18, 30);
    p.fill(Path().rect(bx, y + h * 0.2 + 30 - bh + 10, 5.5, bh),
           Col(rng.range(0.3, 0.6), rng.range(0.12, 0.3), 0.12f, 1));
  }
  p.fill(Path().circle(x + w * 0.7, y + h * 0.62, 40),
         glow({x + w * 0.7, y + h * 0.62}, 40, Col(1, 0.8f, 0.45f, 0.35f)));
  frameRect(p, x, y, w, h, 6, kSteel.darker(0.5));
}

// The small lamp beside the steel door: dark while the door is held, lit
// green once the terminal releases it.
void doorLamp(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool on = o.get("state") == "on";
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  if (on) p.fill(Path().circle(cx, cy, r), glow({cx, cy}, r, Col(0.5f, 1, 0.5f, 0.9f)));
  p.fill(Path().circle(cx, cy, r * 0.62), kSteel.darker(0.4));
  p.fill(Path().circle(cx, cy, r * 0.48),
         on ? Paint::radial({cx - r * 0.15, cy - r * 0.15}, r * 0.5, r * 0.5,
                            {{0, Col(0.9f, 1, 0.85f, 1)}, {1, Col(0.2f, 0.85f, 0.3f, 1)}})
            : Paint(Col::hex("#2f3a30")));
}

// A bedroom door on the back wall: closed, or standing open on a dark room.
void roomDoor(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col wood = o.col("colour", kOak);
  if (o.get("state") == "open") {
    p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#1e140e"), Col::hex("#070504")));
    p.fill(Path().rect(x + w * 0.2, y + h * 0.3, w * 0.5, h * 0.25), Col(0.55f, 0.5f, 0.65f, 0.35f));  // a far window
    // The leaf swung inward, seen edge-on against the frame.
    Path leaf;
    leaf.polygon({{x, y}, {x + w * 0.3, y + h * 0.05}, {x + w * 0.3, y + h * 0.97}, {x, y + h}});
    p.fill(leaf, woodPaint(x, x + w * 0.3, wood, 5));
    p.stroke(leaf, 1, wood.darker(0.6));
    return;
  }
  p.fill(Path().rect(x, y, w, h), woodPaint(x, x + w, wood, 9));
  p.stroke(Path().rect(x, y, w, h), 1.2, wood.darker(0.6));
  for (double py : {y + h * 0.08, y + h * 0.55})
    p.stroke(Path().roundRect(x + w * 0.18, py, w * 0.64, h * 0.37, 1.5), 1.1, wood.darker(0.5));
  p.fill(Path().circle(x + w * 0.82, y + h * 0.52, std::max(1.5, w * 0.07)), kBrass);
}

// The architrave around a bedroom door, filling the door's touch area: the
// door itself is drawn inside it.
void doorFrame(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col c = kOak.lighter(0.15);
  p.fill(Path().rect(x + 4, y, w - 8, h), Col(0, 0, 0, 0.25f));
  frameRect(p, x + 4, y, w - 8, h, 7, c);
  p.fill(Path().rect(x, y - 2, w, 6), c.lighter(0.15));
  p.fill(Path().rect(x, y + h - 4, w, 4), c.darker(0.3));
}

// Stairs climbing away from the viewer toward the roof room.
void staircaseUp(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col wood = kOak;
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#1a110c"), Col::hex("#3a2618")));
  int steps = 11;
  for (int i = 0; i < steps; ++i) {
    double t0 = static_cast<double>(i) / steps, t1 = static_cast<double>(i + 1) / steps;
    double yb = y + h * (1 - t0), yt = y + h * (1 - t1);
    double inset0 = w * 0.32 * t0, inset1 = w * 0.32 * t1;
    Path tread;
    tread.polygon({{x + inset0, yb},
                   {x + w - inset0, yb},
                   {x + w - inset1, yt + (yb - yt) * 0.35},
                   {x + inset1, yt + (yb - yt) * 0.35}});
    p.fill(tread, Paint::linear({0, yt}, {0, yb}, wood.lighter(0.05 + 0.1 * (1 - t0)), wood.darker(0.3)));
    p.fill(Path().rect(x + inset1, yt + (yb - yt) * 0.35, w - 2 * inset1, (yb - yt) * 0.12), Col(0, 0, 0, 0.3f));
  }
  // The handrails on both sides.
  for (int side = 0; side < 2; ++side) {
    double xb = side == 0 ? x + 3 : x + w - 3, xt = side == 0 ? x + w * 0.32 : x + w * 0.68;
    for (int i = 1; i < 8; ++i) {
      double t = i / 8.0;
      double bx = xb + (xt - xb) * t, by = (y + h - 40) + (y + 10 - (y + h - 40)) * t;
      p.stroke(Path().moveTo(bx, by).lineTo(bx, by + 30 * (1 - t) + 8), 1.8, wood.lighter(0.15));
    }
    p.stroke(Path().moveTo(xb, y + h - 40).lineTo(xt, y + 10), 5, wood.lighter(0.25));
  }
}

// The corridor that turns off to the right, toward the main bedroom.
void corridor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, 0}, {x + w, 0}, Col::hex("#2e211a"), Col::hex("#4a352a")));
  Path floor;
  floor.polygon({{x, y + h}, {x + w, y + h}, {x + w, y + h * 0.62}, {x + w * 0.3, y + h * 0.72}});
  p.fill(floor, Paint::linear({0, y + h * 0.6}, {0, y + h}, Col::hex("#3a281c"), Col::hex("#5a3c26")));
  // A runner carpet leading round the corner, and a lit doorway far along.
  Path runner;
  runner.polygon({{x + w * 0.2, y + h}, {x + w * 0.75, y + h}, {x + w, y + h * 0.74}, {x + w * 0.55, y + h * 0.72}});
  p.fill(runner, Col::hex("#7a1f22"));
  p.fill(Path().rect(x + w * 0.58, y + h * 0.3, w * 0.22, h * 0.4),
         Paint::linear({0, y + h * 0.3}, {0, y + h * 0.7}, Col::hex("#d8a060"), Col::hex("#6a4020")));
  p.fill(Path().circle(x + w * 0.69, y + h * 0.4, 30),
         glow({x + w * 0.69, y + h * 0.4}, 30, Col(1, 0.85f, 0.5f, 0.4f)));
  // The arch of the opening.
  frameRect(p, x, y + 6, w, h - 6, 8, kOak.lighter(0.1));
}

// The head of the stairs down to the hall: a banister across the front.
void stairwell(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x + w * 0.2, y + 10, w * 0.6, h),
         Paint::linear({0, y}, {0, y + h}, Col::hex("#241810"), Col::hex("#0a0604")));
  for (int i = 0; i < 4; ++i) {
    double sy = y + 14 + i * 16;
    p.fill(Path().rect(x + w * 0.22 + i * 4, sy, w * 0.56 - i * 8, 6), kOak.darker(0.1 + i * 0.12));
  }
  Col rail = kOak.darker(0.1);
  for (double bx = x + 4; bx < x + w - 2; bx += 14) {
    if (bx > x + w * 0.2 && bx < x + w * 0.8) continue;  // the opening of the stairs
    p.fill(Path().roundRect(bx, y + 8, 6, h - 8, 2), rail);
  }
  p.fill(Path().roundRect(x, y, w * 0.21, 10, 3), rail.lighter(0.15));
  p.fill(Path().roundRect(x + w * 0.79, y, w * 0.21, 10, 3), rail.lighter(0.15));
  for (double px : {x + w * 0.2 - 6, x + w * 0.8 - 6})
    p.fill(Path().roundRect(px, y - 14, 12, h + 14, 3), rail.lighter(0.05));
}

// ---------------------------------------------------------------- the bedrooms

// The right-hand bedroom's wardrobe. Closed, a four-leafed clover is painted
// on its doors (the golden clover key opens it). Open, its left door stands
// swung out with the maid's note pinned inside it, and the shelf holds the
// place of the blue book. The open picture is drawn in the size the scene
// gives it; the note's and the shelf's places are fractions of it.
void wardrobe(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col wood = kOak.lighter(0.05);
  if (o.get("state") == "open") {
    double body = x + w * 0.58;  // the body's left edge; the swung door lies to its left
    double bottom = y + h * 0.55;
    // The cabinet's inside: back boards and two shelves.
    p.fill(Path().rect(body, y + 8, x + w - body, bottom - y - 8),
           Paint::linear({0, y}, {0, bottom}, Col::hex("#2a1a10"), Col::hex("#140c06")));
    for (double s : {0.3, 0.52}) p.fill(Path().rect(body, y + h * s, x + w - body, 4), wood.darker(0.2));
    p.fill(Path().rect(body, y, x + w - body, 8), wood.darker(0.1));
    frameRect(p, body, y, x + w - body, bottom - y, 4, wood.darker(0.15));
    // The door, swung out to the left, seen at an angle.
    Path leaf;
    leaf.polygon({{x + w * 0.06, y + 14}, {body, y + 2}, {body, bottom}, {x + w * 0.06, bottom - 12}});
    p.fill(leaf, woodPaint(x, body, wood.darker(0.12), 3));
    p.stroke(leaf, 1.5, wood.darker(0.6));
    // The hidden note pinned on its inner face.
    paperSlip(p, x + w * 0.22, y + h * 0.19, w * 0.31, h * 0.16, -3, Col::hex("#f2ead6"));
    p.fill(Path().circle(x + w * 0.375, y + h * 0.195, 2), Col::hex("#b02020"));
    return;
  }
  // One tall door on the left, a fixed post on the right, drawers below.
  double post = w * 0.2, doorW = w - post, doorH = h * 0.69;
  p.fill(Path().rect(x, y, w, h), woodPaint(x, x + w, wood, 11));
  p.stroke(Path().rect(x, y, w, h), 2, wood.darker(0.6));
  p.fill(Path().rect(x, y, w, 8), wood.lighter(0.12));
  p.fill(Path().rect(x + doorW, y + 8, post, h - 8), wood.darker(0.2));
  p.stroke(Path().rect(x + 3, y + 10, doorW - 5, doorH - 12), 1.5, wood.darker(0.6));
  p.stroke(Path().roundRect(x + 9, y + 20, doorW - 17, doorH * 0.36, 3), 1.2, wood.darker(0.5));
  p.stroke(Path().roundRect(x + 9, y + 26 + doorH * 0.38, doorW - 17, doorH * 0.5 - 40, 3), 1.2, wood.darker(0.5));
  p.fill(Path().roundRect(x + 6, y + doorH * 0.5, 5, 12, 2), kBrass);
  for (int i = 0; i < 2; ++i) {
    double dy = y + doorH + 6 + i * (h - doorH - 8) / 2;
    p.stroke(Path().rect(x + 4, dy, w - 8, (h - doorH - 8) / 2 - 4), 1.2, wood.darker(0.55));
    p.fill(Path().circle(x + w / 2, dy + (h - doorH - 8) / 4 - 2, 2.5), kBrass);
  }
  // The painted clover on the door.
  double cx = x + doorW / 2, cy = y + doorH * 0.24, r = doorW * 0.22;
  Col green = Col::hex("#3d8a3a");
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2 + kPi / 4;
    p.fill(Path().circle(cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, r * 0.62), green);
  }
  p.stroke(Path().moveTo(cx, cy).quadTo(cx + r * 0.5, cy + r * 1.6, cx + r * 0.2, cy + r * 2.1), 1.6,
           green.darker(0.3));
  p.fill(Path().circle(cx, cy, r * 0.25), Col::hex("#e0b440"));
}

// A bed seen from its foot: headboard, pillows, a quilt.
void bed(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col quilt = o.col("colour", Col::hex("#7a3a4a"));
  p.fill(Path().roundRect(x + w * 0.04, y, w * 0.92, h * 0.45, 6), woodPaint(x, x + w, kOak.darker(0.1), 13));
  p.stroke(Path().roundRect(x + w * 0.04, y, w * 0.92, h * 0.45, 6), 1.5, kOak.darker(0.6));
  for (double px : {0.14, 0.52})
    p.fill(Path().roundRect(x + w * px, y + h * 0.22, w * 0.34, h * 0.18, 6), Col::hex("#efe8dc"));
  Path cover;
  cover.roundRect(x, y + h * 0.36, w, h * 0.5, 5);
  p.fill(cover, Paint::linear({0, y + h * 0.36}, {0, y + h * 0.86}, quilt.lighter(0.1), quilt.darker(0.3)));
  for (int i = 1; i < 4; ++i)
    p.stroke(Path().moveTo(x + w * i / 4.0, y + h * 0.38).lineTo(x + w * i / 4.0, y + h * 0.85), 1, quilt.darker(0.35));
  p.fill(Path().rect(x + 2, y + h * 0.86, w - 4, h * 0.14), kOak.darker(0.3));
}

// One cheerleader with her number on her shirt. Arms and legs are "up" or
// "down" as the picture shows them: `left` is the limb on the viewer's left.
using Pose = CheerPose;

void cheerleader(Painter& p, double cx, double top, double hgt, int number, const Pose& pose, Col shirt) {
  double u = hgt / 100;  // the figure is drawn on a 100-high grid
  Col skin = Col::hex("#e8c0a0"), line = Col(0.15f, 0.1f, 0.08f, 1);
  double shoulderY = top + 30 * u, hipY = top + 60 * u;
  auto limb = [&](double x0, double y0, double x1, double y1, double x2, double y2, Col c, double width) {
    p.stroke(Path().moveTo(x0, y0).lineTo(x1, y1).lineTo(x2, y2), width * u, c, 1, Cap::Round);
  };
  // Legs: down, straight to the floor; up, the knee raised to hip height.
  for (int side = -1; side <= 1; side += 2) {
    bool up = side < 0 ? pose.leftLegUp : pose.rightLegUp;
    double hx = cx + side * 5 * u;
    if (up) limb(hx, hipY, hx + side * 14 * u, hipY + 6 * u, hx + side * 14 * u, hipY + 26 * u, skin, 6);
    else limb(hx, hipY, hx + side * 3 * u, hipY + 20 * u, hx + side * 4 * u, top + 98 * u, skin, 6);
    double fx = up ? hx + side * 14 * u : hx + side * 4 * u, fy = up ? hipY + 26 * u : top + 98 * u;
    p.fill(Path().ellipse(fx + side * 2 * u, fy, 4 * u, 2.2 * u), Col::hex("#f4f4f4"));
  }
  // The skirt.
  p.fill(Path().polygon({{cx - 9 * u, hipY - 6 * u},
                         {cx + 9 * u, hipY - 6 * u},
                         {cx + 14 * u, hipY + 8 * u},
                         {cx - 14 * u, hipY + 8 * u}}),
         shirt.darker(0.2));
  // Arms: up, raised over the head with a pompom; down, along the side.
  for (int side = -1; side <= 1; side += 2) {
    bool up = side < 0 ? pose.leftArmUp : pose.rightArmUp;
    double sx = cx + side * 9 * u;
    double ex = up ? sx + side * 8 * u : sx + side * 5 * u, ey = up ? shoulderY - 14 * u : shoulderY + 14 * u;
    double hx = up ? sx + side * 12 * u : sx + side * 7 * u, hy = up ? shoulderY - 28 * u : shoulderY + 28 * u;
    limb(sx, shoulderY, ex, ey, hx, hy, skin, 4.5);
    p.fill(Path().star(hx, hy, 6 * u, 3.5 * u, 9, 0), Col::hex("#f2c200"));
  }
  // The shirt with the number, the head and the ponytail.
  Path body;
  body.roundRect(cx - 9 * u, shoulderY - 2 * u, 18 * u, 28 * u, 3 * u);
  p.fill(body, shirt);
  p.stroke(body, 0.8 * u, shirt.darker(0.4));
  TextStyle num{Face::SansBold, 15 * u, Col(1, 1, 1, 1), Align::Center, 1};
  drawTextCentred(p, num, cx, shoulderY + 12 * u, std::to_string(number));
  p.fill(Path().circle(cx, top + 18 * u, 8 * u), skin);
  p.fill(Path().ellipse(cx, top + 12 * u, 8.5 * u, 5 * u), Col::hex("#6a3a1a"));
  p.fill(Path().ellipse(cx + 9 * u, top + 16 * u, 3 * u, 7 * u), Col::hex("#6a3a1a"));
  p.fill(Path().circle(cx - 3 * u, top + 19 * u, 0.9 * u), line);
  p.fill(Path().circle(cx + 3 * u, top + 19 * u, 0.9 * u), line);
  p.stroke(Path().arcTo(cx, top + 21 * u, 3 * u, 2 * u, 20, 160), 0.8 * u, line);
}

// The framed team photo: three captains, numbered 1 to 3 from the left,
// each holding one pose of the attic painting's lock. Small (`small`) it is
// the photo on the bedroom wall.
void cheerleaders(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  double t = std::max(2.0, std::min(w, h) * 0.05);
  frameRect(p, x, y, w, h, t, Col::hex("#8a6a2a"));
  double ix = x + t, iy = y + t, iw = w - 2 * t, ih = h - 2 * t;
  p.fill(Path().rect(ix, iy, iw, ih), Paint::linear({0, iy}, {0, iy + ih}, Col::hex("#9ab8d0"), Col::hex("#d8d0b8")));
  p.fill(Path().rect(ix, iy + ih * 0.78, iw, ih * 0.22), Col::hex("#5a8a4a"));  // the field
  const auto& poses = kCheerPoses;
  const Col shirts[3] = {Col::hex("#b82a3a"), Col::hex("#2a4ab8"), Col::hex("#2a8a4a")};
  double fh = ih * 0.86;
  for (int i = 0; i < 3; ++i) {
    double cx = ix + iw * (0.2 + 0.3 * i);
    double lift = poses[i].leftLegUp && poses[i].rightLegUp ? fh * 0.1 : 0;
    cheerleader(p, cx, iy + ih * 0.08 - lift, fh, i + 1, poses[i], shirts[i]);
  }
  if (!o.flag("small")) {
    p.fill(Path().rect(ix, iy, iw, ih),
           Paint::linear({ix, iy}, {ix + iw, iy + ih},
                         {{0, Col(1, 1, 1, 0.12f)}, {0.4f, Col(1, 1, 1, 0)}, {1, Col(0, 0, 0, 0.1f)}}));
  }
}

// A letter lying on a small table.
void letterOnTable(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path top;
  top.polygon({{x + 4, y + h * 0.35}, {x + w - 4, y + h * 0.35}, {x + w, y + h * 0.62}, {x, y + h * 0.62}});
  p.fill(top, woodPaint(x, x + w, kOak.lighter(0.1), 19));
  p.fill(Path().rect(x, y + h * 0.62, w, h * 0.14), kOak.darker(0.3));
  p.fill(Path().rect(x + 6, y + h * 0.76, 6, h * 0.24), kOak.darker(0.4));
  p.fill(Path().rect(x + w - 12, y + h * 0.76, 6, h * 0.24), kOak.darker(0.4));
  paperSlip(p, x + w * 0.28, y + h * 0.02, w * 0.4, h * 0.5, 8, Col::hex("#f4ecd8"));
  p.fill(Path().rect(x + w * 0.62, y + h * 0.3, w * 0.16, h * 0.14), Col::hex("#e8dcc0"));  // its envelope
}

// A shelf on the wall, with room on it for a small statue.
void wallShelf(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h * 0.35), kOak.lighter(0.1));
  p.fill(Path().rect(x, y + h * 0.35, w, h * 0.65), kOak.darker(0.35));
  p.fill(Path().polygon({{x + 8, y + h}, {x + 18, y + h}, {x + 18, y + h + 16}}), kOak.darker(0.3));
  p.fill(Path().polygon({{x + w - 8, y + h}, {x + w - 18, y + h}, {x + w - 18, y + h + 16}}), kOak.darker(0.3));
}

// The bathroom door of the main bedroom, standing ajar on white tiles.
void bathroomDoor(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double dx = x + w * 0.12, dw = w * 0.76;
  p.fill(Path().rect(dx, y, dw, h), Col::hex("#d8dde0"));
  for (double ty = y; ty < y + h; ty += 12)
    p.stroke(Path().moveTo(dx, ty).lineTo(dx + dw, ty), 0.6, Col(0.55f, 0.6f, 0.65f, 0.6f));
  for (double tx = dx; tx < dx + dw; tx += 12)
    p.stroke(Path().moveTo(tx, y).lineTo(tx, y + h), 0.6, Col(0.55f, 0.6f, 0.65f, 0.6f));
  Path leaf;
  leaf.polygon({{dx, y}, {dx + dw * 0.38, y + h * 0.06}, {dx + dw * 0.38, y + h * 0.95}, {dx, y + h}});
  p.fill(leaf, woodPaint(dx, dx + dw * 0.4, Col::hex("#e8e0d0"), 23));
  p.stroke(leaf, 1.2, Col::hex("#8a8070"));
  p.fill(Path().circle(dx + dw * 0.33, y + h * 0.52, 3), kBrass);
  frameRect(p, x, y, w, h, w * 0.12, Col::hex("#efe8dc"));
}

// The bathroom's washbasin on its stand, with a mirror above.
void washbasin(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col porcelain = Col::hex("#f2f4f6");
  p.fill(Path().roundRect(x + w * 0.2, y, w * 0.6, h * 0.32, 6),
         Paint::linear({0, y}, {0, y + h * 0.32}, Col::hex("#c8d8e0"), Col::hex("#8aa0b0")));
  p.stroke(Path().roundRect(x + w * 0.2, y, w * 0.6, h * 0.32, 6), 4, Col::hex("#c8a860"));
  p.fill(Path().rect(x, y + h * 0.42, w, h * 0.08), porcelain);  // the counter
  p.fill(Path().ellipse(x + w * 0.5, y + h * 0.46, w * 0.22, h * 0.03), Col::hex("#c0c8d0"));
  p.fill(Path().rect(x + w * 0.47, y + h * 0.37, w * 0.06, h * 0.06), Col::hex("#b0b4b8"));
  p.fill(Path().polygon(
             {{x + w * 0.3, y + h * 0.5}, {x + w * 0.7, y + h * 0.5}, {x + w * 0.6, y + h}, {x + w * 0.4, y + h}}),
         porcelain.darker(0.08));
}

// The spare bulb lying on its side.
void bulbOnSide(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.save();
  p.rotate(-90, x + w / 2, y + h / 2);
  // Turned, the box's width and height change places.
  drawThing(p, "bulb", x + w / 2 - h / 2, y + h / 2 - w / 2, h, w, ThingOptions());
  p.restore();
}

// White tiles over a bathroom's wall, and a bathtub.
void tileWall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, Col::hex("#dfe6ea"), Col::hex("#b8c4cc")));
  for (double ty = y; ty < y + h; ty += 20)
    p.stroke(Path().moveTo(x, ty).lineTo(x + w, ty), 0.8, Col(0.5f, 0.56f, 0.62f, 0.6f));
  for (double tx = x; tx < x + w; tx += 20)
    p.stroke(Path().moveTo(tx, y).lineTo(tx, y + h), 0.8, Col(0.5f, 0.56f, 0.62f, 0.6f));
  p.fill(Path().rect(x, y + h - 6, w, 6), Col::hex("#7a8a96"));
}

void bathtub(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col porcelain = Col::hex("#f4f6f8");
  Path tub;
  tub.moveTo(x, y)
      .lineTo(x + w, y)
      .cubicTo(x + w, y + h * 0.8, x + w * 0.85, y + h * 0.85, x + w * 0.75, y + h * 0.85)
      .lineTo(x + w * 0.25, y + h * 0.85)
      .cubicTo(x + w * 0.15, y + h * 0.85, x, y + h * 0.8, x, y)
      .close();
  p.shadow(tub, Col(0, 0, 0, 0.35f), 4, 2, 3);
  p.fill(tub, Paint::linear({0, y}, {0, y + h}, porcelain, porcelain.darker(0.18)));
  p.fill(Path().roundRect(x - 4, y - 5, w + 8, 9, 4), porcelain.lighter(0.3));
  for (double fx : {x + w * 0.2, x + w * 0.8}) p.fill(Path().roundRect(fx - 5, y + h * 0.82, 10, h * 0.18, 3), kBrass);
  p.stroke(Path().moveTo(x + w - 16, y - 5).lineTo(x + w - 16, y - 24).lineTo(x + w - 30, y - 24), 3,
           Col::hex("#b0b4b8"));
}

// A pile of old books on the floor.
void bookPile(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Rng rng(static_cast<std::uint64_t>(o.num("seed", 3)));
  int n = std::max(3, static_cast<int>(h / 9));
  double bh = h / n;
  for (int i = 0; i < n; ++i) {
    double inset = rng.range(0, w * 0.15), by = y + h - (i + 1) * bh;
    Col c(static_cast<float>(rng.range(0.3, 0.6)), static_cast<float>(rng.range(0.15, 0.3)),
          static_cast<float>(rng.range(0.1, 0.25)), 1);
    p.fill(Path().roundRect(x + inset, by, w - 2 * inset - rng.range(0, w * 0.1), bh - 1, 1.5), c);
    p.fill(Path().rect(x + inset + 3, by + bh * 0.35, w * 0.5, 1.2), Col::hex("#efe6cf").withAlpha(0.8f));
  }
}

// ---------------------------------------------------------------- the disc mechanism

// The three wooden discs. Each carries a carved groove that lines up with
// the others when the mechanism is set: the outer ring's notch at the top,
// the middle ring's groove at its top only, the inner disc's groove right
// through its centre (so it lines up upright or upside down). Each also
// bears a painted arrow, which the locked mechanism shows together: the
// inner disc's to the right, the middle ring's to the left, the outer
// ring's up and to the left. The rings are open in the middle.
// The discs' own sizes: each ring's hole is the next disc's radius.
double discSize(const std::string& part) { return part == "inner" ? 121 : part == "middle" ? 190 : 246; }

void disc(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  std::string part = o.get("part", "inner");
  double n = discSize(part);
  Fit fit(p, x, y, w, h, n, n);
  double cx = n / 2, cy = n / 2, r = n / 2 - 1;
  Col wood = part == "inner" ? Col::hex("#c08a4a") : part == "middle" ? Col::hex("#9a6232") : Col::hex("#7a4a24");
  double hole = part == "inner" ? 0 : part == "middle" ? 60.5 : 95;  // the next disc's radius
  auto tex = woodTexture(part == "inner" ? 31 : part == "middle" ? 32 : 33, 0.04);
  Path ring;
  ring.circle(cx, cy, r);
  if (hole > 0) ring.append(Path().ellipse(cx, cy, hole, hole).transformed(Affine2{1, 0, 0, -1, 0, 2 * cy}));
  p.shadow(ring, Col(0, 0, 0, 0.55f), 3, 1, 2);
  p.fill(ring,
         Paint::radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3, r * 1.3, {{0, wood.lighter(0.2)}, {1, wood.darker(0.3)}})
             .withGrain(0.1f, tex));
  p.stroke(Path().circle(cx, cy, r), 2, wood.darker(0.6));
  if (hole > 0) p.stroke(Path().circle(cx, cy, hole), 1.5, wood.darker(0.6));
  double band = r - hole;
  Col groove = Col::hex("#1c1008");
  // The groove, pointing up.
  if (part == "inner") {
    p.fill(Path().rect(cx - 5, cy - r + 3, 10, 2 * r - 6), groove);
    p.fill(Path().circle(cx, cy, 9), Col::hex("#c8a040"));
  } else {
    p.fill(Path().rect(cx - 5, cy - r - 1, 10, band + 2), groove);
  }
  // Tick marks every 45 degrees.
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 - kPi / 2;
    double r0 = part == "inner" ? r - 8 : hole + 3, r1 = part == "inner" ? r - 2 : hole + 9;
    if (i == 0 || (part == "inner" && i == 4)) continue;
    p.stroke(Path()
                 .moveTo(cx + std::cos(a) * r0, cy + std::sin(a) * r0)
                 .lineTo(cx + std::cos(a) * r1, cy + std::sin(a) * r1),
             1.5, wood.darker(0.5));
  }
  // The painted arrow, pointing out along the disc's radius in its own
  // direction (degrees clockwise from up): drawn pointing up, then turned.
  double dir = kDialArrows[part == "inner" ? 0 : part == "middle" ? 1 : 2];
  double from = part == "inner" ? 14 : hole + band * 0.15, to = part == "inner" ? r - 10 : r - band * 0.15;
  Col paint = part == "inner" ? Col::hex("#f0e0b0") : part == "middle" ? Col::hex("#e8d070") : Col::hex("#d88a50");
  p.save();
  p.rotate(dir, cx, cy);
  p.stroke(Path().moveTo(cx, cy - from).lineTo(cx, cy - to + 12), 7, paint, 1, Cap::Butt);
  p.fill(Path().polygon({{cx, cy - to}, {cx - 11, cy - to + 14}, {cx + 11, cy - to + 14}}), paint);
  p.stroke(Path().polygon({{cx, cy - to}, {cx - 11, cy - to + 14}, {cx + 11, cy - to + 14}}), 1, kInk.withAlpha(0.6f));
  p.restore();
}

// The mechanism on the bedroom wall, small: three discs in their start
// positions, on a wooden plate.
void discMechanism(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().roundRect(x, y, w, h, 4), woodPaint(x, x + w, kOak.darker(0.2), 37));
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 3;
  // Drawn bottom to top as the close-up stacks them, each at its start angle.
  const struct {
    const char* part;
    double angle;
  } parts[] = {{"inner", 225}, {"middle", 270}, {"outer", 0}};
  for (const auto& d : parts) {
    double dr = r * discSize(d.part) / discSize("outer");
    p.save();
    p.rotate(d.angle, cx, cy);
    disc(p, cx - dr, cy - dr, 2 * dr, 2 * dr, ThingOptions::parse(std::string("part=") + d.part));
    p.restore();
  }
}

// The dark plate behind the discs in the close-up.
void discPlate(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  p.fill(Path().circle(cx, cy, r + 14),
         Paint::radial({cx, cy}, r + 14, r + 14, {{0.8f, Col(0, 0, 0, 0.6f)}, {1, Col(0, 0, 0, 0)}}));
  p.fill(Path().circle(cx, cy, r), Col::hex("#1a0f08"));
}

// ---------------------------------------------------------------- the study

void bookshelf(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), kOak.darker(0.45));
  frameRect(p, x, y, w, h, 5, kOak);
  Rng rng(53);
  int shelves = 3;
  for (int s = 0; s < shelves; ++s) {
    double sy = y + 5 + s * (h - 10) / shelves, sh = (h - 10) / shelves;
    for (double bx = x + 7; bx < x + w - 10;) {
      double bw = rng.range(5, 10), bh = sh * rng.range(0.65, 0.92);
      Col c(static_cast<float>(rng.range(0.25, 0.65)), static_cast<float>(rng.range(0.12, 0.35)),
            static_cast<float>(rng.range(0.1, 0.3)), 1);
      p.fill(Path().rect(bx, sy + sh - bh - 3, bw, bh), c);
      p.fill(Path().rect(bx, sy + sh - bh + 3, bw, 1.5), Col::hex("#d9b04a").withAlpha(0.6f));
      bx += bw + 1;
    }
    p.fill(Path().rect(x + 5, sy + sh - 3, w - 10, 3), kOak.lighter(0.1));
  }
}

// The owner's notes, pinned to the wall.
void pinnedNote(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  paperSlip(p, x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.8, -4, Col::hex("#f0e6cc"));
  p.fill(Path().circle(x + w * 0.5, y + h * 0.14, 2.5), Col::hex("#b02020"));
}

// The wall map as the study shows it, framed, small.
void studyMap(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  frameRect(p, x, y, w, h, 5, kOak);
  double ix = x + 5, iy = y + 5, iw = w - 10, ih = h - 10;
  p.fill(Path().rect(ix, iy, iw, ih), Col::hex("#8fb0b8"));
  Col land = Col::hex("#c8b07a");
  p.fill(Path().ellipse(ix + iw * 0.28, iy + ih * 0.45, iw * 0.16, ih * 0.3), land);
  p.fill(Path().ellipse(ix + iw * 0.7, iy + ih * 0.38, iw * 0.22, ih * 0.24), land);
  p.fill(Path().ellipse(ix + iw * 0.62, iy + ih * 0.75, iw * 0.12, ih * 0.14), land);
  for (int i = 1; i < 8; ++i)
    p.stroke(Path().moveTo(ix + iw * i / 8, iy).lineTo(ix + iw * i / 8, iy + ih), 0.5, kInk.withAlpha(0.35f));
  for (int i = 1; i < 5; ++i)
    p.stroke(Path().moveTo(ix, iy + ih * i / 5).lineTo(ix + iw, iy + ih * i / 5), 0.5, kInk.withAlpha(0.35f));
  // The seam of the two middle panels.
  p.stroke(Path().moveTo(ix + iw / 2, iy + ih * 0.15).lineTo(ix + iw / 2, iy + ih * 0.85), 1, kInk.withAlpha(0.6f));
}

// The desk with the list of destinations and an inkstand on it.
void studyDesk(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  drawThing(p, "desk", x, y, w, h, ThingOptions::parse("colour=#5d3a20"));
  paperSlip(p, x + w * 0.55, y + h * 0.08, w * 0.22, h * 0.3, 6, Col::hex("#f2e8d0"));
  p.fill(Path().roundRect(x + w * 0.2, y + h * 0.12, w * 0.1, h * 0.18, 2), Col::hex("#1a1a2a"));
  p.stroke(Path().moveTo(x + w * 0.27, y + h * 0.14).lineTo(x + w * 0.33, y - h * 0.05), 1.2, Col::hex("#f0f0e0"));
}

// The trapdoor in the ceiling that the ladder comes down from.
void hatch(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Col::hex("#120a06"));
  frameRect(p, x, y, w, h, 3, kOak.darker(0.2));
}

// The attic ladder: two rails and rungs.
void ladder(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col wood = Col::hex("#8a6038");
  for (double rx : {x + w * 0.12, x + w * 0.78}) {
    p.fill(Path().rect(rx, y, w * 0.1, h), woodPaint(rx, rx + w * 0.1, wood, 61));
    p.stroke(Path().rect(rx, y, w * 0.1, h), 1, wood.darker(0.6));
  }
  for (double ry = y + 14; ry < y + h - 6; ry += 22) {
    p.fill(Path().rect(x + w * 0.2, ry, w * 0.6, 6), wood.darker(0.05));
    p.fill(Path().rect(x + w * 0.2, ry + 5, w * 0.6, 2), wood.darker(0.5));
  }
}

// A lever in its niche behind the map's panels: "up" (raised, waiting) or
// "down" (pulled). `bare` draws the lever alone, `empty` the niche alone.
void lever(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool down = o.get("state") == "down";
  if (!o.flag("bare")) {
    p.fill(Path().rect(x, y, w, h), Col::hex("#140c08"));
    frameRect(p, x, y, w, h, std::max(1.5, w * 0.06), Col::hex("#3a2a1c"));
  }
  if (o.flag("empty")) return;
  double cx = x + w / 2, base = y + h * 0.5;
  p.fill(Path().roundRect(cx - w * 0.3, base - h * 0.06, w * 0.6, h * 0.12, 2),
         metalPaint(x, base, x + w, base, kSteel));
  double tipY = down ? y + h * 0.88 : y + h * 0.12;
  p.stroke(Path().moveTo(cx, base).lineTo(cx, tipY), std::max(2.5, w * 0.14), kSteel.lighter(0.2), 1, Cap::Round);
  p.fill(Path().circle(cx, tipY, std::max(3.0, w * 0.2)),
         Paint::radial({cx - 2, tipY - 2}, w * 0.25, w * 0.25, {{0, Col::hex("#e05040")}, {1, Col::hex("#7a1a10")}}));
}

// The pieces of the wall map: its sea and continents (scenery), one
// numbered grid cell (a region, with the landmark of one destination, and
// the column letter or row number at the map's edges), and the two middle
// panels that slide apart.
const Col kSea = Col::hex("#9fbcc0");
const Col kLand = Col::hex("#d2ba84");

void worldMap(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x - 16, y - 26, w + 32, h + 40), Paint(kParchment).withGrain(0.06f, grainTexture(71, 0.05)));
  p.fill(Path().rect(x, y, w, h), Paint(kSea).withGrain(0.05f, grainTexture(72, 0.06)));
  auto blob = [&](std::vector<Pt> pts) {
    Path b;
    b.moveTo(x + pts[0].x * w, y + pts[0].y * h);
    for (size_t i = 1; i < pts.size(); ++i) {
      Pt a = pts[i - 1], c = pts[i];
      b.quadTo(x + a.x * w, y + a.y * h, x + (a.x + c.x) / 2 * w, y + (a.y + c.y) / 2 * h);
    }
    b.close();
    p.fill(b, Paint(kLand).withGrain(0.08f, grainTexture(73, 0.1)));
    p.stroke(b, 1, kInk.withAlpha(0.55f));
  };
  // The old world, loosely: a western land from the top down the left, and
  // a great eastern land with its southern peninsulas.
  blob({{0.14, 0.05},
        {0.36, 0.02},
        {0.42, 0.22},
        {0.38, 0.42},
        {0.42, 0.62},
        {0.4, 0.84},
        {0.3, 0.92},
        {0.22, 0.8},
        {0.2, 0.58},
        {0.12, 0.38},
        {0.14, 0.05}});
  blob({{0.56, 0.06},
        {0.9, 0.04},
        {0.98, 0.22},
        {0.9, 0.44},
        {0.86, 0.62},
        {0.92, 0.82},
        {0.78, 0.86},
        {0.7, 0.66},
        {0.6, 0.46},
        {0.56, 0.06}});
  blob({{0.04, 0.12}, {0.1, 0.1}, {0.1, 0.22}, {0.04, 0.22}, {0.04, 0.12}});
  // A sea monster and a ship, as old maps have.
  p.stroke(Path()
               .moveTo(x + w * 0.48, y + h * 0.9)
               .quadTo(x + w * 0.5, y + h * 0.84, x + w * 0.52, y + h * 0.9)
               .quadTo(x + w * 0.54, y + h * 0.96, x + w * 0.56, y + h * 0.9),
           2, kInk.withAlpha(0.5f));
  p.stroke(Path().rect(x, y, w, h), 2, kInk);
}

void landmark(Painter& p, double cx, double by, double s, const std::string& kind) {
  Col stone = Col::hex("#8a7a5a"), dark = kInk;
  if (kind == "pyramid") {
    p.fill(Path().polygon({{cx - s, by}, {cx, by - s * 1.1}, {cx + s, by}}), stone.lighter(0.2));
    p.fill(Path().polygon({{cx, by - s * 1.1}, {cx + s, by}, {cx + s * 0.2, by}}), stone.darker(0.2));
    p.stroke(Path().polygon({{cx - s, by}, {cx, by - s * 1.1}, {cx + s, by}}), 1.2, dark);
  } else if (kind == "stones") {
    for (int i = 0; i < 3; ++i) {
      double sx = cx - s * 0.8 + i * s * 0.8;
      p.fill(Path().rect(sx - s * 0.18, by - s * 0.9, s * 0.36, s * 0.9), stone);
      p.stroke(Path().rect(sx - s * 0.18, by - s * 0.9, s * 0.36, s * 0.9), 1, dark);
    }
    p.fill(Path().rect(cx - s * 1.0, by - s * 1.1, s * 1.2, s * 0.22), stone.darker(0.1));
    p.stroke(Path().rect(cx - s * 1.0, by - s * 1.1, s * 1.2, s * 0.22), 1, dark);
  } else if (kind == "mountain") {
    p.fill(Path().polygon({{cx - s * 1.1, by},
                           {cx - s * 0.3, by - s * 1.1},
                           {cx + s * 0.1, by - s * 0.6},
                           {cx + s * 0.5, by - s * 1.0},
                           {cx + s * 1.1, by}}),
           stone.darker(0.1));
    p.fill(Path().polygon({{cx - s * 0.45, by - s * 0.9}, {cx - s * 0.3, by - s * 1.1}, {cx - s * 0.15, by - s * 0.9}}),
           Col(1, 1, 1, 1));
    p.fill(Path().rect(cx - s * 0.35, by - s * 0.45, s * 0.7, s * 0.45),
           Col::hex("#c84a3a"));  // a monastery on its flank
    p.stroke(Path().rect(cx - s * 0.35, by - s * 0.45, s * 0.7, s * 0.45), 1, dark);
  } else {  // temple: towers in a row
    for (int i = -1; i <= 1; ++i) {
      double tx = cx + i * s * 0.6, th = i == 0 ? s * 1.1 : s * 0.75;
      p.fill(Path().polygon({{tx - s * 0.25, by},
                             {tx - s * 0.15, by - th},
                             {tx, by - th - s * 0.2},
                             {tx + s * 0.15, by - th},
                             {tx + s * 0.25, by}}),
             stone.lighter(0.1));
      p.stroke(Path().polygon({{tx - s * 0.25, by},
                               {tx - s * 0.15, by - th},
                               {tx, by - th - s * 0.2},
                               {tx + s * 0.15, by - th},
                               {tx + s * 0.25, by}}),
               1, dark);
    }
    p.fill(Path().rect(cx - s, by - s * 0.15, s * 2, s * 0.15), stone.darker(0.2));
  }
}

void mapCell(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  // A faint square of ink wash: each cell is a place to touch.
  p.fill(Path().rect(x, y, w, h), kInk.withAlpha(0.18f));
  p.stroke(Path().rect(x, y, w, h), 0.8, kInk.withAlpha(0.5f));
  TextStyle label{Face::SerifBold, 13, kInk, Align::Center, 1};
  if (o.kv.count("top")) drawTextCentred(p, label, x + w / 2, y - 13, o.get("top"));
  if (o.kv.count("left")) drawTextCentred(p, label, x - 12, y + h / 2, o.get("left"));
  if (o.kv.count("landmark")) {
    landmark(p, x + w / 2, y + h * 0.82, w * 0.3, o.get("landmark"));
    p.stroke(Path().circle(x + w / 2, y + h / 2, w * 0.46), 1.6, Col::hex("#9a2f2a").withAlpha(0.8f));
  }
}

// One of the two middle panels: a piece of the map on a wooden board.
void mapPanel(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool left = o.get("side") == "left";
  p.fill(Path().rect(x, y, w, h), Paint(kSea).withGrain(0.05f, grainTexture(left ? 74 : 75, 0.06)));
  Path land;
  if (left)
    land.moveTo(x, y + h * 0.1)
        .quadTo(x + w * 0.6, y + h * 0.3, x + w * 0.3, y + h * 0.6)
        .quadTo(x + w * 0.1, y + h * 0.8, x, y + h * 0.85)
        .close();
  else
    land.moveTo(x + w, y + h * 0.05)
        .quadTo(x + w * 0.2, y + h * 0.25, x + w * 0.5, y + h * 0.55)
        .quadTo(x + w * 0.8, y + h * 0.75, x + w, y + h * 0.7)
        .close();
  p.fill(land, kLand);
  p.stroke(land, 1, kInk.withAlpha(0.55f));
  p.stroke(Path().rect(x + 0.5, y + 0.5, w - 1, h - 1), 1.2, kInk.withAlpha(0.7f));
  p.fill(Path().circle(left ? x + w - 6 : x + 6, y + h / 2, 2.5), kBrass);
}

// The lens laid on the list: a big magnifying glass whose glass shows the
// list's small coordinates enlarged, one destination a line in order. The
// names are the same in every language, so one picture serves both. The
// glass sits over the list at the right of the picture.
void lensView(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double cx = x + w * 0.63, cy = y + h * 0.41, r = std::min(w * 0.33, h * 0.325);
  // The handle, down toward the lower left.
  Path handle;
  handle.moveTo(cx - r * 0.72, cy + r * 0.72).lineTo(x + w * 0.08, y + h * 0.96);
  p.stroke(handle, 24, Col::hex("#3a2416"), 1, Cap::Round);
  p.stroke(handle, 16, Paint::linear({cx - r, cy + r}, {x, y + h}, Col::hex("#8a5a32"), Col::hex("#4a2c18")), 1,
           Cap::Round);
  Path glass;
  glass.circle(cx, cy, r);
  p.shadow(glass, Col(0, 0, 0, 0.5f), 6, 3, 4);
  p.fill(glass, Paint(Col::hex("#f6eed8")).withGrain(0.04f, grainTexture(81, 0.08)));
  TextStyle order{Face::SerifBold, 15, Col::hex("#7a1f1f"), Align::Left, 1};
  TextStyle name{Face::SerifItalic, 17, kInk, Align::Left, 1};
  TextStyle cell{Face::MonoBold, 24, Col::hex("#1f2a5a"), Align::Center, 1};
  for (int i = 0; i < 4; ++i) {
    double ly = cy - r * 0.62 + i * r * 0.42;
    drawTextCentred(p, order, cx - r * 0.7, ly, std::to_string(i + 1) + ".");
    drawTextCentred(p, name, cx - r * 0.52, ly - 8, kDestinations[i].name);
    drawTextCentred(p, cell, cx + r * 0.12, ly + 12, kDestinations[i].cell);
  }
  p.fill(glass, Paint::radial({cx - r * 0.35, cy - r * 0.4}, r * 1.2, r * 1.2,
                              {{0, Col(1, 1, 1, 0.28f)},
                               {0.5f, Col(0.8f, 0.9f, 1, 0.06f)},
                               {1, Col(0.4f, 0.55f, 0.7f, 0.2f)}}));
  p.stroke(glass, 12, metalPaint(cx - r, cy - r, cx + r, cy + r, Col::hex("#c9a24a")));
  p.stroke(Path().arcTo(cx, cy, r * 0.82, r * 0.82, 200, 250), 4, Col(1, 1, 1, 0.55f), 1, Cap::Round);
}

// The destinations list on the desk, as the study's close-up shows it: the
// title and the note in the player's language, the four names, and under
// each its coordinates, far too small to read without the lens.
void destinations(DrawContext& c) {
  Painter& p = c.p;
  woodSurface(p, 0, 0, c.w, c.h, kOak.darker(0.1), c.seed);
  // An inkwell and a pen on the desk, left of the list.
  p.fill(Path().roundRect(120, 60, 40, 46, 6), Col::hex("#1a1a2a"));
  p.stroke(Path().moveTo(140, 64).lineTo(176, 10), 2.5, Col::hex("#f0f0e0"));
  // The sheet lies where the screen's list is touched.
  const Region* list = nullptr;
  for (const auto& r : c.regions)
    if (r.name == "list") list = &r;
  if (!list) {
    vignette(p, c.w, c.h, 0.4f);
    return;
  }
  double lx = list->x, ly = list->y, lw = list->w, lh = list->h;
  Path sheet;
  sheet.rect(lx + 6, ly + 6, lw - 12, lh - 10);
  p.shadow(sheet, Col(0, 0, 0, 0.5f), 5, 2, 3);
  p.fill(sheet, Paint(Col::hex("#f2e8cc")).withGrain(0.05f, grainTexture(c.seed + 1, 0.2)));
  TextStyle title{Face::SerifBoldItalic, 18, Col::hex("#5a2010"), Align::Center, 1};
  drawText(p, title, lx + lw / 2, ly + 16, c.say("head"));
  TextStyle name{Face::SerifItalic, 16, kInk, Align::Left, 1};
  TextStyle tiny{Face::Mono, 2.6, Col(0.3f, 0.3f, 0.4f, 0.7f), Align::Left, 1};
  for (int i = 0; i < 4; ++i) {
    double ey = ly + 52 + i * 50;
    drawText(p, name, lx + 22, ey, std::to_string(i + 1) + ". " + kDestinations[i].name);
    drawText(p, tiny, lx + 40, ey + 22, kDestinations[i].cell);
  }
  TextStyle note{Face::SerifItalic, 13, Col::hex("#7a1f1f"), Align::Center, 1};
  auto lines = c.lines();
  if (!lines.empty()) drawText(p, note, lx + lw / 2, ly + lh - 46, lines[0]);
  vignette(p, c.w, c.h, 0.4f);
}

}  // namespace

void addUpperFloorThings(std::map<std::string, ThingDrawer>& m) {
  m["steeldoor"] = steelDoor;
  m["steeldoorway"] = steelDoorway;
  m["doorlamp"] = doorLamp;
  m["roomdoor"] = roomDoor;
  m["doorframe"] = doorFrame;
  m["staircaseup"] = staircaseUp;
  m["corridor"] = corridor;
  m["stairwell"] = stairwell;
  m["wardrobe"] = wardrobe;
  m["bed"] = bed;
  m["cheerleaders"] = cheerleaders;
  m["letter"] = letterOnTable;
  m["wallshelf"] = wallShelf;
  m["bathroomdoor"] = bathroomDoor;
  m["washbasin"] = washbasin;
  m["bulbonside"] = bulbOnSide;
  m["tilewall"] = tileWall;
  m["bathtub"] = bathtub;
  m["bookpile"] = bookPile;
  m["disc"] = disc;
  m["discmechanism"] = discMechanism;
  m["discplate"] = discPlate;
  m["bookshelf"] = bookshelf;
  m["pinnednote"] = pinnedNote;
  m["studymap"] = studyMap;
  m["studydesk"] = studyDesk;
  m["hatch"] = hatch;
  m["ladder"] = ladder;
  m["lever"] = lever;
  m["worldmap"] = worldMap;
  m["mapcell"] = mapCell;
  m["mappanel"] = mapPanel;
  m["lensview"] = lensView;
}

void addUpperFloorDrawers(DrawerMap& m) { m["destinations"] = destinations; }

}  // namespace assetgen

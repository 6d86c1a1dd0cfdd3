// The things of the manor's ground floor from the fireplace to the dining
// room: the fireplace and its bookshelf, the five portraits' plate and wall,
// the secret passage with its sliding panels and the old computer, the
// dining room with its tapestry, clock and strongbox, the figure with the
// heart-shaped hollow, the clock face and its hands, and the safe's keypad.
//
// Full-screen pieces are drawn in canvas points (480x320); the backgrounds
// place them with "draw NAME 0 0 480 320" and the screens' own regions.

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

Paint metal(double x0, double y0, double x1, double y1, Col c) {
  return Paint::linear({x0, y0}, {x1, y1},
                       {{0, c.lighter(0.45)}, {0.35f, c.lighter(0.1)}, {0.6f, c}, {1, c.darker(0.35)}});
}

const Col kWood = Col::hex("#6a3e22");
const Col kDarkWood = Col::hex("#3a2012");
const Col kStone = Col::hex("#8f877a");
const Col kBrass = Col::hex("#c9a040");
const Col kBlueBook = Col::hex("#2f5fb0");
const Col kRedBook = Col::hex("#a8262a");

// A row of book spines filling (x, y, w, h) from its bottom edge, with the
// little time signs (clock faces, hourglasses) on some of them.
void bookRow(Painter& p, double x, double y, double w, double h, std::uint32_t seed, bool signs) {
  Rng rng(seed);
  const Col colours[] = {Col::hex("#6b2a20"), Col::hex("#2e4a3a"), Col::hex("#4a3a6a"), Col::hex("#7a5a2a"),
                         Col::hex("#3a3a3a"), Col::hex("#5a1e2a"), Col::hex("#2a3a5a")};
  for (double bx = x; bx < x + w - 3;) {
    double bw = std::min(rng.range(6, 11), x + w - bx);
    double bh = h * rng.range(0.72, 0.98);
    Col c = colours[rng.next() % 7];
    Path spine;
    spine.rect(bx, y + h - bh, bw - 0.6, bh);
    p.fill(spine,
           Paint::linear({bx, 0}, {bx + bw, 0}, {{0, c.darker(0.3)}, {0.4f, c.lighter(0.12)}, {1, c.darker(0.4)}}));
    p.fill(Path().rect(bx, y + h - bh + 4, bw - 0.6, 1.5), kBrass.withAlpha(0.7f));
    p.fill(Path().rect(bx, y + h - 6, bw - 0.6, 1.5), kBrass.withAlpha(0.7f));
    if (signs && bw > 7.5 && rng.uniform() < 0.45) {
      double cx = bx + bw / 2 - 0.3, cy = y + h - bh * 0.55;
      if (rng.uniform() < 0.5) {
        p.stroke(Path().circle(cx, cy, 2.4), 0.8, kBrass);
        p.stroke(Path().moveTo(cx, cy).lineTo(cx, cy - 1.8).moveTo(cx, cy).lineTo(cx + 1.4, cy), 0.6, kBrass);
      } else {
        p.fill(Path().polygon(
                   {{cx - 2, cy - 3}, {cx + 2, cy - 3}, {cx, cy}, {cx + 2, cy + 3}, {cx - 2, cy + 3}, {cx, cy}}),
               kBrass);
      }
    }
    bx += bw;
  }
}

// A wooden shelf board at `y` (its top), from x0 to x1.
void shelfBoard(Painter& p, double x0, double x1, double y) {
  p.fill(Path().rect(x0, y, x1 - x0, 6), Paint::linear({0, y}, {0, y + 6}, kWood.lighter(0.2), kWood.darker(0.3)));
  p.fill(Path().rect(x0, y + 6, x1 - x0, 3), Col(0, 0, 0, 0.35f));
}

// ---------------------------------------------------------------- fireplace

// The fireplace around its opening (the region): a stone surround with a
// mantel shelf, the dark firebox with logs and embers, and the hearth below.
void fireplace(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double l = x - 20, r = x + w + 20, top = y - 16;
  Paint stone = Paint::linear({l, 0}, {r, 0},
                              {{0, kStone.darker(0.35)}, {0.5f, kStone.lighter(0.1)}, {1, kStone.darker(0.4)}});
  stone.withGrain(0.08f, grainTexture(41, 0.2));
  p.shadow(Path().rect(l, top, r - l, y + h - top + 4), Col(0, 0, 0, 0.6f), 6, 0, 3);
  p.fill(Path().rect(l, top, r - l, y + h - top + 4), stone);
  // Mantel shelf.
  p.fill(Path().rect(l - 10, top - 8, r - l + 20, 10),
         Paint::linear({0, top - 8}, {0, top + 2}, kStone.lighter(0.25), kStone.darker(0.3)));
  for (double sy = top + 12; sy < y + h; sy += 14)
    p.stroke(Path().moveTo(l, sy).lineTo(x, sy).moveTo(x + w, sy).lineTo(r, sy), 0.8, kStone.darker(0.55));
  // The opening: an arch, dark soot inside.
  Path box;
  box.moveTo(x, y + h).lineTo(x, y + 12).quadTo(x + w / 2, y - 6, x + w, y + 12).lineTo(x + w, y + h).close();
  p.fill(box, Paint::radial({x + w / 2, y + h}, w * 0.7, h,
                            {{0, Col::hex("#5a2a10")}, {0.5f, Col::hex("#1e0e08")}, {1, Col::hex("#080404")}}));
  p.stroke(box, 2.5, kStone.darker(0.6));
  // Logs and embers.
  for (int i = 0; i < 3; ++i) {
    double ly = y + h - 9 - i * 3.5, lx = x + 18 + i * 14;
    Path log;
    log.roundRect(lx, ly, w - 36 - i * 16, 7, 3.5);
    p.fill(log, Paint::linear({0, ly}, {0, ly + 7}, Col::hex("#5a3a22"), Col::hex("#2a160a")));
  }
  p.fill(Path().ellipse(x + w / 2, y + h - 4, w * 0.36, 5),
         glow({x + w / 2, y + h - 4}, w * 0.36, Col(1, 0.45f, 0.1f, 0.9f)));
  // Hearth stones in front.
  double hy = y + h + 4;
  p.fill(Path().rect(l - 14, hy, r - l + 28, 72),
         Paint::linear({0, hy}, {0, hy + 72}, kStone.darker(0.15), kStone.darker(0.5))
             .withGrain(0.07f, grainTexture(43, 0.3)));
  for (double sx = l - 14; sx < r + 14; sx += 38)
    p.stroke(Path().moveTo(sx, hy).lineTo(sx - 8, hy + 72), 0.8, kStone.darker(0.6));
  p.stroke(Path().moveTo(l - 14, hy + 30).lineTo(r + 14, hy + 30), 0.8, kStone.darker(0.6));
}

// The bookshelf beside the fireplace: closed, full of books on time; or
// swung open on its hinge, a dark way into the wall behind it.
void bookshelf(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool open = o.get("state") == "open";
  if (!open) {
    Fit f(p, x, y, w, h, 149, 233, true);
    p.shadow(Path().rect(2, 2, 145, 231), Col(0, 0, 0, 0.7f), 5, 2, 3);
    p.fill(Path().rect(0, 0, 149, 233),
           Paint::linear({0, 0}, {149, 0}, kDarkWood, kWood.darker(0.1)).withGrain(0.1f, woodTexture(7, 0.1)));
    p.fill(Path().rect(8, 10, 133, 216), Col::hex("#1a0e08"));
    for (int s = 0; s < 5; ++s) {
      double sy = 12 + s * 43;
      bookRow(p, 9, sy, 131, 35, 100 + s, true);
      shelfBoard(p, 8, 141, sy + 35);
    }
    p.fill(Path().rect(0, 0, 149, 10), kWood.lighter(0.1));
    return;
  }
  Fit f(p, x, y, w, h, 220, 270, true);
  // The way behind: a stone opening going into the dark, with steps of light.
  Path hole;
  hole.rect(22, 8, 150, 252);
  p.fill(hole, Paint::radial({97, 170}, 110, 150,
                             {{0, Col::hex("#4a3a2a")}, {0.6f, Col::hex("#1a120c")}, {1, Col::hex("#050302")}}));
  for (int i = 0; i < 5; ++i) {
    double sy = 200 + i * 12;
    p.fill(Path().rect(40 - i * 4, sy, 114 + i * 8, 4), Col(0.8f, 0.6f, 0.35f, 0.12f + 0.05f * i));
  }
  p.stroke(hole, 6, kStone.darker(0.3));
  // The shelf swung out toward the viewer on its right-hand hinge.
  Path door;
  door.polygon({{172, 8}, {218, 0}, {218, 270}, {172, 260}});
  p.fill(door, Paint::linear({172, 0}, {218, 0}, kWood.darker(0.2), kDarkWood).withGrain(0.1f, woodTexture(9, 0.1)));
  for (int s = 0; s < 5; ++s) {
    double sy = 20 + s * 48;
    p.save();
    p.fill(Path().polygon({{176, sy}, {214, sy - 4}, {214, sy + 38}, {176, sy + 40}}), Col::hex("#1a0e08"));
    bookRow(p, 177, sy + 4, 36, 34, 300 + s, false);
    p.restore();
    p.stroke(Path().moveTo(174, sy + 40).lineTo(216, sy + 36), 3, kWood.lighter(0.15));
  }
  p.stroke(door, 2, kDarkWood.darker(0.5));
}

// A narrow brass plate with the five portraits in miniature, in the row
// they hang in now ("order=start") or in the order of a life ("order=solved").
void portraitPlate(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 132, 37, true);
  bool solved = o.get("order") == "solved";
  // The plate's left end would lie under the notebook button (to canvas x
  // 72): the plate starts after it, and so does its row.
  p.fill(Path().roundRect(16, 0, 116, 37, 4), metal(0, 0, 0, 37, kBrass));
  p.stroke(Path().roundRect(17, 1, 114, 35, 4), 1.2, kBrass.darker(0.5));
  const char* start[5] = {"old", "man", "girl", "woman", "baby"};
  const char* life[5] = {"baby", "girl", "woman", "man", "old"};
  for (int i = 0; i < 5; ++i) {
    ThingOptions po = ThingOptions::parse(std::string("age=") + (solved ? life[i] : start[i]));
    drawThing(p, "portrait", 18 + i * 22.5, 3, 21, 31, po);
  }
  if (solved) p.fill(Path().roundRect(16, 0, 116, 37, 4), glow({74, 18}, 70, Col(1, 0.9f, 0.5f, 0.25f)));
}

// ---------------------------------------------------------------- portraits

// The wall above the fireplace in close-up: panelled wood, five nails, the
// mantel's edge and an hourglass carved in the panel under the row.
void portraitWall(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#5a2e24"), Col::hex("#2e1410"))
                                          .withGrain(0.05f, grainTexture(5, 0.05)));
  for (double sx = 10; sx < 480; sx += 94)
    p.stroke(Path().roundRect(sx, 70, 84, 160, 4), 1.5, Col::hex("#1e0a08").withAlpha(0.6f));
  const double slots[5] = {75, 159, 245, 330, 413};
  for (double cx : slots) {
    p.stroke(Path().moveTo(cx - 20, 96).lineTo(cx, 84).lineTo(cx + 20, 96), 1, Col(0.1f, 0.05f, 0.02f, 0.8f));
    p.fill(Path().circle(cx, 84, 2.5), metal(cx - 3, 81, cx + 3, 87, kBrass));
    p.fill(Path().ellipse(cx + 4, 152, 42, 52), Col(0, 0, 0, 0.25f));
  }
  // Mantel shelf.
  p.fill(Path().rect(0, 262, 480, 14), Paint::linear({0, 262}, {0, 276}, kStone.lighter(0.2), kStone.darker(0.3)));
  p.fill(Path().rect(0, 276, 480, 44), Paint::linear({0, 276}, {0, 320}, kStone.darker(0.2), kStone.darker(0.55))
                                           .withGrain(0.08f, grainTexture(8, 0.2)));
  // An hourglass between two flourishes carved into the panel, flush with
  // the wood: an inscription, not a plate that might open.
  Col engr = Col::hex("#140604").withAlpha(0.85f), edge = Col::hex("#8a5a40").withAlpha(0.5f);
  Path glass;
  glass.polygon({{232, 220}, {248, 220}, {241, 231}, {248, 242}, {232, 242}, {239, 231}});
  Path flourishes;
  flourishes.moveTo(208, 231).cubicTo(214, 224, 220, 238, 226, 231).moveTo(254, 231).cubicTo(260, 224, 266, 238, 272, 231);
  p.save();
  p.translate(0.8, 0.8);
  p.stroke(glass, 1.2, edge);
  p.stroke(flourishes, 1.4, edge);
  p.restore();
  p.stroke(glass, 1.6, engr);
  p.stroke(flourishes, 1.6, engr);
}

// ---------------------------------------------------------------- passage

// The hidden room behind the bookshelf: rough stone walls, a lamp, a table
// and, on it, the old computer (drawn by its own region).
void stonePassage(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({230, 140}, 300, 240, {{0, Col::hex("#6a5e50")}, {1, Col::hex("#1e1a16")}})
             .withGrain(0.1f, grainTexture(12, 0.08)));
  Rng rng(77);
  for (double sy = 0; sy < 230; sy += 26)
    for (double sx = (static_cast<int>(sy / 26) % 2) * 30 - 30; sx < 480; sx += 60 + rng.range(-6, 6))
      p.stroke(Path().roundRect(sx, sy, 58, 24, 5), 1, Col(0.1f, 0.08f, 0.06f, 0.5f));
  p.fill(Path().rect(0, 230, 480, 90), Paint::linear({0, 230}, {0, 320}, Col::hex("#3a3026"), Col::hex("#14100c")));
  // A table under the computer.
  p.fill(Path().rect(130, 206, 196, 10), Paint::linear({0, 206}, {0, 216}, kWood.lighter(0.2), kWood.darker(0.3)));
  p.fill(Path().rect(140, 216, 10, 70), kDarkWood);
  p.fill(Path().rect(306, 216, 10, 70), kDarkWood);
  p.fill(Path().rect(0, 0, 480, 320), glow({228, 40}, 260, Col(1, 0.85f, 0.55f, 0.18f)));
}

// The old computer: a beige monitor with a green screen, a keyboard and the
// main box with its slot.
void oldComputer(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 137, 125, true);
  Col beige = Col::hex("#c9bfa4");
  p.shadow(Path().roundRect(14, 4, 110, 84, 8), Col(0, 0, 0, 0.6f), 5, 2, 3);
  p.fill(Path().roundRect(14, 4, 110, 84, 8), Paint::linear({0, 4}, {0, 88}, beige.lighter(0.15), beige.darker(0.25)));
  p.fill(Path().roundRect(24, 12, 90, 64, 5),
         Paint::radial({69, 44}, 60, 45, {{0, Col::hex("#1e6a36")}, {1, Col::hex("#06180c")}}));
  TextStyle t{Face::MonoBold, 7, Col::hex("#7dff9a"), Align::Left, 1.3};
  drawText(p, t, 30, 18, "> _");
  for (int i = 0; i < 3; ++i) p.fill(Path().rect(30, 32 + i * 10, 50 - i * 12, 3), Col::hex("#5ad17a").withAlpha(0.7f));
  p.fill(Path().rect(8, 88, 122, 14), Paint::linear({0, 88}, {0, 102}, beige, beige.darker(0.35)));
  p.fill(Path().rect(96, 92, 26, 3), Col::hex("#2a2a2a"));
  Path kb;
  kb.polygon({{10, 106}, {127, 106}, {134, 122}, {3, 122}});
  p.fill(kb, Paint::linear({0, 106}, {0, 122}, beige.lighter(0.1), beige.darker(0.3)));
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 12; ++k) p.fill(Path().rect(12 + k * 9.5 - r * 2, 109 + r * 6, 7, 4), beige.darker(0.2));
}

// One sliding panel of the passage: a narrow bookcase whose shelves hold the
// blue book (left panel) or the red book (right panel) at its place.
void shelfPanel(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool left = o.get("side", "left") == "left";
  double pw = left ? 124 : 135, ph = left ? 320 : 316;
  Fit f(p, x, y, w, h, pw, ph, true);
  p.fill(Path().rect(0, 0, pw, ph),
         Paint::linear({0, 0}, {pw, 0}, kDarkWood, kWood.darker(0.15)).withGrain(0.1f, woodTexture(left ? 3 : 4, 0.1)));
  p.fill(Path().rect(6, 4, pw - 12, ph - 8), Col::hex("#1a0e08"));
  // Shelf bottoms: the left panel's second shelf holds the blue book at
  // x 74..84 above y 111; the right panel's fourth the red book at x 45.5..57.5
  // above y 235.5.
  std::vector<double> bottoms = left ? std::vector<double>{48, 111, 174, 240, 306}
                                     : std::vector<double>{44, 108, 172, 235.5, 302};
  double prev = 4;
  for (size_t i = 0; i < bottoms.size(); ++i) {
    double b = bottoms[i], top = prev + 8, bh = b - top;
    std::uint32_t seed = (left ? 500 : 600) + static_cast<std::uint32_t>(i);
    if (left && i == 1) {
      bookRow(p, 7, top, 67, bh, seed, true);
      bookRow(p, 84, top, pw - 91, bh, seed + 20, true);
      p.fill(Path().rect(74, 66, 10, 45),
             Paint::linear({74, 0}, {84, 0}, kBlueBook.darker(0.3), kBlueBook.lighter(0.2)));
      p.fill(Path().circle(79, 86, 2.6), Col::hex("#f0d070"));
      p.stroke(Path().ellipse(79, 86, 4.5, 1.3), 0.8, Col::hex("#f0d070"));
    } else if (!left && i == 3) {
      bookRow(p, 7, top, 38.5, bh, seed, true);
      bookRow(p, 57.5, top, pw - 64.5, bh, seed + 20, true);
      p.fill(Path().rect(45.5, 186.5, 12, 49),
             Paint::linear({45.5, 0}, {57.5, 0}, kRedBook.darker(0.3), kRedBook.lighter(0.2)));
      p.fill(Path().polygon({{48.5, 204}, {54.5, 204}, {51.5, 210}, {54.5, 216}, {48.5, 216}, {51.5, 210}}),
             Col::hex("#f0d070"));
    } else {
      bookRow(p, 7, top, pw - 14, bh, seed, true);
    }
    shelfBoard(p, 6, pw - 6, b);
    prev = b;
  }
  // The seam where the two panels meet.
  double seam = left ? pw - 2 : 0;
  p.fill(Path().rect(seam, 0, 2, ph), Col(0, 0, 0, 0.6f));
}

// The gap of a missing book: the dark back of the shelf.
void bookGap(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().rect(x, y, w, h), Paint::linear({x, 0}, {x + w, 0}, Col::hex("#050302"), Col::hex("#1a0e08")));
  p.fill(Path().rect(x, y, w, 3), Col(0, 0, 0, 0.6f));
}

// The frame round the panels: the stone of the wall to either side, so the
// panels slide away under it.
void panelFrame(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : 362.5, x1 = side == 0 ? 104 : 480;
    p.fill(Path().rect(x0, 0, x1 - x0, 320), Paint::linear({x0, 0}, {x1, 0}, kStone.darker(0.45), kStone.darker(0.2))
                                                 .withGrain(0.09f, grainTexture(20 + side, 0.15)));
    for (double sy = 10; sy < 320; sy += 28) p.stroke(Path().moveTo(x0, sy).lineTo(x1, sy), 1, kStone.darker(0.65));
    double post = side == 0 ? 94 : 362.5;
    p.fill(Path().rect(post, 0, 10, 320), Paint::linear({post, 0}, {post + 10, 0}, kWood.lighter(0.1), kDarkWood));
  }
}

// Shade over the closed panels: darker toward the top and the frame, with
// the seam between them.
void panelShadows(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 424, 320, true);
  // In the picture's own frame the panels run from x 85 to 343.5.
  p.fill(Path().rect(85, 0, 259, 320), Paint::linear({0, 0}, {0, 320}, Col(0, 0, 0, 0.45f), Col(0, 0, 0, 0.1f)));
  p.fill(Path().rect(85, 0, 24, 320), Paint::linear({85, 0}, {109, 0}, Col(0, 0, 0, 0.5f), Col(0, 0, 0, 0)));
  p.fill(Path().rect(320, 0, 24, 320), Paint::linear({320, 0}, {344, 0}, Col(0, 0, 0, 0), Col(0, 0, 0, 0.5f)));
  p.fill(Path().rect(203, 0, 12, 320), Paint::linear({203, 0}, {215, 0}, Col(0, 0, 0, 0), Col(0, 0, 0, 0.35f)));
}

// ---------------------------------------------------------------- computer

// The old computer in close-up: the monitor's bezel round its screen, the
// case below with a label, the desk.
void computerCloseup(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  Col beige = Col::hex("#c9bfa4");
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({270, 120}, 320, 260, {{0, Col::hex("#5a5048")}, {1, Col::hex("#1a1612")}})
             .withGrain(0.08f, grainTexture(31, 0.08)));
  // The monitor round the screen (154,4)-(398,212).
  Path bezel;
  bezel.roundRect(136, -10, 280, 236, 14);
  p.shadow(bezel, Col(0, 0, 0, 0.7f), 8, 3, 4);
  p.fill(bezel, Paint::linear({0, -10}, {0, 226}, beige.lighter(0.15), beige.darker(0.3)));
  p.fill(Path().roundRect(148, -2, 256, 220, 8), Col::hex("#1a1a18"));
  // The case and its front.
  p.fill(Path().rect(110, 226, 330, 94), Paint::linear({0, 226}, {0, 320}, beige, beige.darker(0.4)));
  p.stroke(Path().moveTo(110, 230).lineTo(440, 230), 2, beige.lighter(0.3));
  for (int i = 0; i < 6; ++i) p.fill(Path().rect(130 + i * 10, 262, 6, 30), beige.darker(0.3));
  p.fill(Path().circle(440 - 30, 300, 5), Col::hex("#2f9a48"));
  p.fill(Path().circle(440 - 30, 300, 9), glow({410, 300}, 9, Col(0.4f, 1, 0.5f, 0.6f)));
}

// The slot in the computer's case where the micro-chip goes.
void chipSlot(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  // The monitor's foot hides the top of the region; the slot sits below it.
  double top = std::max(y, 228.0);
  Path plate;
  plate.roundRect(x - 4, top, w + 8, y + h - top + 6, 4);
  p.fill(plate, Paint::linear({0, top}, {0, y + h + 6}, Col::hex("#a89e86"), Col::hex("#7a705c")));
  p.stroke(plate, 1.5, Col::hex("#3a3428"));
  p.fill(Path().roundRect(x + 8, top + 6, w - 16, y + h - top - 8, 2), Col::hex("#0c0c0c"));
  for (int i = 0; i < 7; ++i) p.fill(Path().rect(x + 14 + i * (w - 28) / 7, top + 8, 4, 3), Col::hex("#d9c27a"));
  // An arrow pointing into the slot.
  double cx = x + w / 2;
  p.fill(Path().polygon({{cx - 6, y + h - 4}, {cx + 6, y + h - 4}, {cx, y + h + 3}}), Col::hex("#e0b440"));
}

// ---------------------------------------------------------------- dining room

// The dining room's back wall and floor: papered wall with a dado, a dark
// wood floor. The tapestry cover draws its part of the same wall.
void diningWall(Painter& p) {
  p.fill(Path().rect(0, 0, 480, 230), Paint::linear({0, 0}, {0, 230}, Col::hex("#6a4a3a"), Col::hex("#3a2418")));
  for (double sx = 6; sx < 480; sx += 24) p.fill(Path().rect(sx, 0, 2, 150), Col(0.9f, 0.7f, 0.45f, 0.12f));
  p.fill(Path().rect(0, 150, 480, 80), Paint::linear({0, 150}, {0, 230}, kWood.darker(0.1), kWood.darker(0.45)));
  for (double sx = 10; sx < 480; sx += 60) p.stroke(Path().roundRect(sx, 160, 46, 60, 3), 1.2, kDarkWood.darker(0.3));
  p.fill(Path().rect(0, 147, 480, 5), kWood.lighter(0.2));
  p.fill(Path().rect(0, 230, 480, 90), Paint::linear({0, 230}, {0, 320}, Col::hex("#4a2c18"), Col::hex("#1e1008")));
  for (double sy = 236; sy < 320; sy += 14) p.stroke(Path().moveTo(0, sy).lineTo(480, sy), 0.8, Col(0, 0, 0, 0.4f));
}

void diningRoom(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  diningWall(p);
  // A chandelier over the table, its glow on the wall.
  p.fill(Path().rect(0, 0, 480, 320), glow({242, 40}, 230, Col(1, 0.85f, 0.5f, 0.22f)));
  p.stroke(Path().moveTo(242, 0).lineTo(242, 30), 1.5, kBrass.darker(0.4));
  p.stroke(Path().moveTo(214, 42).quadTo(242, 58, 270, 42), 3, kBrass);
  for (double cx : {214.0, 228.0, 242.0, 256.0, 270.0}) p.fill(Path().circle(cx, 40, 3), Col::hex("#fff2c0"));
  // The niche behind the tapestry: bare plaster.
  p.fill(Path().rect(14, 0, 153, 131), Paint::linear({0, 0}, {0, 131}, Col::hex("#5a4436"), Col::hex("#3a2a20")));
}

void diningTable(Painter& p, double x, double y, double w, double h, const ThingOptions&);

// The left part of the dining room over the tapestry's niche: the same wall,
// the sideboard with the little figure, and the two tasselled cords that
// lower the tapestry. The niche itself is left clear.
void tapestryCover(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 180, 321, true);
  p.save();
  p.translate(1, 1);  // the picture's top-left corner is at (-1,-1)
  p.save();
  // Draw the whole wall into a layer, then keep only the parts outside the niche.
  p.layer([&](Painter& q) { diningWall(q); },
          [&](Canvas& cv) {
            double s = p.scale();
            for (int py = 0; py < cv.height(); ++py)
              for (int px = 0; px < cv.width(); ++px) {
                double lx = px / s - 1, ly = py / s - 1;  // canvas points
                if (lx >= 14 && lx < 167 && ly < 126) {
                  float* d = cv.px(px, py);
                  d[0] = d[1] = d[2] = d[3] = 0;
                }
              }
          });
  p.restore();
  // The sideboard (plain doors-less front: nothing in it opens) and the
  // figure on it.
  p.fill(Path().rect(4, 176, 174, 12), Paint::linear({0, 176}, {0, 188}, kWood.lighter(0.2), kWood.darker(0.3)));
  p.fill(Path().rect(10, 188, 162, 40), Paint::linear({0, 188}, {0, 228}, kWood.darker(0.1), kDarkWood));
  // The figure: a small stone bust on a plinth, a heart carved on its chest.
  Col st = kStone.lighter(0.1);
  p.fill(Path().rect(88, 166, 28, 10), st.darker(0.3));
  Path bust;
  bust.moveTo(78, 166).cubicTo(80, 150, 92, 148, 102, 148).cubicTo(112, 148, 124, 150, 126, 166).close();
  p.fill(bust, Paint::linear({78, 0}, {126, 0}, st.darker(0.35), st.lighter(0.1)));
  p.fill(Path().ellipse(102, 140, 10, 11), Paint::linear({92, 0}, {112, 0}, st.darker(0.3), st.lighter(0.15)));
  p.fill(Path()
             .moveTo(102, 163)
             .cubicTo(96, 159, 95, 154, 98, 153)
             .cubicTo(100, 152, 102, 154, 102, 155)
             .cubicTo(102, 154, 104, 152, 106, 153)
             .cubicTo(109, 154, 108, 159, 102, 163)
             .close(),
         Col(0.1f, 0.06f, 0.05f, 0.8f));
  // The table's left end (the table stands at (76,220), 333x100), in front of
  // the tapestry's path; the picture's edge cuts it where the room goes on.
  diningTable(p, 76, 220, 333, 100, ThingOptions{});
  // The two bell pulls that lower the tapestry, one in each pull's spot
  // (left 21..59 x 119..194, right 145..185 x 114..177): a broad embroidered
  // band from behind the tapestry down to a brass grip and a heavy tassel.
  Col band = Col::hex("#8a1e22"), gold = Col::hex("#d8b060");
  for (auto [cx, top, bottom] : {std::tuple<double, double, double>{41, 120, 196}, {166, 115, 179}}) {
    double gripY = bottom - 30;
    Path strip;
    strip.rect(cx - 7, top, 14, gripY - top);
    p.shadow(strip, Col(0, 0, 0, 0.5f), 2, 1, 2);
    p.fill(strip, Paint::linear({cx - 7, 0}, {cx + 7, 0}, band.darker(0.3), band.lighter(0.1)));
    p.stroke(strip, 1.5, gold);
    for (double dy = top + 7; dy < gripY - 4; dy += 10)
      p.fill(Path().polygon({{cx, dy - 4}, {cx + 4, dy}, {cx, dy + 4}, {cx - 4, dy}}), gold);
    p.fill(Path().roundRect(cx - 11, gripY, 22, 7, 3), metal(cx - 11, 0, cx + 11, 0, kBrass));
    Path tassel;
    tassel.moveTo(cx - 5, gripY + 7)
        .lineTo(cx + 5, gripY + 7)
        .cubicTo(cx + 8, gripY + 14, cx + 12, bottom - 4, cx + 12, bottom)
        .lineTo(cx - 12, bottom)
        .cubicTo(cx - 12, bottom - 4, cx - 8, gripY + 14, cx - 5, gripY + 7)
        .close();
    p.fill(tassel, metal(cx - 12, 0, cx + 12, 0, Col::hex("#c8a040")));
    for (double tx = cx - 9; tx <= cx + 9; tx += 3)
      p.stroke(Path().moveTo(tx, gripY + 16).lineTo(tx, bottom), 0.8, Col::hex("#7a5a18"));
  }
  p.restore();
}

// The tapestry: a woven landscape with a woven border, hanging in soft folds
// from a brass rod on rings, its lower edge fringed (cloth, not a framed
// picture).
void tapestry(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 153, 131, true);
  auto weave = grainTexture(47, 1.2, 2);
  p.layer([&](Painter& q) {
    q.fill(Path().rect(4, 6, 145, 120), Paint(Col::hex("#7a1e22")).withGrain(0.12f, weave));
    q.fill(Path().rect(12, 14, 129, 104),
           Paint::linear({0, 14}, {0, 80}, Col::hex("#8ab0c8"), Col::hex("#e8d8a8")).withGrain(0.1f, weave));
    q.fill(Path().moveTo(12, 90).quadTo(50, 60, 90, 84).quadTo(120, 70, 141, 82).lineTo(141, 118).lineTo(12, 118).close(),
           Paint(Col::hex("#4a6a3a")).withGrain(0.1f, weave));
    q.fill(Path().moveTo(12, 104).quadTo(70, 90, 141, 106).lineTo(141, 118).lineTo(12, 118).close(),
           Paint(Col::hex("#34502a")).withGrain(0.1f, weave));
    // A little manor on the hill.
    q.fill(Path().rect(88, 60, 26, 18), Col::hex("#d8c8b0"));
    q.fill(Path().polygon({{85, 60}, {101, 48}, {117, 60}}), Col::hex("#7a3a2a"));
    q.fill(Path().circle(40, 34, 8), Col::hex("#f8e8a0"));
    // The border's woven pattern: small gold lozenges.
    for (double bx = 10; bx < 146; bx += 9) {
      q.fill(Path().polygon({{bx, 8}, {bx + 2.5, 10}, {bx, 12}, {bx - 2.5, 10}}), Col::hex("#d8b060"));
      q.fill(Path().polygon({{bx, 119}, {bx + 2.5, 121}, {bx, 123}, {bx - 2.5, 121}}), Col::hex("#d8b060"));
    }
    // Soft vertical folds: light and shade across the cloth.
    for (double fx = 4; fx < 149; fx += 24) {
      q.fill(Path().rect(fx, 6, 12, 120), Paint::linear({fx, 0}, {fx + 12, 0}, Col(1, 1, 1, 0), Col(1, 1, 1, 0.1f)));
      q.fill(Path().rect(fx + 12, 6, 12, 120),
             Paint::linear({fx + 12, 0}, {fx + 24, 0}, Col(0, 0, 0, 0.14f), Col(0, 0, 0, 0)));
    }
  });
  p.fill(Path().roundRect(0, 0, 153, 6, 3), metal(0, 0, 0, 6, kBrass));
  for (double rx = 10; rx < 150; rx += 22) p.stroke(Path().circle(rx, 6, 2.5), 1.2, kBrass.darker(0.2));
  for (double fx = 6; fx < 148; fx += 3) p.stroke(Path().moveTo(fx, 126).lineTo(fx, 131), 1.2, Col::hex("#d8b060"));
}

// A grandfather clock at the room's right edge, closed or standing open.
void grandfatherClock(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool open = o.get("state") == "open";
  Fit f(p, x, y, w, h, 41, 136, true);
  if (open) {
    // The open case (the picture's own box): the dark inside and the door
    // swung out to the left.
    p.fill(Path().rect(4, 0, 33, 130), Col::hex("#120a06"));
    p.stroke(Path().rect(4, 0, 33, 130), 2, kDarkWood);
    p.fill(Path().polygon({{4, 0}, {-2, 6}, {-2, 124}, {4, 130}}), kWood.darker(0.2));
    return;
  }
  p.shadow(Path().rect(2, 0, 39, 136), Col(0, 0, 0, 0.6f), 4, -2, 2);
  p.fill(Path().rect(2, 0, 39, 136),
         Paint::linear({2, 0}, {41, 0}, kWood.lighter(0.1), kDarkWood).withGrain(0.08f, woodTexture(11, 0.2)));
  p.fill(Path().circle(22, 14, 11), Col::hex("#efe6cf"));
  p.stroke(Path().circle(22, 14, 11), 1.5, kBrass);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    p.fill(Path().circle(22 + 8.5 * std::sin(a), 14 - 8.5 * std::cos(a), 0.8), Col::hex("#2a2a2a"));
  }
  // The clock has no hands yet.
  p.fill(Path().circle(22, 14, 1.4), Col::hex("#2a2a2a"));
  p.fill(Path().rect(7, 30, 30, 96), Col::hex("#2a160a"));
  p.stroke(Path().rect(7, 30, 30, 96), 1.5, kBrass.darker(0.3));
  p.stroke(Path().moveTo(22, 34).lineTo(22, 96), 1, kBrass);
  p.fill(Path().circle(22, 100, 6), metal(16, 94, 28, 106, kBrass));
}

// A strongbox set in the wall: a steel door with a keypad; open, the door
// swung to the left on its hinge and the safe's dark inside.
void wallSafe(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col steel = Col::hex("#6a7078");
  if (o.get("state") == "open") {
    Fit f(p, x, y, w, h, 131, 102, true);
    p.fill(Path().rect(52, 21, 86, 80), Col::hex("#0a0a0c"));
    p.stroke(Path().rect(52, 21, 86, 80), 3, steel.darker(0.4));
    p.fill(Path().rect(60, 60, 70, 3), steel.darker(0.2));
    Path door;
    door.polygon({{52, 21}, {8, 4}, {8, 100}, {52, 101}});
    p.fill(door, metal(8, 0, 52, 0, steel));
    p.stroke(door, 2, steel.darker(0.5));
    p.fill(Path().circle(28, 52, 6), steel.darker(0.4));
    return;
  }
  Path face;
  face.rect(x, y, w, h);
  p.shadow(face, Col(0, 0, 0, 0.6f), 4, 2, 2);
  p.fill(face, metal(x, y, x + w, y + h, steel));
  p.stroke(face, 3, steel.darker(0.5));
  p.fill(Path().roundRect(x + w * 0.22, y + h * 0.18, w * 0.56, h * 0.18, 2), Col::hex("#10281a"));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      p.fill(Path().roundRect(x + w * (0.26 + c * 0.17), y + h * (0.44 + r * 0.14), w * 0.13, h * 0.1, 1.5),
             steel.lighter(0.35));
  p.fill(Path().circle(x + w * 0.86, y + h * 0.55, 3), Col::hex("#c8281e"));
}

// The dining table seen across the room, laid with an appetizer.
void diningTable(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 333, 100, true);
  p.fill(Path().roundRect(0, 10, 333, 34, 6),
         Paint::linear({0, 10}, {0, 44}, Col::hex("#f2ede0"), Col::hex("#c8c0ae")));
  p.fill(Path().rect(6, 44, 321, 40), Paint::linear({0, 44}, {0, 84}, Col::hex("#e8e2d2"), Col::hex("#a8a090")));
  for (double lx : {20.0, 300.0}) p.fill(Path().rect(lx, 84, 12, 16), kDarkWood);
  for (int i = 0; i < 5; ++i) {
    double cx = 40 + i * 63;
    p.fill(Path().ellipse(cx, 24, 20, 7), Col::hex("#ffffff"));
    p.stroke(Path().ellipse(cx, 24, 20, 7), 1, Col::hex("#b8b0a0"));
    p.fill(Path().ellipse(cx, 23, 9, 3.5), i % 2 ? Col::hex("#c86a3a") : Col::hex("#6a9a4a"));
  }
  for (double cx : {70.0, 166.0, 262.0}) {
    p.fill(Path().rect(cx - 2, -6, 4, 22), Col::hex("#f8f0d8"));
    p.fill(Path().ellipse(cx, -8, 2.5, 4), Col::hex("#ffd060"));
  }
}

// A doorway into the next room: its frame and what shows beyond it.
void roomDoorway(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool kitchen = o.get("beyond") == "kitchen";
  p.fill(Path().rect(x - 6, y - 8, w + 12, h + 8),
         Paint::linear({x - 6, 0}, {x + w + 6, 0}, kWood.lighter(0.1), kDarkWood));
  Path open;
  open.rect(x, y, w, h);
  if (kitchen) {
    p.fill(open, Paint::linear({0, y}, {0, y + h}, Col::hex("#d8d0b8"), Col::hex("#8a8270")));
    for (double ty = y + h * 0.62; ty < y + h; ty += 8)
      for (double tx = x + (static_cast<int>((ty - y) / 8) % 2) * 4; tx < x + w; tx += 8)
        p.fill(Path().rect(tx, ty, 4, 4), Col(0.1f, 0.1f, 0.1f, 0.35f));
    p.fill(Path().rect(x + w * 0.15, y + h * 0.3, w * 0.5, h * 0.2), Col::hex("#b8a888"));
  } else {
    p.fill(open, Paint::linear({0, y}, {0, y + h}, Col::hex("#4a3a30"), Col::hex("#2a1e16")));
    p.fill(Path().rect(x + w * 0.2, y + h * 0.7, w * 0.6, h * 0.3), Col::hex("#6a2028"));
    p.fill(Path().rect(x, y, w, h), glow({x + w / 2, y + h * 0.3}, w * 0.6, Col(1, 0.85f, 0.5f, 0.25f)));
  }
  p.stroke(open, 2, kDarkWood.darker(0.5));
}

// ---------------------------------------------------------------- figure

// The figure in close-up: a stone knight's bust whose chest medallion has a
// heart-shaped hollow, standing on a plinth with a hidden compartment.
void heartFigure(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::radial({240, 140}, 320, 260, {{0, Col::hex("#5a4436")}, {1, Col::hex("#1e140e")}}));
  Col st = kStone.lighter(0.05);
  auto tex = grainTexture(51, 0.08);
  // Shoulders and head.
  Path body;
  body.moveTo(40, 243).cubicTo(44, 120, 120, 86, 240, 86).cubicTo(360, 86, 436, 120, 440, 243).close();
  p.fill(body, Paint::linear({40, 0}, {440, 0}, {{0, st.darker(0.45)}, {0.4f, st.lighter(0.1)}, {1, st.darker(0.5)}})
                   .withGrain(0.08f, tex));
  Path head;
  head.ellipse(240, 40, 52, 60);
  p.fill(head, Paint::linear({188, 0}, {292, 0}, st.darker(0.35), st.lighter(0.12)).withGrain(0.08f, tex));
  p.stroke(Path().moveTo(200, 30).lineTo(280, 30), 6, st.darker(0.5));
  // The plinth with its compartment (under the lid).
  p.fill(Path().rect(60, 236, 360, 56),
         Paint::linear({0, 236}, {0, 292}, st.darker(0.2), st.darker(0.5)).withGrain(0.08f, tex));
  p.fill(Path().rect(128, 247, 214, 44), Col::hex("#100a08"));
}

// The chest medallion with its heart-shaped hollow, in the region; the heart
// sits where the ruby goes, a little below the region's middle.
void heartHollow(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Col st = kStone.lighter(0.05);
  auto tex = grainTexture(52, 0.08);
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 3;
  Path med;
  med.circle(cx, cy, r);
  p.fill(med, Paint::radial({cx - 10, cy - 12}, r * 1.2, r * 1.2, {{0, st.lighter(0.2)}, {1, st.darker(0.3)}})
                  .withGrain(0.08f, tex));
  p.stroke(med, 3, st.darker(0.55));
  p.stroke(Path().circle(cx, cy, r - 8), 1.5, st.darker(0.4));
  Path heart;
  double hx = cx, top = cy - 9, bottom = cy + 26;
  heart.moveTo(hx, bottom)
      .cubicTo(hx - 30, top + 18, hx - 24, top - 10, hx, top + 2)
      .cubicTo(hx + 24, top - 10, hx + 30, top + 18, hx, bottom)
      .close();
  p.fill(heart, Paint::radial({hx, top + 16}, 26, 26, {{0, Col::hex("#0c0806")}, {1, Col::hex("#2a1e16")}}));
  p.stroke(heart, 2, st.darker(0.6));
}

// The stone lid over the compartment, and the plinth's front that the lid
// slides down behind.
void stoneLid(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool front = o.get("part") == "front";
  Col st = kStone.lighter(front ? 0 : 0.1);
  p.fill(Path().rect(x, y, w, h), Paint::linear({0, y}, {0, y + h}, st.lighter(0.1), st.darker(0.4))
                                      .withGrain(0.08f, grainTexture(front ? 61 : 62, 0.1)));
  p.stroke(Path().rect(x + 1, y + 1, w - 2, h - 2), 1.5, st.darker(0.6));
  if (!front) {
    p.stroke(Path().moveTo(x + w * 0.5 - 20, y + h / 2).lineTo(x + w * 0.5 + 20, y + h / 2), 3, st.darker(0.5));
    p.fill(Path().circle(x + 14, y + h / 2, 3).circle(x + w - 14, y + h / 2, 3), st.darker(0.5));
  }
}

// The two clock hands lying side by side, as the compartment holds them.
void handsLying(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 192, 36, true);
  Col iron = Col::hex("#1e1e24");
  Path hour;
  hour.polygon({{14, 12}, {70, 9}, {72, 4}, {92, 12}, {72, 20}, {70, 15}});
  p.fill(hour, metal(14, 4, 14, 20, iron));
  p.stroke(hour, 1.6, kBrass);
  p.fill(Path().circle(14, 12, 5), metal(9, 7, 19, 17, kBrass));
  Path minute;
  minute.polygon({{100, 26}, {176, 24.5}, {188, 26}, {176, 27.5}});
  p.fill(minute, metal(100, 24, 100, 28, iron));
  p.stroke(minute, 1.4, kBrass);
  p.fill(Path().circle(100, 26, 4.5), metal(96, 22, 104, 30, kBrass));
}

// ---------------------------------------------------------------- clock

// The clock in close-up: the wooden case, and the dial with its twelve
// numbers.
void clockCase(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  p.fill(Path().rect(0, 0, 480, 320),
         Paint::linear({0, 0}, {480, 0}, kDarkWood, kWood.darker(0.2)).withGrain(0.1f, woodTexture(71, 0.05)));
  p.fill(Path().rect(110, 0, 294, 320),
         Paint::linear({110, 0}, {404, 0}, kWood.lighter(0.05), kDarkWood).withGrain(0.1f, woodTexture(72, 0.05)));
}

// The dial, drawn from the clock face's region: its centre is the hands'
// pivot, 50 points right of the face's left edge and 79 below its top.
void clockDial(Painter& p, double x, double y, double, double, const ThingOptions&) {
  double cx = x + 50, cy = y + 79, r = 80;
  p.fill(Path().circle(cx, cy, r + 10), metal(cx - r, cy - r, cx + r, cy + r, kBrass));
  p.fill(Path().circle(cx, cy, r),
         Paint::radial({cx - 20, cy - 20}, r * 1.2, r * 1.2, {{0, Col::hex("#fbf6e8")}, {1, Col::hex("#d8ceb0")}}));
  p.stroke(Path().circle(cx, cy, r - 4), 1.2, Col::hex("#2a2a2a"));
  for (int i = 0; i < 60; ++i) {
    double a = i * kPi / 30, r0 = i % 5 == 0 ? r - 12 : r - 8;
    p.stroke(Path()
                 .moveTo(cx + r0 * std::sin(a), cy - r0 * std::cos(a))
                 .lineTo(cx + (r - 4) * std::sin(a), cy - (r - 4) * std::cos(a)),
             i % 5 == 0 ? 2.4 : 1, Col::hex("#2a2a2a"));
  }
  TextStyle num{Face::SerifBold, 15, Col::hex("#1e1e24"), Align::Center, 1};
  for (int n = 1; n <= 12; ++n) {
    double a = n * kPi / 6, rn = r - 24;
    drawTextCentred(p, num, cx + rn * std::sin(a), cy - rn * std::cos(a), std::to_string(n));
  }
  p.fill(Path().circle(cx, cy, 5), Col::hex("#2a2a2a"));
}

// One of the clock's two buttons: a brass knob with a hand and an arrow
// round it, clockwise ("turn=cw", the minute hand) or anticlockwise ("turn=ccw").
void clockButton(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool cw = o.get("turn") == "cw";
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 3;
  p.shadow(Path().circle(cx, cy, r), Col(0, 0, 0, 0.6f), 3, 1, 2);
  p.fill(Path().circle(cx, cy, r), Paint::radial({cx - r / 3, cy - r / 3}, r * 1.3, r * 1.3,
                                                 {{0, kBrass.lighter(0.5)}, {1, kBrass.darker(0.4)}}));
  p.stroke(Path().circle(cx, cy, r), 1.5, kBrass.darker(0.6));
  Col ink = Col::hex("#2a1a0a");
  // The hand it turns: short and broad for the hours, long and thin for the minutes.
  if (cw) p.stroke(Path().moveTo(cx, cy).lineTo(cx, cy - r * 0.62), 2, ink);
  else p.stroke(Path().moveTo(cx, cy).lineTo(cx, cy - r * 0.4), 4, ink);
  p.fill(Path().circle(cx, cy, 2.5), ink);
  double from = cw ? -60 : 240, to = cw ? 60 : 120;
  double rr = r * 0.72;
  Path arc;
  arc.arcTo(cx, cy, rr, rr, std::min(from, to) - 90 + (cw ? 0 : 0), std::max(from, to) - 90);
  p.stroke(arc, 2, ink);
  double tip = (to - 90) * kPi / 180, dir = cw ? 1 : -1;
  Pt t{cx + rr * std::cos(tip), cy + rr * std::sin(tip)};
  Pt tan{-std::sin(tip) * dir, std::cos(tip) * dir};
  Pt nrm{std::cos(tip), std::sin(tip)};
  p.fill(Path().polygon({{t.x + tan.x * 6, t.y + tan.y * 6},
                         {t.x + nrm.x * 4, t.y + nrm.y * 4},
                         {t.x - nrm.x * 4, t.y - nrm.y * 4}}),
         ink);
}

// A clock hand: the hour hand points up from its pivot at the bottom, the
// minute hand hangs down from its pivot at the top.
void clockHand(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool hour = o.get("hand") != "minute";
  Col iron = Col::hex("#1a1a20");
  if (hour) {
    Fit f(p, x, y, w, h, 31, 69, true);
    Path hand;
    // Its tip stops inside the ring of numbers, so the number it points at shows.
    hand.polygon({{13, 69}, {12.5, 44}, {6, 42}, {15.5, 25}, {25, 42}, {18.5, 44}, {18, 69}});
    p.fill(hand, metal(6, 0, 25, 0, iron));
    p.stroke(hand, 1.2, kBrass);
    p.fill(Path().circle(15.5, 64, 5.5), metal(10, 58, 21, 70, kBrass));
    return;
  }
  Fit f(p, x, y, w, h, 13, 72, true);
  Path hand;
  hand.polygon({{4.5, 0}, {8.5, 0}, {8, 60}, {11, 60}, {6.5, 71}, {2, 60}, {5, 60}});
  p.fill(hand, metal(2, 0, 11, 0, iron));
  p.stroke(hand, 1, kBrass);
  p.fill(Path().circle(6.5, 3, 4.5), metal(2, -1, 11, 7, kBrass));
}

// ---------------------------------------------------------------- safe

// The strongbox's front in close-up: a steel door with its keypad frame,
// the display window and the lamp's housing.
void safeFront(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 480, 320, true);
  Col steel = Col::hex("#5a6068");
  p.fill(Path().rect(0, 0, 480, 320), Paint::linear({0, 0}, {0, 320}, Col::hex("#2a2624"), Col::hex("#141210")));
  Path door;
  door.roundRect(40, 24, 400, 290, 10);
  p.shadow(door, Col(0, 0, 0, 0.7f), 8, 2, 4);
  p.fill(door, metal(40, 24, 440, 314, steel));
  p.stroke(door, 3, steel.darker(0.6));
  p.fill(Path().roundRect(100, 36, 262, 274, 8), steel.darker(0.25));
  for (double by : {60.0, 278.0})
    p.fill(Path().circle(420, by, 7), metal(413, by - 7, 427, by + 7, steel.lighter(0.2)));
}

// A key of the safe's keypad, with its digit or sign.
void safeKey(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Path k;
  k.roundRect(x + 1, y + 1, w - 2, h - 2, 5);
  p.shadow(k, Col(0, 0, 0, 0.6f), 2, 1, 2);
  p.fill(k, Paint::linear({0, y}, {0, y + h}, Col::hex("#e8e8e4"), Col::hex("#a8a8a4")));
  p.stroke(k, 1.5, Col::hex("#3a3a3a"));
  std::string label = o.get("label");
  if (label == "clear") {
    // A backwards arrow with a cross: clear the entry.
    Col red = Col::hex("#b8281e");
    double cx = x + w / 2, cy = y + h / 2;
    p.fill(Path().polygon(
               {{cx - 22, cy}, {cx - 10, cy - 10}, {cx + 18, cy - 10}, {cx + 18, cy + 10}, {cx - 10, cy + 10}}),
           red);
    p.stroke(Path().moveTo(cx - 4, cy - 5).lineTo(cx + 8, cy + 5).moveTo(cx + 8, cy - 5).lineTo(cx - 4, cy + 5), 2.5,
             Col::hex("#ffffff"));
  } else if (label == "enter") {
    Col green = Col::hex("#2f9a48");
    double cx = x + w / 2, cy = y + h / 2;
    p.stroke(Path().moveTo(cx - 12, cy).lineTo(cx - 3, cy + 9).lineTo(cx + 14, cy - 9), 5, green);
  } else if (!label.empty() && label != "blank") {
    TextStyle t{Face::SansBold, 20, Col::hex("#1e1e22"), Align::Center, 1};
    drawTextCentred(p, t, x + w / 2, y + h / 2, label);
  }
}

// The window of the display where the four digits show.
void safeDisplay(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  p.fill(Path().roundRect(x, y, w, h, 4), Col::hex("#0c1a10"));
  p.stroke(Path().roundRect(x, y, w, h, 4), 3, Col::hex("#2a2e32"));
}

// The lamp beside the keys: red with a closed padlock, or green and open.
void safeLamp(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool open = o.get("state") == "open";
  Col c = open ? Col::hex("#3ad86a") : Col::hex("#e0302a");
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2 - 1;
  p.fill(Path().circle(cx, cy, r),
         Paint::radial({cx - 3, cy - 3}, r * 1.2, r * 1.2, {{0, c.lighter(0.6)}, {1, c.darker(0.3)}}));
  p.stroke(Path().circle(cx, cy, r), 1.5, Col::hex("#1a1a1a"));
  Col ink = Col::hex("#1a1a1a");
  p.fill(Path().roundRect(cx - 4, cy - 1, 8, 7, 1), ink);
  if (open)
    p.stroke(Path().moveTo(cx - 2.5, cy - 1).lineTo(cx - 2.5, cy - 5).arcTo(cx + 1, cy - 5, 3.5, 3, 180, 360), 1.4,
             ink);
  else
    p.stroke(Path()
                 .moveTo(cx - 2.5, cy - 1)
                 .lineTo(cx - 2.5, cy - 4)
                 .arcTo(cx, cy - 4, 2.5, 2.5, 180, 360)
                 .lineTo(cx + 2.5, cy - 1),
             1.4, ink);
}

// The safe standing open: its heavy door swung aside and the steel inside
// with two shelves.
void safeOpen(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 420, 290, true);
  Col steel = Col::hex("#5a6068");
  p.fill(Path().rect(80, 0, 340, 290),
         Paint::radial({250, 150}, 220, 180, {{0, Col::hex("#3a3e44")}, {1, Col::hex("#101214")}}));
  p.stroke(Path().rect(80, 0, 340, 290), 6, steel.darker(0.4));
  p.fill(Path().rect(84, 170, 332, 8), metal(0, 170, 0, 178, steel));
  // The door, seen edge-on at the left, with its bolts.
  Path door;
  door.polygon({{80, 0}, {0, 14}, {0, 276}, {80, 290}});
  p.fill(door, metal(0, 0, 80, 0, steel));
  p.stroke(door, 3, steel.darker(0.6));
  for (double by : {50.0, 145.0, 240.0})
    p.fill(Path().roundRect(70, by, 22, 10, 3), metal(70, by, 92, by + 10, Col::hex("#b8bcc4")));
}

// ---------------------------------------------------------------- screens

// The old computer's screens: green letters on a dark phosphor screen.
// "style menu": a title and three numbered items in the rows the computer's
// menu touches; "message": a title, lines and, last, a hint to go back;
// "terminal": a title, lines and a button whose label is the last line;
// "help": a title, lines and, beside a telephone, the number its "glyph" gives;
// "notice": a small framed box of one or two bright lines.
void oldScreen(DrawContext& c) {
  Painter& p = c.p;
  std::string style = c.entry.get("style");
  std::vector<std::string> lines = c.lines();
  Col green = Col::hex("#8dffa8"), dim = Col::hex("#4ac86a");
  if (style == "notice") {
    p.fill(Path().roundRect(0, 0, c.w, c.h, 4), Col::hex("#06200e"));
    p.stroke(Path().roundRect(2, 2, c.w - 4, c.h - 4, 4), 2.5, green);
    TextStyle t{Face::MonoBold, 14, green, Align::Center, 1.2};
    double lh = 17, y0 = c.h / 2 - lh * static_cast<double>(lines.size()) / 2 + lh / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
      TextStyle fit = t;
      fit.size = fitSize(t, lines[i], c.w - 14, 9);
      drawTextCentred(p, fit, c.w / 2, y0 + lh * static_cast<double>(i), lines[i]);
    }
    return;
  }
  p.fill(Path().rect(0, 0, c.w, c.h),
         Paint::radial({c.w / 2, c.h / 2}, c.w * 0.7, c.h * 0.7, {{0, Col::hex("#0e3a1c")}, {1, Col::hex("#031008")}}));
  for (double y = 0; y < c.h; y += 3) p.fill(Path().rect(0, y, c.w, 1), Col(0, 0, 0, 0.18f));
  if (lines.empty()) return;
  TextStyle title{Face::MonoBold, 15, green, Align::Center, 1};
  title.size = fitSize(title, lines[0], c.w - 16, 9);
  drawTextCentred(p, title, c.w / 2, 20, lines[0]);
  p.fill(Path().rect(10, 32, c.w - 20, 1.5), dim);
  TextStyle body{Face::Mono, 11, green, Align::Center, 1.2};
  auto fitted = [&](const TextStyle& s, const std::string& text, double width) {
    TextStyle f = s;
    f.size = fitSize(s, text, width, 7);
    return f;
  };
  if (style == "menu") {
    // Rows of the three items, in the screen's own points.
    const double rows[3][2] = {{40, 80}, {89, 125.5}, {135.5, 171}};
    for (int i = 0; i < 3 && i + 1 < static_cast<int>(lines.size()); ++i) {
      double y0 = rows[i][0], y1 = rows[i][1];
      p.stroke(Path().roundRect(10, y0 + 2, c.w - 20, y1 - y0 - 4, 3), 1.2, dim);
      TextStyle item{Face::MonoBold, 13, green, Align::Left, 1};
      std::string text = std::to_string(i + 1) + "  " + lines[i + 1];
      drawTextCentred(p, fitted(item, text, c.w - 36), 20, (y0 + y1) / 2, text);
    }
    return;
  }
  size_t last = lines.size();
  if (style == "terminal" || style == "message") last = lines.size() - 1;
  double y = 48;
  for (size_t i = 1; i < last; ++i, y += 16) drawTextCentred(p, fitted(body, lines[i], c.w - 16), c.w / 2, y, lines[i]);
  if (style == "message" && lines.size() > 1) {
    TextStyle hint{Face::Mono, 10, dim, Align::Center, 1};
    drawTextCentred(p, fitted(hint, lines.back(), c.w - 16), c.w / 2, c.h - 16, "< " + lines.back() + " >");
  } else if (style == "terminal" && lines.size() > 1) {
    // The button, in the screen's own points (14,144) 208x35.5.
    Path b;
    b.roundRect(16, 146, 204, 31.5, 4);
    p.fill(b, Col::hex("#1e6a36"));
    p.stroke(b, 2, green);
    TextStyle label{Face::MonoBold, 13, Col::hex("#e8ffe8"), Align::Center, 1};
    drawTextCentred(p, fitted(label, lines.back(), 196), c.w / 2, 161.75, lines.back());
  } else if (style == "help") {
    // A telephone and the number beside it, in digits alone.
    double tx = 22, ty = 112;
    Path phone;
    phone.roundRect(tx, ty + 14, 44, 26, 6);
    p.fill(phone, green);
    p.stroke(Path().moveTo(tx - 2, ty + 10).quadTo(tx + 22, ty - 4, tx + 46, ty + 10), 7, green);
    p.fill(Path().circle(tx + 22, ty + 27, 7), Col::hex("#06200e"));
    TextStyle number{Face::MonoBold, 24, Col::hex("#e8ffe8"), Align::Left, 1};
    std::string digits = c.entry.get("glyph");
    drawTextCentred(p, fitted(number, digits, c.w - 90), 80, ty + 20, digits);
  }
}

}  // namespace

void addGroundFloorDrawers(DrawerMap& m) { m["oldscreen"] = oldScreen; }

void addGroundFloorThings(std::map<std::string, ThingDrawer>& m) {
  m["fireplace"] = fireplace;
  m["hiddenshelf"] = bookshelf;
  m["portraitplate"] = portraitPlate;
  m["portraitwall"] = portraitWall;
  m["stonepassage"] = stonePassage;
  m["oldcomputer"] = oldComputer;
  m["shelfpanel"] = shelfPanel;
  m["bookgap"] = bookGap;
  m["panelframe"] = panelFrame;
  m["panelshadows"] = panelShadows;
  m["computercloseup"] = computerCloseup;
  m["chipslot"] = chipSlot;
  m["diningroom"] = diningRoom;
  m["tapestrycover"] = tapestryCover;
  m["tapestry"] = tapestry;
  m["grandfatherclock"] = grandfatherClock;
  m["wallsafe"] = wallSafe;
  m["diningtable"] = diningTable;
  m["roomdoorway"] = roomDoorway;
  m["heartfigure"] = heartFigure;
  m["hearthollow"] = heartHollow;
  m["stonelid"] = stoneLid;
  m["handslying"] = handsLying;
  m["clockcase"] = clockCase;
  m["clockdial"] = clockDial;
  m["clockbutton"] = clockButton;
  m["clockhand"] = clockHand;
  m["safefront"] = safeFront;
  m["safekey"] = safeKey;
  m["safedisplay"] = safeDisplay;
  m["safelamp"] = safeLamp;
  m["safeopen"] = safeOpen;
}

}  // namespace assetgen

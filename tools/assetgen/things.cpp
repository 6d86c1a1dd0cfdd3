/*
 * Draws small pictures of objects by name: drawThing looks a name up in a table and calls the
 * drawer stored there with a box and a set of options. The drawers defined here work in a fixed
 * design size of their own, and a local Fit maps that design onto the caller's box until the
 * drawer returns. Within a drawer, later shapes cover earlier ones, so the order of the fills and
 * strokes is part of the picture. Options arrive as words parsed into a ThingOptions, and missing
 * or unreadable values fall back to defaults given where they are read. The table is built once,
 * on first use, from the drawers here and those that withFloors adds.
 */
#include "assetgen/things.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "assetgen/clue_answers.h"
#include "assetgen/noise.h"
#include "assetgen/text.h"

namespace assetgen {

namespace {

// For angles handed to cos and sin, which take radians; the painter's rotate and arcTo are given
// degrees instead.
constexpr double kPi = 3.14159265358979323846;

// The outline is derived from the fill colour, so a "colour" option recolours the edge together
// with the body.
Col ink(Col c) { return c.darker(0.6).withAlpha(0.9f); }

// Metal shading across a shape: light band near the top-left.
Paint metalPaint(double x0, double y0, double x1, double y1, Col c) {
  // The two points are the ends of the gradient's axis in design units and should span the shape
  // being filled. Equal x values shade from top to bottom, as for the key's shaft with (0, 6) to
  // (0, 34).
  return Paint::linear({x0, y0}, {x1, y1},
                       {{0, c.lighter(0.45)}, {0.35, c.lighter(0.1)}, {0.6, c}, {1, c.darker(0.35)}});
}

// The fill goes first, as it would otherwise cover the inner part of the line.
void outlined(Painter& p, const Path& path, const Paint& fill, Col line, double width) {
  p.fill(path, fill);
  p.stroke(path, width, line);
}

// ---------------------------------------------------------------- keys

void key(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  // Any style not named in the choices below, including a misspelt one, ends in the last branch of
  // each and gives the small brass key.
  std::string style = o.get("style", "small");
  Col c = o.col("colour", style == "big"        ? Col::hex("#8a9099")
                          : style == "silver"   ? Col::hex("#c9ced6")
                          : style == "clover"   ? Col::hex("#e0b440")
                          : style == "orange"   ? Col::hex("#f08a24")
                          : style == "cylinder" ? Col::hex("#b8bcc4")
                          : style == "coded"    ? Col::hex("#6b7280")
                                                : Col::hex("#d4a94a"));
  // In degrees; 0 is a level key with its bow on the left and its bit on the right.
  double angle = o.num("angle", 0);
  // The design box is the key's bounds once turned, so a slanted key fills
  // an icon as well as a level one fills its strip.
  double ra = std::abs(angle) * kPi / 180;
  // Width and height of a 100 x 40 rectangle after turning: 100 x 40 at 0 degrees, 40 x 100 at 90
  // and about 99 x 99 at 45. The absolute angle makes a turn to either side give the same bounds.
  double bw = 100 * std::cos(ra) + 40 * std::sin(ra), bh = 100 * std::sin(ra) + 40 * std::cos(ra);
  // Only 92% of the bounds is fitted, so the key comes out slightly larger than an exact fit: a
  // level one is scaled as a 92 x 36.8 design.
  Fit f(p, x, y, w, h, bw * 0.92, bh * 0.92);
  p.save();
  // Moves the key's centre (50, 20) to the centre of the fitted design, which lies at 0.46 of the
  // bounds. For a level key that is a shift of (-4, -1.6). It has to come before the rotation, so
  // that the shift runs along the box's axes and not the key's; turning about (50, 20) then leaves
  // the centre in place.
  p.translate(bw * 0.46 - 50, bh * 0.46 - 20);
  p.rotate(angle, 50, 20);
  Col line = ink(c);
  Paint metal = metalPaint(0, 6, 0, 34, c);
  double lw = 1.6;
  // Shaft and bit.
  Path shaft;
  // Top and thickness of the shaft, chosen together so that it stays centred on y = 20: 16.5 + 3.5
  // for the big key, 17.5 + 2.5 for the others. The bits below hang from sy + sh, so they follow
  // any change here.
  double sy = style == "big" ? 16.5 : 17.5, sh = style == "big" ? 7 : 5;
  if (style == "cylinder") {
    shaft.roundRect(30, 14, 62, 12, 3);
  } else {
    shaft.rect(30, sy, 64, sh);
  }
  Path bit;
  if (style == "cylinder") {
    // Three teeth at x = 52, 64 and 76, starting at y = 26, where the cylinder key's thicker shaft
    // ends.
    for (int i = 0; i < 3; ++i) bit.rect(52 + i * 12, 26, 5, 5);
  } else if (style == "coded") {
    bit.rect(58, sy + sh, 34, 9);
  } else if (style == "orange") {
    bit.polygon({{62, sy + sh},
                 {92, sy + sh},
                 {92, sy + sh + 8},
                 {86, sy + sh + 8},
                 {84, sy + sh + 4},
                 {78, sy + sh + 8},
                 {74, sy + sh + 4},
                 {70, sy + sh + 8},
                 {62, sy + sh + 8}});
  } else {
    // Depth of the bit; within this block it hides the outer bh, which is the height of the turned
    // key.
    double bh = style == "big" ? 13 : 10;
    // Starts one unit inside the shaft so no gap opens between them. The cut from x = 84 to 89
    // rises to 0.55 of the depth and leaves two teeth.
    bit.polygon({{76, sy + sh - 1},
                 {94, sy + sh - 1},
                 {94, sy + sh + bh},
                 {89, sy + sh + bh},
                 {89, sy + sh + bh * 0.55},
                 {84, sy + sh + bh * 0.55},
                 {84, sy + sh + bh},
                 {76, sy + sh + bh}});
  }
  Path body;
  // Shaft and bit share one path, so a single gradient runs across both.
  body.append(shaft).append(bit);
  outlined(p, body, metal, line, lw);
  if (style == "coded") {
    // Five dimples, halfway down the plate that is 9 units deep, hence the 4.5.
    for (int i = 0; i < 5; ++i) p.fill(Path().circle(62 + i * 6.5, sy + sh + 4.5, 1.6), c.darker(0.5));
  }
  // The bow.
  Path bow;
  // The shaft starts at x = 30 and each bow ends between x = 29 and 32. A narrower bow would come
  // apart from its shaft.
  if (style == "clover") {
    bow.circle(16, 12, 8).circle(16, 28, 8).circle(7, 20, 8);
    bow.rect(16, 16, 16, 8);
  } else if (style == "silver") {
    bow.polygon({{4, 20}, {17, 5}, {30, 20}, {17, 35}});
  } else if (style == "orange" || style == "coded" || style == "cylinder") {
    bow.roundRect(2, 6, 30, 28, 7);
  } else if (style == "big") {
    bow.circle(16, 20, 14);
  } else {
    bow.circle(17, 20, 12);
  }
  // The coded and cylinder keys have heads of a fixed colour, so "colour" tints only their metal;
  // for the other styles it tints the bow as well.
  Col bowCol = style == "orange"     ? c
               : style == "coded"    ? Col::hex("#30343c")
               : style == "cylinder" ? Col::hex("#e3c029")
                                     : c;
  outlined(p, bow, metalPaint(0, 4, 30, 36, bowCol), ink(bowCol), lw);
  // The hole through the bow (or a band on the plastic heads).
  if (style == "orange" || style == "coded" || style == "cylinder") {
    p.fill(Path().circle(10, 20, 3.2), Col(0.1f, 0.1f, 0.1f, 0.85f));
    if (style == "coded") p.fill(Path().rect(22, 6, 4, 28), Col::hex("#d83b3b"));
  } else if (style == "clover") {
    p.fill(Path().circle(14, 20, 3), Col(0.1f, 0.08f, 0.02f, 0.8f));
  } else {
    // The hole is a dark, partly transparent disc painted on the bow, not an opening cut in it.
    double r = style == "big" ? 7 : 6;
    p.fill(Path().circle(style == "big" ? 16 : 17, 20, r), Col(0.05f, 0.05f, 0.05f, 0.75f));
    if (style == "big")
      for (int i = 0; i < 8; ++i) {
        // Eight studs, 45 degrees apart, on a circle of radius 11, between the hole's edge at 7
        // and the bow's edge at 14.
        double a = i * kPi / 4;
        p.fill(Path().circle(16 + 11 * std::cos(a), 20 + 11 * std::sin(a), 1.4), c.lighter(0.5));
      }
  }
  // A glint.
  p.stroke(Path().moveTo(36, sy + 1.2).lineTo(70, sy + 1.2), 1.2, Col(1, 1, 1, 0.55f), 1, Cap::Round);
  p.restore();
}

// ---------------------------------------------------------------- small objects

void book(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#2f5fb0"));
  Fit f(p, x, y, w, h, 80, 100);
  Path pages;
  // The pages reach x = 72 while the cover, painted later, ends at 66. The strip left between them
  // is the book's fore-edge, and the short lines drawn next fall inside it.
  pages.roundRect(18, 10, 54, 80, 3);
  p.fill(pages, Col::hex("#efe6cf"));
  for (int i = 0; i < 6; ++i)
    p.stroke(Path().moveTo(66, 16 + i * 12).lineTo(71, 16 + i * 12), 0.8, Col(0.6f, 0.55f, 0.45f, 0.8f));
  Path cover;
  cover.roundRect(10, 6, 56, 86, 4);
  outlined(p, cover,
           Paint::linear({10, 0}, {66, 0}, {{0, c.darker(0.35)}, {0.15, c.lighter(0.15)}, {1, c.darker(0.1)}}), ink(c),
           2);
  p.fill(Path().rect(10, 6, 9, 86), c.darker(0.3));
  p.stroke(Path().roundRect(24, 16, 36, 66, 2), 1.5, Col::hex("#e8c860"));
  // Only "saturn" and "hourglass" draw a sign; with any other value, or none, the cover shows just
  // its gilt border.
  std::string mark = o.get("mark");
  Col gold = Col::hex("#f0d070");
  if (mark == "saturn") {
    // A ringed planet.
    p.fill(Path().circle(42, 49, 10), gold);
    p.save();
    // Tilts the ring about the planet's own centre; the save and restore around it keep the turn
    // from reaching anything drawn later.
    p.rotate(-20, 42, 49);
    p.stroke(Path().ellipse(42, 49, 17, 5), 2, gold);
    p.restore();
  } else if (mark == "hourglass") {
    p.fill(Path().polygon({{32, 32}, {52, 32}, {44, 49}, {52, 66}, {32, 66}, {40, 49}}), gold);
    p.stroke(Path().moveTo(30, 31).lineTo(54, 31), 2, gold);
    p.stroke(Path().moveTo(30, 67).lineTo(54, 67), 2, gold);
  }
}

void magnifier(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Path handle;
  handle.moveTo(58, 58).lineTo(88, 88);
  // The same line is stroked twice, 14 wide in dark and then 9 wide in wood colours, which leaves
  // a dark edge of 2.5 units on each side.
  p.stroke(handle, 14, Col::hex("#3a2416"), 1, Cap::Round);
  p.stroke(handle, 9, Paint::linear({60, 60}, {88, 88}, Col::hex("#8a5a32"), Col::hex("#4a2c18")), 1, Cap::Round);
  Path lens;
  // The lens is painted after the handle because its rim must cover the handle's rounded end: the
  // handle starts at (58, 58), and the lens circle crosses that diagonal near (59, 59).
  lens.circle(40, 40, 27);
  p.fill(lens, Paint::radial({32, 30}, 34, 34, {{0, Col(0.85f, 0.95f, 1, 0.85f)}, {1, Col(0.45f, 0.65f, 0.8f, 0.6f)}}));
  p.stroke(lens, 7, metalPaint(10, 10, 70, 70, Col::hex("#c9a24a")));
  // Arc angles are in degrees, with 180 at the left and 270 at the top, so 200 to 260 puts the
  // gleam at the upper left, on the side metalPaint lights.
  p.stroke(Path().arcTo(40, 40, 19, 19, 200, 260), 3, Col(1, 1, 1, 0.8f), 1, Cap::Round);
}

void bulb(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col glass = o.col("colour", Col(0.92f, 0.95f, 1.0f, 1));
  bool lit = o.flag("lit");
  Fit f(p, x, y, w, h, 70, 100);
  // The halo goes under the glass. Its gradient reaches zero alpha at radius 34, the radius of the
  // circle itself, so no edge shows where it ends.
  if (lit) p.fill(Path().circle(35, 38, 34), glow({35, 38}, 34, glass.withAlpha(0.5f)));
  Path g;
  g.moveTo(22, 64).cubicTo(10, 50, 8, 36, 12, 26).cubicTo(18, 8, 52, 8, 58, 26).cubicTo(62, 36, 60, 50, 48, 64).close();
  p.fill(g, Paint::radial({26, 26}, 40, 44, {{0, glass.lighter(0.7).withAlpha(0.95f)}, {1, glass.withAlpha(0.8f)}}));
  p.stroke(g, 2, ink(glass.darker(0.2)));
  // Filament.
  Col fil = lit ? Col::hex("#fff2a0") : Col::hex("#6a5a40");
  // The filament follows the glass, so it is drawn on top of it; the base painted next covers its
  // lowest ends.
  p.stroke(Path().moveTo(30, 62).lineTo(30, 42).lineTo(33, 36).lineTo(37, 42).lineTo(40, 36).lineTo(40, 62), 1.6, fil);
  // Screw base.
  Path base;
  base.roundRect(22, 62, 26, 22, 3);
  p.fill(base, metalPaint(22, 62, 48, 84, Col::hex("#b0b4b8")));
  for (int i = 0; i < 4; ++i)
    p.stroke(Path().moveTo(22, 66 + i * 5).lineTo(48, 68 + i * 5), 1.2, Col(0.35f, 0.36f, 0.38f, 0.8f));
  p.fill(Path().roundRect(29, 84, 12, 8, 3), Col::hex("#3a3a3a"));
  p.stroke(Path().arcTo(35, 30, 16, 16, 200, 250), 3, Col(1, 1, 1, 0.7f), 1, Cap::Round);
}

void chip(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 70);
  Col pin = Col::hex("#d9c27a");
  // Pins start at x = 17 and step by 10, so the last ends at 82, inside the body's 10 to 90. Both
  // rows run two units under the body, which is painted afterwards and hides their inner ends.
  for (int i = 0; i < 7; ++i) {
    p.fill(Path().rect(17 + i * 10, 4, 5, 10), pin);
    p.fill(Path().rect(17 + i * 10, 56, 5, 10), pin);
  }
  Path body;
  body.roundRect(10, 12, 80, 46, 4);
  outlined(p, body, Paint::linear({0, 12}, {0, 58}, Col::hex("#3b3f47"), Col::hex("#1b1d22")), Col::hex("#0b0c0f"), 2);
  p.fill(Path().circle(20, 22, 3), Col::hex("#59606c"));
  p.fill(Path().roundRect(34, 24, 34, 22, 2), Col::hex("#2a9d8f"));
  for (int i = 0; i < 3; ++i) p.stroke(Path().moveTo(38, 29 + i * 6).lineTo(64, 29 + i * 6), 1.2, Col::hex("#a8e6cf"));
}

void emblem(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 100);
  Col stone = o.col("colour", Col::hex("#9a958a"));
  // A fraction is cut off, so "mark=2.9" counts as 2. The number sets how many bars are carved and
  // also shifts the grain's seed, so emblems with different marks do not share one stone pattern.
  int mark = static_cast<int>(o.num("mark", 1));
  Path disc;
  disc.circle(50, 50, 44);
  p.fill(disc, Paint::radial({40, 36}, 60, 60, {{0, stone.lighter(0.25)}, {1, stone.darker(0.3)}})
                   .withGrain(0.08f, grainTexture(77 + mark, 0.25)));
  p.stroke(disc, 3, ink(stone));
  p.stroke(Path().circle(50, 50, 35), 2.5, stone.darker(0.3));
  // The emblem's own sign: I, II, III as carved bars.
  for (int i = 0; i < mark; ++i) {
    // Centres the row of bars on x = 50 at a spacing of 13: one bar at 50, two at 43.5 and 56.5,
    // three at 37, 50 and 63. Three bars reach from 33 to 67, just within the cross lines from 32
    // to 68; a fourth would stick out.
    double cx = 50 + (i - (mark - 1) / 2.0) * 13;
    Path bar;
    bar.roundRect(cx - 4, 30, 8, 40, 2);
    p.fill(bar, stone.darker(0.45));
    p.stroke(Path().moveTo(cx - 4, 31).lineTo(cx - 4, 69), 1.2, stone.lighter(0.35));
  }
  p.stroke(Path().moveTo(32, 28).lineTo(68, 28), 3, stone.darker(0.45));
  p.stroke(Path().moveTo(32, 72).lineTo(68, 72), 3, stone.darker(0.45));
}

void film(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Col metal = Col::hex("#a7adb6");
  // A strip leaving the reel.
  Path strip;
  // Painted before the reel, which covers the end where the strip leaves it.
  strip.moveTo(62, 76).lineTo(96, 90).lineTo(92, 99).lineTo(58, 86).close();
  p.fill(strip, Col::hex("#2b2218"));
  // The holes step 8 across and 3.3 down to follow the strip's slope, which falls 14 over a width
  // of 34.
  for (int i = 0; i < 4; ++i) p.fill(Path().rect(66 + i * 8, 80 + i * 3.3, 3, 3), Col::hex("#d8c9a0"));
  Path reel;
  reel.circle(46, 46, 40);
  outlined(p, reel, metalPaint(6, 6, 86, 86, metal), ink(metal), 2.5);
  p.fill(Path().circle(46, 46, 30), Col::hex("#3a2d20"));
  p.fill(Path().circle(46, 46, 13), metalPaint(33, 33, 59, 59, metal));
  for (int i = 0; i < 5; ++i) {
    // Five openings, 72 degrees apart; the quarter turn taken off puts the first one at the top.
    double a = i * 2 * kPi / 5 - kPi / 2;
    p.fill(Path().circle(46 + 21 * std::cos(a), 46 + 21 * std::sin(a), 6.5), Col::hex("#111111"));
  }
  p.fill(Path().circle(46, 46, 4), Col::hex("#222222"));
}

void heartGem(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#2fb86a"));
  Fit f(p, x, y, w, h, 100, 100);
  Path heart;
  // The two halves mirror each other about x = 50, control points included: (6, 48) on the left
  // answers (94, 48) on the right. Change both sides together or the heart goes lopsided.
  heart.moveTo(50, 88)
      .cubicTo(20, 66, 6, 48, 10, 30)
      .cubicTo(14, 12, 40, 8, 50, 28)
      .cubicTo(60, 8, 86, 12, 90, 30)
      .cubicTo(94, 48, 80, 66, 50, 88)
      .close();
  p.fill(heart, Paint::radial({38, 30}, 60, 60, {{0, c.lighter(0.55)}, {0.5, c}, {1, c.darker(0.45)}}));
  // Facets.
  Col fl = c.lighter(0.4).withAlpha(0.6f);
  p.stroke(Path().moveTo(50, 28).lineTo(50, 88), 1.4, fl);
  p.stroke(Path().moveTo(14, 34).lineTo(50, 52).lineTo(86, 34), 1.4, fl);
  // The edge comes after the facets, so it lies over their outer ends.
  p.stroke(heart, 2.5, ink(c));
  p.fill(Path().ellipse(30, 28, 8, 5), Col(1, 1, 1, 0.65f));
}

void clockHands(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Col c = Col::hex("#1e1e24");
  Col brass = Col::hex("#c8a040");
  p.save();
  // Each hand is drawn pointing straight up and turned about (50, 58), where the hub is painted
  // last over both. Every turn has its own save and restore; without them the second angle would
  // add to the first.
  p.rotate(-40, 50, 58);
  Path hour;
  hour.polygon({{44, 62}, {45, 30}, {38, 28}, {50, 10}, {62, 28}, {55, 30}, {56, 62}});
  outlined(p, hour, metalPaint(38, 10, 62, 62, c), brass, 2.5);
  p.restore();
  p.save();
  p.rotate(35, 50, 58);
  Path minute;
  // The tip at y = -2 lies above the design before the turn. Turned by 35 degrees, the hand, 60
  // long, reaches up only to about y = 9, so it stays inside the box; a smaller angle can push it
  // out.
  minute.polygon({{46, 60}, {46.5, 14}, {41, 12}, {50, -2}, {59, 12}, {53.5, 14}, {54, 60}});
  outlined(p, minute, metalPaint(41, -2, 59, 60, c), brass, 2.5);
  p.restore();
  p.fill(Path().circle(50, 58, 9), metalPaint(41, 49, 59, 67, brass));
  p.fill(Path().circle(50, 58, 3), c);
}

void goldBag(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Col cloth = Col::hex("#a07848");
  Path bag;
  bag.moveTo(36, 30).cubicTo(10, 46, 8, 88, 30, 94).lineTo(70, 94).cubicTo(92, 88, 90, 46, 64, 30).close();
  // The radial centre at (40, 56) is left of the bag's middle, which puts the light on that side.
  p.fill(bag, Paint::radial({40, 56}, 60, 60, {{0, cloth.lighter(0.25)}, {1, cloth.darker(0.35)}})
                  .withGrain(0.06f, grainTexture(5, 0.6)));
  p.stroke(bag, 2.5, ink(cloth));
  Path neck;
  neck.moveTo(34, 30).lineTo(40, 14).lineTo(60, 14).lineTo(66, 30).close();
  p.fill(neck, cloth.darker(0.1));
  p.stroke(neck, 2, ink(cloth));
  p.stroke(Path().moveTo(33, 30).lineTo(67, 30), 4, Col::hex("#5a3a1a"), 1, Cap::Round);
  // Coins spilling on top.
  Col gold = Col::hex("#f2c43a");
  // The third coin lies between the other two and lower, so coming last it covers parts of both
  // and the heap reads from back to front.
  for (auto [cx, cy] : std::vector<std::pair<double, double>>{{44, 12}, {56, 10}, {50, 16}}) {
    p.fill(Path().ellipse(cx, cy, 7, 4), metalPaint(cx - 7, cy - 4, cx + 7, cy + 4, gold));
    p.stroke(Path().ellipse(cx, cy, 7, 4), 1, ink(gold));
  }
  p.fill(Path().circle(50, 62, 12), gold.withAlpha(0.9f));
  // The size counts in design units here, as the text goes through the same scaling as the shapes
  // and grows with the bag.
  TextStyle st{Face::SerifBold, 16, Col::hex("#6b4a10"), Align::Center, 1};
  drawTextCentred(p, st, 50, 62, "$");
}

void bottle(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col glass = o.col("colour", Col::hex("#2d5a3a"));
  double angle = o.num("angle", 0);
  Fit f(p, x, y, w, h, 40, 100);
  p.save();
  // Turns about the centre of the 40 x 100 design. Unlike the key, the fit does not widen with the
  // angle, so a slanted bottle reaches past its box: lying flat, it spans 100 units where the
  // design is 40 wide.
  p.rotate(angle, 20, 50);
  Path b;
  b.moveTo(15, 4)
      .lineTo(25, 4)
      .lineTo(25, 28)
      .cubicTo(36, 34, 36, 40, 36, 46)
      .lineTo(36, 94)
      .cubicTo(36, 97, 34, 98, 31, 98)
      .lineTo(9, 98)
      .cubicTo(6, 98, 4, 97, 4, 94)
      .lineTo(4, 46)
      .cubicTo(4, 40, 4, 34, 15, 28)
      .close();
  p.fill(b,
         Paint::linear({4, 0}, {36, 0}, {{0, glass.darker(0.3)}, {0.3, glass.lighter(0.25)}, {1, glass.darker(0.4)}}));
  p.stroke(b, 1.8, ink(glass));
  p.fill(Path().roundRect(14, 0, 12, 9, 2), Col::hex("#a8784a"));
  // Label.
  p.fill(Path().rect(6, 56, 28, 24), Col::hex("#efe2c0"));
  p.stroke(Path().rect(8, 58, 24, 20), 0.8, Col::hex("#8a2a2a"));
  p.fill(Path().rect(12, 64, 16, 2.5), Col::hex("#8a2a2a"));
  p.fill(Path().rect(14, 69, 12, 1.6), Col::hex("#6a5a40"));
  // The rolled paper is laid over both glass and label. Its alpha of 0.75 lets them show through,
  // so it looks as if it were inside the bottle.
  if (o.flag("message")) {
    p.fill(Path().roundRect(14, 40, 12, 40, 3), Col(0.95f, 0.9f, 0.75f, 0.75f));
    p.stroke(Path().moveTo(16, 48).lineTo(24, 48), 0.8, Col(0.4f, 0.3f, 0.2f, 0.7f));
  }
  p.stroke(Path().moveTo(9, 48).lineTo(9, 90), 2, Col(1, 1, 1, 0.35f), 1, Cap::Round);
  p.restore();
}

void medallion(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 100);
  Col gold = Col::hex("#e9b83a");
  Path disc;
  disc.circle(50, 50, 44);
  p.fill(disc, Paint::radial({38, 34}, 64, 64, {{0, gold.lighter(0.45)}, {0.6, gold}, {1, gold.darker(0.4)}}));
  p.stroke(disc, 3, ink(gold));
  p.stroke(Path().circle(50, 50, 36), 1.8, gold.darker(0.35));
  // Twenty-four beads, 15 degrees apart, at radius 40, halfway between the inner ring at 36 and
  // the disc's edge at 44.
  for (int i = 0; i < 24; ++i) {
    double a = i * 2 * kPi / 24;
    p.fill(Path().circle(50 + 40 * std::cos(a), 50 + 40 * std::sin(a), 1.4), gold.darker(0.3));
  }
  // "crown" is the default and "shield" has a branch of its own; any other word gets the lion.
  std::string mark = o.get("mark", "crown");
  Col relief = gold.darker(0.4);
  if (mark == "crown") {  // greatness
    p.fill(Path().polygon({{28, 64}, {26, 36}, {38, 50}, {50, 30}, {62, 50}, {74, 36}, {72, 64}}), relief);
    p.fill(Path().rect(28, 64, 44, 7), relief);
  } else if (mark == "shield") {  // bravery
    Path s;
    s.moveTo(30, 30)
        .lineTo(70, 30)
        .lineTo(70, 50)
        .cubicTo(70, 64, 60, 72, 50, 78)
        .cubicTo(40, 72, 30, 64, 30, 50)
        .close();
    p.fill(s, relief);
    p.stroke(Path().moveTo(50, 34).lineTo(50, 72), 3, gold.lighter(0.2));
    p.stroke(Path().moveTo(34, 48).lineTo(66, 48), 3, gold.lighter(0.2));
  } else {  // courage: a lion's head
    // The spiky star is the mane and the plain disc over it the face. Eyes and nose reuse the
    // relief colour so they stand out from the lighter face.
    p.fill(Path().star(50, 50, 26, 18, 12, 0), relief);
    p.fill(Path().circle(50, 52, 14), gold.darker(0.15));
    p.fill(Path().circle(45, 48, 2.2), relief);
    p.fill(Path().circle(55, 48, 2.2), relief);
    p.fill(Path().polygon({{46, 56}, {54, 56}, {50, 61}}), relief);
  }
}

void battery(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 70);
  Path body;
  body.roundRect(8, 14, 84, 52, 5);
  outlined(p, body, Paint::linear({0, 14}, {0, 66}, Col::hex("#3d4450"), Col::hex("#1e232b")), Col::hex("#0c0e12"), 2);
  p.fill(Path().rect(8, 14, 84, 14), Col::hex("#e3b21a"));
  // The terminals begin above the case and overlap its top by two units, so they look fixed to it.
  p.fill(Path().roundRect(18, 4, 16, 12, 2), metalPaint(18, 4, 34, 16, Col::hex("#b9bec6")));
  p.fill(Path().roundRect(66, 4, 16, 12, 2), metalPaint(66, 4, 82, 16, Col::hex("#b9bec6")));
  // A lightning sign.
  p.fill(Path().polygon({{52, 32}, {40, 50}, {49, 50}, {45, 62}, {60, 42}, {51, 42}, {56, 32}}), Col::hex("#e3b21a"));
  TextStyle st{Face::SansBold, 10, Col::hex("#1e232b"), Align::Center, 1};
  // Each sign stands below the middle of its terminal, 18 + 8 = 26 and 66 + 8 = 74, and at half
  // the height of the yellow band, y = 21.
  drawTextCentred(p, st, 26, 21, "+");
  drawTextCentred(p, st, 74, 21, "-");
}

void shovel(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  p.save();
  // Shaft, grip and blade are laid out upright and turned as one about the middle of the design.
  // Nothing lies much more than 50 units from that point, so the shovel stays about within its box
  // at other angles too.
  p.rotate(-40, 50, 50);
  p.stroke(Path().moveTo(50, 8).lineTo(50, 62), 7,
           Paint::linear({46, 0}, {54, 0}, Col::hex("#b07a46"), Col::hex("#6b4526")), 1, Cap::Round);
  p.stroke(Path().moveTo(40, 8).lineTo(60, 8), 6, Col::hex("#3b2a1a"), 1, Cap::Round);
  Path blade;
  blade.moveTo(36, 60)
      .lineTo(64, 60)
      .lineTo(64, 80)
      .cubicTo(64, 90, 56, 98, 50, 100)
      .cubicTo(44, 98, 36, 90, 36, 80)
      .close();
  outlined(p, blade, metalPaint(36, 60, 64, 100, Col::hex("#9aa3ad")), Col::hex("#3b4047"), 2);
  p.restore();
}

void sword(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 100);
  p.save();
  // Unturned, the sword hangs with its point down at y = 100 and its pommel at the top, so "angle"
  // is counted from that position.
  p.rotate(o.num("angle", -45), 50, 50);
  Path blade;
  blade.polygon({{44, 30}, {56, 30}, {56, 84}, {50, 100}, {44, 84}});
  outlined(p, blade, Paint::linear({44, 0}, {56, 0}, Col::hex("#f2f5f8"), Col::hex("#8a94a0")), Col::hex("#3c444e"), 2);
  p.stroke(Path().moveTo(50, 32).lineTo(50, 88), 1.5, Col(0.5f, 0.55f, 0.6f, 0.8f));
  Path guard;
  guard.roundRect(28, 23, 44, 9, 4);
  outlined(p, guard, metalPaint(28, 23, 72, 32, Col::hex("#d4a640")), Col::hex("#5a4010"), 2);
  p.fill(Path().roundRect(45, 6, 10, 18, 2), Col::hex("#5a3418"));
  p.fill(Path().circle(50, 5, 6), metalPaint(44, -1, 56, 11, Col::hex("#d4a640")));
  p.restore();
}

void shieldThing(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 110);
  Col c = o.col("colour", Col::hex("#8c2a2a"));
  Path s;
  s.moveTo(10, 10)
      .lineTo(90, 10)
      .lineTo(90, 50)
      .cubicTo(90, 80, 70, 96, 50, 106)
      .cubicTo(30, 96, 10, 80, 10, 50)
      .close();
  p.fill(s, Paint::radial({40, 40}, 70, 80, {{0, c.lighter(0.25)}, {1, c.darker(0.35)}}));
  // The rim runs along the same path as the fill, so a change to the outline moves both.
  p.stroke(s, 6, metalPaint(10, 10, 90, 106, Col::hex("#c8ccd2")));
  p.fill(Path().rect(44, 14, 12, 86), Col::hex("#e6c35a"));
  p.fill(Path().rect(14, 44, 72, 12), Col::hex("#e6c35a"));
  for (auto [cx, cy] : std::vector<std::pair<double, double>>{{18, 18}, {82, 18}, {50, 96}})
    p.fill(Path().circle(cx, cy, 2.5), Col::hex("#e8ecf0"));
}

void corkscrew(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Path handle;
  handle.roundRect(14, 10, 72, 16, 8);
  outlined(p, handle, Paint::linear({0, 10}, {0, 26}, Col::hex("#a8744a"), Col::hex("#5e3a20")), Col::hex("#2e1a0c"),
           2);
  p.stroke(Path().moveTo(50, 26).lineTo(50, 40), 4, metalPaint(48, 26, 52, 40, Col::hex("#b8bec6")));
  Path spiral;
  for (int i = 0; i <= 80; ++i) {
    // Five turns while y goes from 40 to 92. The swing shrinks from 9 units at the stem to 6.3 at
    // the tip. With 80 steps each turn gets 16 points, enough to look round; more turns would need
    // more steps. At t = 0 the curve is at (50, 40), where the stem ends.
    double t = i / 80.0, yy = 40 + t * 52, xx = 50 + 9 * std::sin(t * 5 * 2 * kPi) * (1 - t * 0.3);
    if (i == 0) spiral.moveTo(xx, yy);
    else spiral.lineTo(xx, yy);
  }
  // A dark line under a narrower light one gives the wire an edge one unit wide on both sides.
  p.stroke(spiral, 4.5, Col::hex("#3c434c"), 1, Cap::Round);
  p.stroke(spiral, 2.5, Col::hex("#c9ced6"), 1, Cap::Round);
}

void crowbar(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 100, 100);
  Path bar;
  bar.moveTo(18, 86).lineTo(74, 22).cubicTo(80, 14, 90, 14, 92, 24).cubicTo(93, 30, 88, 32, 86, 28);
  // Twelve units of dark under eight of red leave an edge of two on each side, even round the
  // hook, where a separate outline would have to follow the curve.
  p.stroke(bar, 12, Col::hex("#3a0e0e"), 1, Cap::Round);
  p.stroke(bar, 8, Paint::linear({18, 86}, {90, 20}, Col::hex("#c23a2e"), Col::hex("#7a1c16")), 1, Cap::Round);
  p.stroke(Path().moveTo(18, 86).lineTo(10, 84), 6, Col::hex("#8a8f99"), 1, Cap::Round);
}

void valve(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 100, 100);
  // Three looks: "fixed", "mounted" and, for any other value or none, the broken valve.
  bool fixed = o.get("state") == "fixed";
  Col red = Col::hex("#d23a2e");
  // Body with its stem.
  Path body;
  body.roundRect(36, 56, 28, 36, 4);
  outlined(p, body, metalPaint(36, 56, 64, 92, Col::hex("#8d96a1")), Col::hex("#2d3238"), 2);
  p.fill(Path().rect(46, 36, 8, 22), metalPaint(46, 36, 54, 58, Col::hex("#a8b0ba")));
  // A valve held in a chuck ("state=mounted") shows its hand wheel edge-on:
  // the same red wheel, with neither the crack nor the mended rim in view,
  // as one picture stands for it before and after the repair.
  if (o.get("state") == "mounted") {
    Path rim;
    rim.ellipse(50, 34, 28, 7);
    p.stroke(rim, 8, red.darker(0.4));
    p.stroke(rim, 5.5, red.darker(0.1));
    p.fill(Path().ellipse(50, 34, 7, 4), metalPaint(43, 30, 57, 38, Col::hex("#c0c6ce")));
    // Returning here is enough to undo the scaling, as the destructor of Fit restores the painter.
    return;
  }
  // Hand wheel.
  Path wheel;
  wheel.circle(50, 34, 28);
  p.stroke(wheel, 8, red.darker(0.4));
  p.stroke(wheel, 5.5, fixed ? red.lighter(0.1) : red.darker(0.1));
  for (int i = 0; i < 3; ++i) {
    // The repaired wheel has its spokes at 0, 120 and 240 degrees. The broken one is turned on by
    // 0.4 radians, about 23 degrees, and goes without its second spoke.
    double a = i * 2 * kPi / 3 + (fixed ? 0 : 0.4);
    bool broken = !fixed && i == 1;
    if (broken) continue;
    p.stroke(Path().moveTo(50, 34).lineTo(50 + 26 * std::cos(a), 34 + 26 * std::sin(a)), 5, red.darker(0.2));
  }
  p.fill(Path().circle(50, 34, 7), metalPaint(43, 27, 57, 41, Col::hex("#c0c6ce")));
  if (!fixed) {
    // A crack across the rim.
    p.stroke(Path().moveTo(68, 12).lineTo(72, 20).lineTo(68, 24).lineTo(74, 30), 2, Col::hex("#1a1a1a"));
  } else {
    // The mended valve gets a gleam and a small star where the broken one shows its crack, so the
    // two differ clearly even at icon size.
    p.stroke(Path().arcTo(50, 34, 22, 22, 200, 250), 2.5, Col(1, 1, 1, 0.7f), 1, Cap::Round);
    p.fill(Path().star(78, 12, 8, 3, 4, -90), Col(1, 1, 0.8f, 0.9f));
  }
}

void keycard(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  // Card and edge follow this colour; the contact plate and the dark stripe keep theirs.
  Col c = o.col("colour", Col::hex("#2a6fd6"));
  Fit f(p, x, y, w, h, 100, 64);
  Path card;
  card.roundRect(4, 4, 92, 56, 6);
  outlined(p, card, Paint::linear({4, 4}, {96, 60}, c.lighter(0.25), c.darker(0.25)), ink(c), 2);
  p.fill(Path().roundRect(12, 18, 18, 14, 2), metalPaint(12, 18, 30, 32, Col::hex("#e0c060")));
  p.fill(Path().rect(4, 42, 92, 8), Col(0.05f, 0.08f, 0.15f, 0.8f));
  p.fill(Path().circle(76, 22, 9), Col(1, 1, 1, 0.25f));
  p.stroke(Path().circle(76, 22, 9), 1.5, Col(1, 1, 1, 0.7f));
  p.stroke(Path().moveTo(72, 22).lineTo(80, 22), 1.5, Col(1, 1, 1, 0.7f));
}

void gasCan(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit f(p, x, y, w, h, 90, 100);
  Col red = Col::hex("#c8281e");
  Path can;
  can.moveTo(14, 26)
      .lineTo(62, 26)
      .lineTo(80, 44)
      .lineTo(80, 92)
      .cubicTo(80, 96, 78, 98, 74, 98)
      .lineTo(16, 98)
      .cubicTo(12, 98, 10, 96, 10, 92)
      .lineTo(10, 30)
      .close();
  outlined(p, can,
           Paint::linear({10, 0}, {80, 0}, {{0, red.darker(0.3)}, {0.35, red.lighter(0.2)}, {1, red.darker(0.35)}}),
           ink(red), 2.5);
  Path handle;
  handle.roundRect(18, 10, 34, 14, 5);
  // The handle is stroked and not filled, so whatever is behind the can shows through the grip.
  p.stroke(handle, 5, red.darker(0.25));
  p.fill(Path().rect(64, 14, 10, 16), Col::hex("#e0b020"));
  // Both bars of the cross lie in one path, the second moveTo lifting the pen between them.
  p.stroke(Path().moveTo(24, 50).lineTo(66, 86).moveTo(66, 50).lineTo(24, 86), 5, red.darker(0.35), 1, Cap::Round);
}

void king(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#b9b2a4"));
  Fit f(p, x, y, w, h, 60, 110);
  // One gradient, fixed to the design from x = 10 to 50, serves plinth, robe and head, so the
  // light falls across the whole figure instead of starting anew on each part.
  Paint stone = Paint::linear({10, 0}, {50, 0}, {{0, c.lighter(0.3)}, {0.5, c}, {1, c.darker(0.35)}});
  Col line = ink(c);
  // Plinth, robe, shield, head and crown.
  outlined(p, Path().roundRect(8, 96, 44, 12, 2), stone, line, 1.6);
  Path robe;
  robe.moveTo(18, 96)
      .lineTo(14, 56)
      .cubicTo(14, 44, 22, 38, 30, 38)
      .cubicTo(38, 38, 46, 44, 46, 56)
      .lineTo(42, 96)
      .close();
  outlined(p, robe, stone, line, 1.6);
  outlined(p, Path().circle(30, 28, 10), stone, line, 1.6);
  Path crown;
  // The crown's lower edge at y = 20 lies just under the top of the head at y = 18, so it has to
  // be painted after the head to sit on it.
  crown.polygon({{20, 20}, {19, 8}, {25, 14}, {30, 4}, {35, 14}, {41, 8}, {40, 20}});
  outlined(p, crown, metalPaint(19, 4, 41, 20, Col::hex("#d8b048")), Col::hex("#6a4c10"), 1.4);
  Path sh;
  sh.moveTo(8, 58).lineTo(26, 58).lineTo(26, 72).cubicTo(26, 80, 20, 84, 17, 86).cubicTo(14, 84, 8, 80, 8, 72).close();
  outlined(p, sh, c.darker(0.2), line, 1.4);
  p.stroke(Path().moveTo(44, 50).lineTo(52, 24), 3, c.darker(0.25), 1, Cap::Round);  // a sword held up
  p.stroke(Path().moveTo(48, 40).lineTo(55, 42), 2, c.darker(0.25));
}

// ---------------------------------------------------------------- scene objects

void stoneLion(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#9b978d"));
  bool faceLeft = o.get("facing") == "left";
  Fit f(p, x, y, w, h, 100, 100);
  // The lion is drawn facing right. For "facing=left" everything that follows is mirrored about x
  // = 50, so one set of shapes serves both; any other value leaves it facing right.
  if (faceLeft) p.scaleBy(-1, 1, 50, 50);
  auto tex = grainTexture(31, 0.15);
  Paint stone = Paint::linear({0, 0}, {100, 100}, {{0, c.lighter(0.25)}, {1, c.darker(0.35)}});
  stone.withGrain(0.08f, tex);
  Col line = c.darker(0.55);
  // Pedestal.
  outlined(p, Path().rect(6, 80, 88, 18), Paint::linear({0, 80}, {0, 98}, c.darker(0.05), c.darker(0.4)), line, 1.5);
  // Body lying, head up to the right.
  Path body;
  body.moveTo(12, 80).cubicTo(10, 62, 20, 52, 40, 52).lineTo(62, 52).cubicTo(72, 52, 78, 60, 80, 80).close();
  outlined(p, body, stone, line, 1.5);
  // Mane and head.
  Path mane;
  // Mane before face: the face ellipse covers the middle of the star and leaves just the points
  // showing round it.
  mane.star(70, 38, 26, 19, 14, 0);
  outlined(p, mane, Paint::radial({66, 34}, 30, 30, {{0, c.lighter(0.15)}, {1, c.darker(0.3)}}).withGrain(0.08f, tex),
           line, 1.5);
  Path face;
  face.ellipse(72, 40, 14, 15);
  outlined(p, face, Paint::radial({68, 34}, 18, 18, {{0, c.lighter(0.3)}, {1, c.darker(0.1)}}), line, 1.2);
  p.fill(Path().circle(67, 35, 2), c.darker(0.7));
  p.fill(Path().circle(78, 35, 2), c.darker(0.7));
  p.fill(Path().polygon({{69, 42}, {76, 42}, {72.5, 46}}), c.darker(0.6));
  // A dark opening below the nose, drawn only when the "mouth" word is given.
  if (o.flag("mouth")) p.fill(Path().ellipse(72.5, 50, 6, 3.5), c.darker(0.75));
  // Front paws.
  outlined(p, Path().roundRect(56, 72, 18, 9, 4), stone, line, 1.2);
  outlined(p, Path().roundRect(72, 72, 14, 9, 4), stone, line, 1.2);
  // Tail.
  p.stroke(Path().moveTo(14, 66).cubicTo(2, 60, 4, 48, 10, 46), 3, c.darker(0.2), 1, Cap::Round);
}

void box(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  // "open" and "key" give the same picture with the lid up, "keyturn" a closed box with a key in
  // its lock, and anything else the closed box with an empty keyhole.
  std::string state = o.get("state", "closed");
  Col wood = o.col("colour", Col::hex("#7a4a26"));
  Col brass = Col::hex("#d0a13f");
  Fit f(p, x, y, w, h, 142, 135);
  auto tex = woodTexture(8, 0.08);
  Paint woodPaint = Paint::linear({0, 60}, {0, 120}, wood.lighter(0.12), wood.darker(0.25));
  woodPaint.withGrain(0.07f, tex);
  Col line = wood.darker(0.6);
  // Shadow on the desk.
  p.fill(Path().ellipse(71, 121, 62, 8), Col(0, 0, 0, 0.35f));
  // The body.
  Path front;
  front.roundRect(16, 66, 110, 52, 4);
  outlined(p, front, woodPaint, line, 2);
  p.stroke(Path().moveTo(16, 80).lineTo(126, 80), 2, brass.darker(0.1));
  if (state == "open" || state == "key") {
    // The lid stands open behind, the inside shows.
    Path lid;
    lid.moveTo(18, 66).lineTo(30, 24).lineTo(112, 24).lineTo(124, 66).close();
    outlined(p, lid, Paint::linear({0, 24}, {0, 66}, wood.lighter(0.2), wood.darker(0.1)).withGrain(0.07f, tex), line,
             2);
    // The lining is set in from the lid's edges so a wooden frame stays visible, and the dark
    // strip drawn next covers the joint between lid and body.
    p.fill(Path().polygon({{26, 62}, {36, 30}, {106, 30}, {116, 62}}), Col::hex("#5a1e22"));
    p.fill(Path().roundRect(20, 60, 102, 10, 2), Col::hex("#3a1014"));
  } else {
    Path lid;
    lid.roundRect(12, 46, 118, 24, 6);
    outlined(p, lid, Paint::linear({0, 46}, {0, 70}, wood.lighter(0.25), wood.darker(0.05)).withGrain(0.07f, tex), line,
             2);
    p.stroke(Path().moveTo(14, 58).lineTo(128, 58), 2, brass.darker(0.1));
  }
  // Brass corners and the lock plate.
  for (double cx : {20.0, 122.0}) p.fill(Path().rect(cx - 5, 108, 10, 10), brass);
  Path plate;
  plate.roundRect(60, 72, 22, 26, 3);
  outlined(p, plate, metalPaint(60, 72, 82, 98, brass), brass.darker(0.5), 1.5);
  if (state == "keyturn") {
    // The small key stands in the lock, its tip in the keyhole and its ring
    // out in front of the plate, turned part of the way.
    p.fill(Path().rect(69, 80, 4, 10), Col::hex("#2a1a08"));
    p.save();
    // The keyhole becomes the origin, and the turn after it is about that point. Swapping the two
    // calls would swing the key away from the lock.
    p.translate(71, 86);
    p.rotate(120);
    // This box is chosen so that the key's tip lands on the origin. The small key's 92 x 36.8
    // design fits 52 x 20 at a scale of about 0.543 and is centred from x = -49; its tip, 90 units
    // further in, comes out at about -0.1. Changing the box, or the margins in key, moves the tip
    // out of the hole.
    key(p, -50, -10, 52, 20, ThingOptions::parse("style=small"));
    p.restore();
  } else {
    p.fill(Path().circle(71, 82, 3), Col::hex("#1c1208"));
    p.fill(Path().polygon({{69.5, 83}, {72.5, 83}, {73.5, 92}, {68.5, 92}}), Col::hex("#1c1208"));
  }
}

void door(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col wood = o.col("colour", Col::hex("#6b3a1e"));
  std::string state = o.get("state", "closed");
  // Stretched to fill the box exactly, so the slab meets the edges of its doorway whatever the
  // box's proportions.
  Fit f(p, x, y, w, h, 96, 156, true);
  Col line = wood.darker(0.6);
  if (state == "open") {
    // The doorway: a warm, dim hall beyond, its floor running away in tiles
    // toward a lit far wall.
    p.fill(Path().rect(0, 0, 96, 156), Paint::linear({0, 0}, {0, 156}, Col::hex("#4a2c16"), Col::hex("#140a06")));
    p.fill(Path().rect(22, 34, 52, 64), Paint::linear({0, 34}, {0, 98}, Col::hex("#c8904a"), Col::hex("#6a4020")));
    Path floor;
    floor.polygon({{22, 98}, {74, 98}, {96, 156}, {0, 156}});
    p.fill(floor, Paint::linear({0, 98}, {0, 156}, Col::hex("#5a4030"), Col::hex("#1e140c")));
    for (int i = 1; i < 5; ++i) {
      double t = i / 5.0;
      // Cross lines of the tiles. Both ends move outward with t along the floor's slanted edges:
      // at t = 0.2 the line runs from x = 17.6 to 78.4 at y = 109.6.
      p.stroke(Path().moveTo(22 - 22 * t, 98 + 58 * t).lineTo(74 + 22 * t, 98 + 58 * t), 0.8, Col(0, 0, 0, 0.4f));
      p.stroke(Path().moveTo(22 + 13 * i, 98).lineTo(-24 + 24 * i * 1.2, 156), 0.8, Col(0, 0, 0, 0.35f));
    }
    // The glow would fade out at radius 26 but the circle cuts it off at 10, where its alpha is
    // still about 0.43, so the lamp keeps a visible rim.
    p.fill(Path().circle(48, 30, 10), glow({48, 30}, 26, Col(1, 0.85f, 0.5f, 0.7f)));
    p.stroke(Path().moveTo(48, 0).lineTo(48, 24), 1, Col(0.2f, 0.15f, 0.1f, 0.8f));
    return;
  }
  auto tex = woodTexture(12, 0.05);
  Path slab;
  slab.moveTo(0, 156).lineTo(0, 30).cubicTo(0, 10, 24, 0, 48, 0).cubicTo(72, 0, 96, 10, 96, 30).lineTo(96, 156).close();
  outlined(p, slab,
           Paint::linear({0, 0}, {96, 0}, {{0, wood.darker(0.2)}, {0.5, wood.lighter(0.1)}, {1, wood.darker(0.3)}})
               .withGrain(0.08f, tex),
           line, 2.5);
  // Splits the slab into two leaves; the panels and knobs below are placed on either side of this
  // line.
  p.stroke(Path().moveTo(48, 4).lineTo(48, 156), 2, line);
  for (double px : {10.0, 56.0}) {
    p.stroke(Path().roundRect(px, 36, 30, 48, 3), 2, line.withAlpha(0.6f));
    p.stroke(Path().roundRect(px, 96, 30, 48, 3), 2, line.withAlpha(0.6f));
  }
  Col brass = Col::hex("#d0a13f");
  p.fill(Path().circle(40, 92, 4), metalPaint(36, 88, 44, 96, brass));
  p.fill(Path().circle(56, 92, 4), metalPaint(52, 88, 60, 96, brass));
  // A lock plate with its keyhole, unless the door is one that never locks
  // ("lock=none"): a player would take a drawn lock for a locked door.
  if (o.get("lock", "plate") != "none") {
    p.fill(Path().roundRect(42, 100, 12, 16, 2), metalPaint(42, 100, 54, 116, brass));
    p.fill(Path().circle(48, 106, 2), Col::hex("#1c1208"));
  }
  // Knocker.
  p.stroke(Path().circle(48, 60, 8), 2.5, brass);
}

void diaryBook(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#5a3a22"));
  Fit f(p, x, y, w, h, 155, 80);
  p.fill(Path().ellipse(80, 72, 70, 7), Col(0, 0, 0, 0.3f));
  Path cover;
  // The cover lies under the pages and shows as a border at the sides and along the bottom. The
  // pages start four units higher, at y = 10, which makes them look raised.
  cover.roundRect(12, 14, 132, 56, 4);
  outlined(p, cover,
           Paint::linear({0, 14}, {0, 70}, c.lighter(0.15), c.darker(0.3)).withGrain(0.06f, grainTexture(4, 0.3)),
           ink(c), 2);
  p.fill(Path().roundRect(18, 10, 120, 54, 3), Col::hex("#efe6cf"));
  p.stroke(Path().moveTo(78, 10).lineTo(78, 64), 1.5, Col(0.55f, 0.45f, 0.35f, 0.9f));
  for (int i = 0; i < 6; ++i) {
    p.stroke(Path().moveTo(26, 20 + i * 7).lineTo(72, 20 + i * 7), 1, Col(0.3f, 0.3f, 0.45f, 0.6f));
    p.stroke(Path().moveTo(84, 20 + i * 7).lineTo(130, 20 + i * 7), 1, Col(0.3f, 0.3f, 0.45f, 0.6f));
  }
  p.stroke(Path().moveTo(100, 12).lineTo(108, 66), 2, Col::hex("#9a2424"));  // a ribbon
}

void desk(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col wood = o.col("colour", Col::hex("#5d3a20"));
  // Stretched like the door, so a wide, low box gives a wide, low desk and the knob turns oval
  // with it.
  Fit f(p, x, y, w, h, 200, 100, true);
  auto tex = woodTexture(21, 0.03);
  Path top;
  // The front edge is 200 wide and the back edge 180, which makes the top look seen from slightly
  // above.
  top.polygon({{10, 20}, {190, 20}, {200, 36}, {0, 36}});
  p.fill(top, Paint::linear({0, 20}, {0, 36}, wood.lighter(0.2), wood).withGrain(0.07f, tex));
  p.fill(Path().rect(0, 36, 200, 10), wood.darker(0.3));
  p.fill(Path().rect(6, 46, 18, 54), wood.darker(0.35));
  p.fill(Path().rect(176, 46, 18, 54), wood.darker(0.35));
  // A drawer, unless the desk stands where no drawer opens ("drawer=none"):
  // a player would try a drawn drawer.
  if (o.get("drawer", "one") != "none") {
    // Sits directly under the front board, which ends at y = 46, and right of the left leg, which
    // ends at x = 24.
    p.fill(Path().rect(30, 46, 60, 22), wood.darker(0.2));
    p.fill(Path().circle(60, 57, 2.5), Col::hex("#c8a040"));
  }
}

// ---------------------------------------------------------------- faces

// A head-and-shoulders portrait in a gilt oval frame, for one age of life:
// baby, girl, woman (a young woman), man (an adult man), old (an old man).
// With "sketch" it is drawn as ink lines on paper instead.
void portrait(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  // An unknown age gets the man's hair, clothes and head size, but neither collar nor moustache,
  // since those test for the exact word.
  std::string age = o.get("age", "man");
  bool sketch = o.flag("sketch");
  Fit f(p, x, y, w, h, 85, 102);
  Col inkc(0.15f, 0.15f, 0.3f, 0.9f);
  Col skin = Col::hex("#e8c0a0"), hair = Col::hex("#5a3a20");
  if (age == "old") hair = Col::hex("#d8d8d8");
  if (age == "woman") hair = Col::hex("#8a4a1e");
  if (age == "girl") hair = Col::hex("#c8902a");
  if (age == "baby") hair = Col::hex("#e0c080");
  // For a sketch each fill becomes fully transparent, so the same calls serve both kinds of
  // picture. Nothing is hidden in a sketch, then: lines drawn early still show through shapes
  // drawn later.
  auto paint = [&](Col c) { return sketch ? Paint(Col(0, 0, 0, 0)) : Paint(c); };
  // Sketch lines are 1.3 times as wide, since they carry the drawing without any fills.
  auto line = [&](const Path& path, double wdt) {
    p.stroke(path, sketch ? wdt * 1.3 : wdt, sketch ? inkc : Col(0.2f, 0.12f, 0.08f, 0.7f));
  };
  Path oval;
  oval.ellipse(42.5, 51, 38, 47);
  if (!sketch) {
    p.fill(oval, Paint::radial({42.5, 40}, 44, 52, {{0, Col::hex("#3a4a5a")}, {1, Col::hex("#141a22")}}));
  }
  double headR = age == "baby" ? 20 : age == "girl" ? 17.5 : 19;
  // Height of the head's centre. Hair, eyes, mouth and beard are all placed from it, so moving the
  // head moves the whole face.
  double hy = age == "baby" ? 50 : 43;
  // Shoulders and clothes.
  Path body;
  body.moveTo(12, 100).cubicTo(14, 76, 28, 70, 42.5, 70).cubicTo(57, 70, 71, 76, 73, 100).close();
  Col cloth = age == "baby"    ? Col::hex("#f0f0f8")
              : age == "girl"  ? Col::hex("#c8405a")
              : age == "woman" ? Col::hex("#4a7a5a")
              : age == "old"   ? Col::hex("#3a3a4a")
                               : Col::hex("#2a3a6a");
  if (age == "baby") {
    // Starts again from an empty path; without this the ellipse would be added to the adult
    // shoulders.
    body = Path();
    body.ellipse(42.5, 88, 30, 20);
  }
  p.fill(body, paint(cloth));
  line(body, 1.2);
  if (age == "man" || age == "old") {
    Path collar;
    collar.polygon({{36, 70}, {42.5, 82}, {49, 70}});
    p.fill(collar, paint(Col::hex("#f2f2f2")));
    line(collar, 1);
  }
  // Long hair behind the head.
  if (age == "woman" || age == "girl") {
    Path back;
    // Wider and longer than the head and painted between the shoulders and the head, so the hair
    // falls over the clothes but stays behind the face.
    back.ellipse(42.5, hy + 8, headR + 6, headR + 14);
    p.fill(back, paint(hair));
    line(back, 1);
  }
  Path head;
  head.ellipse(42.5, hy, headR, headR * 1.15);
  p.fill(head, paint(skin));
  line(head, 1.2);
  // Hair on top.
  Path top;
  if (age == "baby") top.ellipse(42.5, hy - headR * 0.95, 5, 3);
  else if (age == "old") top.arcTo(42.5, hy - 2, headR + 1, headR * 0.9, 195, 345);
  else top.arcTo(42.5, hy - 1, headR + 1.5, headR * 1.05, 180, 360);
  if (age != "old") top.close();
  if (age == "old") line(top, 3);
  else {
    p.fill(top, paint(hair));
    line(top, 1);
  }
  // Eyes, mouth, and the marks of each age.
  double ey = hy - 2;
  // The eyes do not go through paint(), which would make them vanish in a sketch; they switch to
  // the ink colour instead.
  p.fill(Path().circle(36.5, ey, 1.6), sketch ? Paint(inkc) : Paint(Col::hex("#2a1a10")));
  p.fill(Path().circle(48.5, ey, 1.6), sketch ? Paint(inkc) : Paint(Col::hex("#2a1a10")));
  // With y growing downward, 20 to 160 degrees is the lower part of the ellipse, so the mouth
  // smiles.
  line(Path().arcTo(42.5, hy + 5, 5, 3, 20, 160), 1.1);
  if (age == "old") {
    line(Path().moveTo(30, ey - 6).lineTo(37, ey - 5).moveTo(48, ey - 5).lineTo(55, ey - 6), 1);
    Path beard;
    beard.moveTo(30, hy + 6)
        .cubicTo(32, hy + 26, 53, hy + 26, 55, hy + 6)
        .cubicTo(50, hy + 14, 35, hy + 14, 30, hy + 6)
        .close();
    p.fill(beard, paint(Col::hex("#e8e8e8")));
    line(beard, 1);
    line(Path().moveTo(33, hy - 12).lineTo(38, hy - 11).moveTo(47, hy - 11).lineTo(52, hy - 12), 0.8);
  } else if (age == "man") {
    p.fill(Path().ellipse(42.5, hy + 8, 7, 2.2), paint(hair));
  } else if (age == "baby") {
    // The cheeks are a tint without an outline, so in a sketch their alpha is set to 0.
    p.fill(Path().circle(33, hy + 5, 3), Col(1, 0.5f, 0.5f, sketch ? 0 : 0.4f));
    p.fill(Path().circle(52, hy + 5, 3), Col(1, 0.5f, 0.5f, sketch ? 0 : 0.4f));
  } else if (age == "girl") {
    p.fill(Path().circle(25, hy - 6, 5), paint(hair));
    p.fill(Path().circle(60, hy - 6, 5), paint(hair));
    line(Path().circle(25, hy - 6, 5).circle(60, hy - 6, 5), 1);
  }
  if (!sketch) {
    p.stroke(oval, 6, metalPaint(4, 4, 81, 98, Col::hex("#c9a040")));
    p.stroke(oval, 1.2, Col::hex("#5a4010"));
  } else {
    line(oval, 1.3);
  }
}

// The guard's drawing of the five ages, in order, with arrows between: a
// 400 x 90 design of five portraits 64 x 78 in a row, or with "rows=2" a
// 246 x 172 design of three above two; each portrait is an 85 x 102 design
// whose oval is 76 across.
constexpr double kAgesW = 400, kAgesH = 90, kAgesTwoRowsW = 246, kAgesTwoRowsH = 172;
// Both ages and agesFaceWidth work from these sizes, so the width reported keeps to the picture
// drawn.
constexpr double kAgePortraitW = 64, kAgePortraitH = 78;

void agesArrow(Painter& p, Pt from, Pt to) {
  Col inkc(0.15f, 0.15f, 0.3f, 0.9f);
  // The two points must differ: a length of zero would divide by zero in the next step.
  double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len;
  // The shaft stops 5 units before the tip, so its round end stays inside the head and does not
  // blunt it. The head is 8 wide, 4 to each side along the normal (-uy, ux): pointing right, its
  // rear corners lie at 4 above and 4 below the shaft.
  Pt tip{to.x, to.y}, back{to.x - ux * 5, to.y - uy * 5};
  p.stroke(Path().moveTo(from.x, from.y).lineTo(back.x, back.y), 1.6, inkc, 1, Cap::Round);
  p.fill(Path().polygon({tip, {back.x - uy * 4, back.y + ux * 4}, {back.x + uy * 4, back.y - ux * 4}}), inkc);
}

void ages(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  bool twoRows = o.num("rows", 1) == 2;
  Fit f(p, x, y, w, h, twoRows ? kAgesTwoRowsW : kAgesW, twoRows ? kAgesTwoRowsH : kAgesH);
  // Where each portrait's top-left corner lies in the design.
  auto at = [twoRows](int i) {
    // Five portraits 82 apart start at 6, 88, 170, 252 and 334, and the last ends at 398 of 400.
    // The gaps of 18 leave room for an arrow 14 long.
    if (!twoRows) return Pt{6.0 + i * 82, 4};
    // The upper row starts at 4, 93 and 182 and ends exactly at the design's width of 246. The
    // lower two start at 48 and 137, centred roughly beneath it.
    return i < 3 ? Pt{4.0 + i * 89, 4} : Pt{48.0 + (i - 3) * 89, 90};
  };
  for (int i = 0; i < 5; ++i) {
    Pt a = at(i);
    portrait(p, a.x, a.y, kAgePortraitW, kAgePortraitH,
             ThingOptions::parse("sketch age=" + std::string(kAgesInOrder[i])));
    // The last portrait has no successor, so it gets no arrow and at(5) is not asked for.
    if (i == 4) break;
    Pt b = at(i + 1);
    // An exact comparison is fine here, as both heights come from the same constants. Only the
    // step from the third to the fourth portrait in two rows fails it; its arrow runs from (192,
    // 84) to (106, 94).
    if (b.y == a.y)
      agesArrow(p, {a.x + kAgePortraitW + 2, a.y + 41}, {b.x - 2, b.y + 41});
    else  // from the end of the first row down to the start of the second
      agesArrow(p, {a.x + 10, a.y + kAgePortraitH + 2}, {b.x + kAgePortraitW - 6, b.y + 4});
  }
}

}  // namespace

double agesFaceWidth(double w, double h, const ThingOptions& o) {
  // Repeats the scaling ages goes through: first the design into the w x h box, then one portrait
  // into its 64 x 78 cell, and finally the oval's 76 units. For one row in 400 x 90 that is 1 x
  // 64/85 x 76, about 57.2. It must change whenever the layout or the portrait's design does.
  bool twoRows = o.num("rows", 1) == 2;
  double k = twoRows ? std::min(w / kAgesTwoRowsW, h / kAgesTwoRowsH) : std::min(w / kAgesW, h / kAgesH);
  return k * std::min(kAgePortraitW / 85, kAgePortraitH / 102) * 76;
}

namespace {

// ---------------------------------------------------------------- diagrams

// The security door's switch panel as a sketch: four levers, two knobs, the
// big lever and the battery slot, each drawn in the position the options give
// ("levers=down,up,down,up knobA=min knobB=max big=b battery=yes").
void switchPanel(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 200, 200);
  // This local colour hides the ink function for the rest of the drawer.
  Col ink(0.12f, 0.14f, 0.2f, 1), red = Col::hex("#b8281e");
  p.fill(Path().roundRect(4, 4, 192, 192, 8), Col(0.85f, 0.86f, 0.84f, 0.6f));
  p.stroke(Path().roundRect(4, 4, 192, 192, 8), 2, ink);
  std::vector<std::string> levers;
  {
    std::string v = o.get("levers", "up,up,up,up");
    size_t s0 = 0;
    // Cuts the list at its commas. The piece after the last comma is added below, so a list
    // without commas still yields one entry.
    for (size_t k; (k = v.find(',', s0)) != std::string::npos; s0 = k + 1) levers.push_back(v.substr(s0, k - s0));
    levers.push_back(v.substr(s0));
  }
  for (int i = 0; i < 4; ++i) {
    // Only the exact word "down" lowers a lever. Levers missing from the list stay up and extra
    // entries are ignored, so "down,up" gives down, up, up, up.
    bool down = i < static_cast<int>(levers.size()) && levers[i] == "down";
    double cx = 34 + i * 44;
    p.stroke(Path().roundRect(cx - 10, 16, 20, 60, 4), 1.5, ink);
    // The lever turns at y = 46, the middle of its slot, and the knob lies 18 below or above it.
    double ky = down ? 64 : 28;
    p.stroke(Path().moveTo(cx, 46).lineTo(cx, ky), 4, ink, 1, Cap::Round);
    p.fill(Path().circle(cx, ky, 7), red);
    // An arrowhead outside the slot repeats the position: pointing down below it, or up above it.
    p.fill(Path().polygon({{cx - 5, down ? 84.0 : 12.0}, {cx + 5, down ? 84.0 : 12.0}, {cx, down ? 92.0 : 4.0}}), red);
    TextStyle st{Face::SansBold, 14, ink, Align::Center, 1};
    drawText(p, st, cx, 93, std::to_string(i + 1));
  }
  auto knob = [&](double cx, double cy, bool max, const char* name) {
    p.stroke(Path().circle(cx, cy, 14), 2, ink);
    // With y growing downward, 45 degrees points to the lower right, toward "max", and -225 to the
    // lower left, toward "min", so the two positions mirror each other.
    double a = (max ? 45 : -225) * kPi / 180;
    p.stroke(Path().moveTo(cx, cy).lineTo(cx + 12 * std::cos(a), cy + 12 * std::sin(a)), 3, red, 1, Cap::Round);
    TextStyle st{Face::SansCondensedBold, 11, ink, Align::Center, 1};
    drawText(p, st, cx - 16, cy + 14, "min");
    drawText(p, st, cx + 16, cy + 14, "max");
    TextStyle nt{Face::SansBold, 14, ink, Align::Center, 1};
    drawText(p, nt, cx, cy - 30, name);
  };
  // Anything but "max", a missing option included, shows the knob at min.
  knob(50, 134, o.get("knobA") == "max", "A");
  knob(150, 134, o.get("knobB") == "max", "B");
  bool b = o.get("big") == "b";
  p.stroke(Path().roundRect(66, 158, 68, 30, 5), 1.5, ink);
  // The big lever leans from its foot at (100, 182) to the right for "b" and to the left for any
  // other value.
  p.stroke(Path().moveTo(100, 182).lineTo(b ? 126 : 74, 166), 5, red, 1, Cap::Round);
  TextStyle lt{Face::SansBold, 12, ink, Align::Center, 1};
  drawText(p, lt, 72, 186, "a");
  drawText(p, lt, 128, 186, "b");
  if (o.flag("battery")) {
    p.stroke(Path().roundRect(150, 162, 36, 26, 3), 1.5, ink);
    p.fill(Path().rect(156, 168, 24, 14), Col::hex("#e3b21a"));
  }
}

// A pressure gauge with its green mark; the needle at the angle given
// ("needle=-17"), degrees clockwise from upright.
void gauge(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Fit f(p, x, y, w, h, 200, 170);
  Col ink(0.12f, 0.14f, 0.2f, 1);
  double cx = 100, cy = 110, r = 80;
  p.fill(Path().circle(cx, cy, r), Col(0.96f, 0.95f, 0.9f, 0.9f));
  p.stroke(Path().circle(cx, cy, r), 4, ink);
  for (int deg = -60; deg <= 60; deg += 10) {
    // The scale counts from upright while cos and sin count from the right, hence the 90 taken
    // off. Degree 0 then lies at (100, 30), straight above the centre, and positive values go
    // clockwise.
    double a = (deg - 90) * kPi / 180;
    // Every third tick is longer: those at -60, -30, 0, 30 and 60. The remainder test works for
    // negative degrees too.
    double r0 = deg % 30 == 0 ? r - 16 : r - 9;
    p.stroke(Path()
                 .moveTo(cx + r0 * std::cos(a), cy + r0 * std::sin(a))
                 .lineTo(cx + (r - 3) * std::cos(a), cy + (r - 3) * std::sin(a)),
             2, ink);
  }
  double mark = o.num("mark", -17);
  double ma = (mark - 90) * kPi / 180;
  Path band;
  // A band of 6 degrees centred on the mark, in the same turned angles as the ticks.
  band.arcTo(cx, cy, r - 6, r - 6, mark - 90 - 3, mark - 90 + 3);
  p.stroke(band, 10, Col::hex("#2f9a48"));
  p.fill(Path().circle(cx + (r + 10) * std::cos(ma), cy + (r + 10) * std::sin(ma), 5), Col::hex("#2f9a48"));
  // The red zone covers 30 to 60 on the scale, the right-hand end of the ticks.
  double red0 = 30 - 90, red1 = 60 - 90;
  p.stroke(Path().arcTo(cx, cy, r - 6, r - 6, red0, red1), 8, Col::hex("#c8281e"));
  // Without a "needle" option the needle points at the green mark.
  double na = (o.num("needle", mark) - 90) * kPi / 180;
  p.stroke(Path().moveTo(cx, cy).lineTo(cx + (r - 12) * std::cos(na), cy + (r - 12) * std::sin(na)), 4,
           Col::hex("#1a1a1a"), 1, Cap::Round);
  p.fill(Path().circle(cx, cy, 8), ink);
  TextStyle st{Face::SansBold, 14, Col::hex("#2f9a48"), Align::Center, 1};
  // The default label is fixed text and does not follow "mark", so a caller that moves the mark
  // has to give a "label" as well. The text is set up and to the left of the green dot so as not
  // to cover it.
  drawText(p, st, cx + (r + 10) * std::cos(ma) - 18, cy + (r + 10) * std::sin(ma) - 20, o.get("label", "-17\u00b0"));
}

}  // namespace


// ---------------------------------------------------------------- public

ThingOptions ThingOptions::parse(const std::string& text) {
  ThingOptions o;
  std::istringstream in(text);
  // Words are split at white space and there is no quoting, so a value cannot contain a blank.
  for (std::string w; in >> w;) {
    auto eq = w.find('=');
    // A bare word becomes a switch with the value "yes"; otherwise the first "=" divides key and
    // value. "state=open mouth" gives state = open and mouth = yes, and "a=b=c" gives a = "b=c". A
    // key given twice keeps its last value.
    if (eq == std::string::npos) o.kv[w] = "yes";
    else o.kv[w.substr(0, eq)] = w.substr(eq + 1);
  }
  return o;
}

std::string ThingOptions::get(const std::string& k, const std::string& fallback) const {
  auto it = kv.find(k);
  // The fallback is only for a missing key: "mark=" returns an empty string, not the default.
  return it == kv.end() ? fallback : it->second;
}

double ThingOptions::num(const std::string& k, double fallback) const {
  auto it = kv.find(k);
  if (it == kv.end()) return fallback;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  // The whole value has to be a number. "12px" leaves characters over and an empty value consumes
  // none, so both give the fallback.
  return end && *end == '\0' && end != it->second.c_str() ? v : fallback;
}

Col ThingOptions::col(const std::string& k, Col fallback) const {
  auto it = kv.find(k);
  // A colour must begin with "#"; names such as "red" and empty values give the fallback without
  // reaching Col::hex.
  return it == kv.end() || it->second.empty() || it->second[0] != '#' ? fallback : Col::hex(it->second);
}

// Maps a design of nw x nh units onto the box, for as long as the object lives. It must therefore
// be a named local variable, as a temporary would undo the mapping at once. Both design sizes must
// be above zero, since the scales divide by them.
Fit::Fit(Painter& p, double x, double y, double w, double h, double nw, double nh, bool stretch) : p_(p) {
  p.save();
  if (stretch) {
    p.translate(x, y);
    p.scaleBy(w / nw, h / nh);
    return;
  }
  // The smaller of the two scales keeps the proportions, and the room left over is shared equally
  // on both sides. An 80 x 100 design in a 100 x 100 box gets scale 1 and a shift of 10 to the
  // right.
  double s = std::min(w / nw, h / nh);
  p.translate(x + (w - nw * s) / 2, y + (h - nh * s) / 2);
  p.scaleBy(s, s);
}

// Runs on early returns too. Any further save made by a drawer must have been restored by then, or
// this would undo the wrong one.
Fit::~Fit() { p_.restore(); }

// Only y changes along the axis, so the shade is the same across the full width whatever the
// shape's x position.
Paint vertical(double y0, double y1, Col top, Col bottom) { return Paint::linear({0, y0}, {0, y1}, top, bottom); }
Paint horizontal(double x0, double x1, Col left, Col right) { return Paint::linear({x0, 0}, {x1, 0}, left, right); }
// Fades to the same colour at zero alpha, so the hue holds right to the edge; a shape drawn with
// radius r shows no border.
Paint glow(Pt c, double r, Col c0) { return Paint::radial(c, r, r, {{0, c0}, {1, c0.withAlpha(0)}}); }

std::function<float(double, double)> grainTexture(std::uint32_t seed, double scale, int octaves) {
  // The settings are captured by value because the returned function is used after this call has
  // ended. A larger scale gives finer grain.
  return [seed, scale, octaves](double x, double y) { return fbm(x * scale, y * scale, seed, octaves); };
}

std::function<float(double, double)> woodTexture(std::uint32_t seed, double scale) {
  return [seed, scale](double x, double y) {
    // The noise runs about 13 times faster along y than along x (4 against 0.3), which draws it
    // out into streaks lying along x.
    double n = fbm(x * scale * 0.3, y * scale * 4, seed, 3);
    // Regular bands across y, bent by the noise so they do not look ruled. Without the noise they
    // repeat every 1 / (3 x scale) units, about 6.7 for the door's 0.05.
    return static_cast<float>(std::sin((y * scale * 6 + n * 4) * kPi) * 0.6 + n * 0.4);
  };
}

namespace {

// Takes the table by value, passes that copy through each of the calls and hands it back. All this
// happens while the static table in things() is still being initialised, so none of these
// functions may call drawThing or thingNames: entering that initialisation again is undefined.
std::map<std::string, ThingDrawer> withFloors(std::map<std::string, ThingDrawer> m) {
  addUpperFloorThings(m);
  addGroundFloorThings(m);
  addHallKitchenThings(m);
  addRoofAtticThings(m);
  addComplexThings(m);
  addPowerThings(m);
  addMachineHallThings(m);
  addGardensThings(m);
  addCellarThings(m);
  addLaboratoryThings(m);
  addFinalActThings(m);
  return m;
}

const std::map<std::string, ThingDrawer>& things() {
  // Built at the first call and constant from then on. The keys are the names callers use, and
  // some differ from the function's own: "shield" is shieldThing, "lion" is stoneLion and "diary"
  // is diaryBook. A new drawer can be reached only once it is in the table.
  static const std::map<std::string, ThingDrawer> m = withFloors({
      {"key", key},
      {"book", book},
      {"magnifier", magnifier},
      {"bulb", bulb},
      {"chip", chip},
      {"emblem", emblem},
      {"film", film},
      {"heartgem", heartGem},
      {"clockhands", clockHands},
      {"goldbag", goldBag},
      {"bottle", bottle},
      {"medallion", medallion},
      {"battery", battery},
      {"shovel", shovel},
      {"sword", sword},
      {"shield", shieldThing},
      {"corkscrew", corkscrew},
      {"crowbar", crowbar},
      {"valve", valve},
      {"keycard", keycard},
      {"gascan", gasCan},
      {"king", king},
      {"lion", stoneLion},
      {"box", box},
      {"door", door},
      {"diary", diaryBook},
      {"desk", desk},
      {"switchpanel", switchPanel},
      {"portrait", portrait},
      {"ages", ages},
      {"gauge", gauge},
  });
  return m;
}

}  // namespace

// The name must match a key exactly, case included. An unknown one draws nothing and returns
// false, so it is up to the caller to notice a misspelling.
bool drawThing(Painter& p, const std::string& name, double x, double y, double w, double h, const ThingOptions& o) {
  auto it = things().find(name);
  if (it == things().end()) return false;
  it->second(p, x, y, w, h, o);
  return true;
}

// The names come out in alphabetical order, as the table is a std::map, and not in the order they
// were added.
std::vector<std::string> thingNames() {
  std::vector<std::string> out;
  for (const auto& [k, v] : things()) out.push_back(k);
  return out;
}

}  // namespace assetgen

// The notebook's pictures: the page spreads, the hint cover, the maps' base,
// their tiles and marker, and the eight clue photos. The clue photos carry
// no words, only numbers, arrows and drawings, since one picture serves
// both languages; each shows what its scene taught.

#include <cmath>
#include <string>

#include "assetgen/clue_answers.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

Col paper() { return Col::hex("#f1e7cc"); }
Col ink() { return Col::hex("#2a1c12"); }
Col red() { return Col::hex("#b8281e"); }

// A line with an arrowhead at its end.
void arrow(Painter& p, Pt a, Pt b, double width, Col col) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len, head = width * 2.6;
  Pt base{b.x - ux * head, b.y - uy * head};
  p.stroke(Path().moveTo(a.x, a.y).lineTo(base.x, base.y), width, col, 1, Cap::Round);
  p.fill(Path().polygon({b,
                         {base.x - uy * head * 0.8, base.y + ux * head * 0.8},
                         {base.x + uy * head * 0.8, base.y - ux * head * 0.8}}),
         col);
}

// A number in a round tag, for the orders the clues teach.
void numberTag(Painter& p, double cx, double cy, double r, const std::string& n, Col fill = Col::hex("#b8281e")) {
  p.fill(Path().circle(cx, cy, r), fill);
  p.stroke(Path().circle(cx, cy, r), 1.2, Col(1, 1, 1, 0.9f));
  TextStyle st{Face::SansCondensedBold, r * 1.35, Col(1, 1, 1, 1), Align::Center, 1};
  drawTextCentred(p, st, cx, cy, n);
}

// ---------------------------------------------------------------- pages

// A spread of the notebook, 568x384: the canvas (480x320) sits at (44, 32).
// "clues": two photo mounts where the clue pages put their pictures, and
// page edges at both sides under the turn areas. "lined": one ruled page.
void notebookPage(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h, ox = 44, oy = 32;
  woodSurface(p, 0, 0, w, h, Col::hex("#3a2416"), c.seed);
  Path cover;
  cover.roundRect(ox - 4, oy - 2, 488, 324, 14);
  p.shadow(cover, Col(0, 0, 0, 0.7f), 8, 3, 5);
  p.fill(cover, Paint::linear({0, oy}, {0, oy + 320}, Col::hex("#6a3a20"), Col::hex("#3a1e10"))
                    .withGrain(0.06f, grainTexture(c.seed, 0.2)));
  Paint sheet = Paint(paper()).withGrain(0.04f, grainTexture(c.seed + 1, 0.1));
  if (c.entry.get("variant") == "lined") {
    p.fill(Path().roundRect(ox + 8, oy + 6, 464, 308, 6), sheet);
    for (double y = oy + 40; y < oy + 310; y += 25)
      p.stroke(Path().moveTo(ox + 12, y).lineTo(ox + 468, y), 0.8, Col::hex("#8aa4c8").withAlpha(0.55f));
    p.stroke(Path().moveTo(ox + 52, oy + 8).lineTo(ox + 52, oy + 312), 1.2, Col::hex("#c8504a").withAlpha(0.6f));
    for (double y = oy + 40; y < oy + 300; y += 60)
      p.fill(Path().circle(ox + 26, y, 5), Col::hex("#3a2416").withAlpha(0.8f));
    return;
  }
  // Two pages with the gutter between them, and the edges of the other pages.
  p.fill(Path().roundRect(ox + 8, oy + 6, 230, 308, 6), sheet);
  p.fill(Path().roundRect(ox + 242, oy + 6, 230, 308, 6), sheet);
  p.fill(Path().rect(ox + 236, oy + 6, 8, 308), Col(0, 0, 0, 0.25f));
  for (int i = 0; i < 5; ++i) {
    double d = 2 + i * 2.2;
    p.stroke(Path().moveTo(ox + 8 - d, oy + 10 + i).lineTo(ox + 8 - d, oy + 310 - i), 1,
             Col::hex("#d8cdb0").darker(0.1f * i));
    p.stroke(Path().moveTo(ox + 472 + d, oy + 10 + i).lineTo(ox + 472 + d, oy + 310 - i), 1,
             Col::hex("#d8cdb0").darker(0.1f * i));
  }
  // Photo mounts: a faint frame and four corners for each slot.
  struct Slot {
    double cx, cy, sw, sh;
  } slots[2] = {{141.25, 154.25, 203, 264}, {346.75, 156, 178, 254}};
  for (const auto& s : slots) {
    double x = ox + s.cx - s.sw / 2, y = oy + s.cy - s.sh / 2;
    p.stroke(Path().rect(x, y, s.sw, s.sh), 1, Col(0.35f, 0.25f, 0.15f, 0.35f));
    for (int k = 0; k < 4; ++k) {
      double cx = k % 2 ? x + s.sw + 3 : x - 3, cy = k / 2 ? y + s.sh + 3 : y - 3;
      double dx = k % 2 ? -16 : 16, dy = k / 2 ? -16 : 16;
      p.fill(Path().polygon({{cx, cy}, {cx + dx, cy}, {cx, cy + dy}}), Col::hex("#2a1a10").withAlpha(0.85f));
    }
  }
}

// The corner of the next page, curled up where a clue page turns on (the
// page drawn mirrored where it turns back): a lifted paper corner with an
// arrow pointing the way.
void pageCorner(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Path curl;
  curl.moveTo(w, 2).lineTo(w, h - 2).quadTo(w * 0.15, h * 0.85, 3, h * 0.5).quadTo(w * 0.15, h * 0.15, w, 2).close();
  p.shadow(curl, Col(0, 0, 0, 0.45f), 3, -1.5, 1.5);
  p.fill(curl, Paint::linear({0, 0}, {w, 0}, Col::hex("#fbf4dc"), Col::hex("#cdb98a"))
                   .withGrain(0.04f, grainTexture(c.seed, 0.1)));
  p.stroke(curl, 1, Col(0.35f, 0.25f, 0.12f, 0.7f));
  arrow(p, {w * 0.38, h / 2}, {w * 0.85, h / 2}, 2.6, Col::hex("#6a3a1a"));
}

// A hint's cover, 413x113: a folded card. Its left end, the strip that stays
// on the screen (mirrored) while the hint is open, has a tab with an eye; the
// rest is a plain field for the label the game writes from x 101.5.
void hintCover(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Path card;
  card.roundRect(3, 4, w - 6, h - 8, 10);
  p.shadow(card, Col(0, 0, 0, 0.5f), 3, 1.5, 2);
  p.fill(card, Paint::linear({0, 4}, {0, h - 4}, Col::hex("#e9d6a6"), Col::hex("#cdb47c"))
                   .withGrain(0.05f, grainTexture(c.seed, 0.15)));
  p.stroke(card, 2, Col::hex("#6a4a22"));
  p.fill(Path().roundRect(6, 7, 58, h - 14, 7),
         Paint::linear({6, 0}, {64, 0}, Col::hex("#8a2a1e"), Col::hex("#5a1a12")));
  p.stroke(Path().moveTo(66, 10).lineTo(66, h - 10), 1.2, Col::hex("#6a4a22").withAlpha(0.7f));
  // The eye: symmetric, so it reads the same when the cover is mirrored.
  double ex = 35, ey = h / 2;
  Path eye;
  eye.moveTo(ex - 20, ey).quadTo(ex, ey - 17, ex + 20, ey).quadTo(ex, ey + 17, ex - 20, ey).close();
  p.fill(eye, Col::hex("#f4e9cf"));
  p.fill(Path().circle(ex, ey, 6.5), Col::hex("#2a1a10"));
  p.fill(Path().circle(ex - 2, ey - 2, 2), Col(1, 1, 1, 0.9f));
  p.stroke(eye, 1.5, Col::hex("#f4e9cf"));
  p.stroke(Path().roundRect(74, 12, w - 86, h - 24, 6), 1, Col::hex("#6a4a22").withAlpha(0.4f));
}

// ---------------------------------------------------------------- maps

// The maps' base, 840x690: an old paper plan of 6 x 7 rooms, each still a
// hatched blank that a visited place's tile covers.
void mapBase(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  // The plan's rows, as the maps place their tiles: centre y and height.
  const double rowCentre[7] = {50, 155, 256, 350, 444, 542, 641};
  const double rowHeight[7] = {99, 99, 99, 99, 98, 98, 98};
  p.fill(Path().rect(0, 0, w, h), Paint(Col::hex("#e4d3a4")).withGrain(0.07f, grainTexture(c.seed, 0.03)));
  Col line = Col::hex("#8a6a3a").withAlpha(0.5f);
  for (int cell = 1; cell <= 42; ++cell) {
    int row = (cell - 1) / 6, column = (cell - 1) % 6;
    double th = rowHeight[row], x = 140.0 * column, y = rowCentre[row] - th / 2;
    Path r;
    r.rect(x + 4, y + 4, 132, th - 8);
    p.fill(r, Col::hex("#d8c48e").withAlpha(0.6f));
    // Hatching at 45 degrees: the lines x - y = k, cut to the room.
    double x0 = x + 4, y0 = y + 4, x1 = x + 136, y1 = y + th - 4;
    for (double k = x0 - y1 + 10; k < x1 - y0; k += 12)
      p.stroke(
          Path().moveTo(std::max(x0, y0 + k), std::max(y0, x0 - k)).lineTo(std::min(x1, y1 + k), std::min(y1, x1 - k)),
          0.7, line);
    p.stroke(r, 1.2, line);
  }
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.7, h * 0.8, {{0.6f, Col(0, 0, 0, 0)}, {1, Col(0.3f, 0.2f, 0.1f, 0.35f)}}));
}

// Small plan symbols for tiles whose place holds none of the game's things,
// drawn in the wall's colour into (x, y, w, h). False for an unknown name.
bool planSymbol(Painter& p, const std::string& name, double x, double y, double w, double h, Col col) {
  double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
  auto line = [&](Path path, double width) { p.stroke(path, width, col, 1, Cap::Round); };
  if (name == "gate") {
    for (int i = 0; i < 5; ++i)
      line(Path().moveTo(x + 6 + i * (w - 12) / 4, y + 8).lineTo(x + 6 + i * (w - 12) / 4, y + h - 2), 2.2);
    line(Path().moveTo(x + 4, y + 14).quadTo(cx, y - 2, x + w - 4, y + 14), 2.2);
    line(Path().moveTo(x + 4, y + h - 10).lineTo(x + w - 4, y + h - 10), 2);
  } else if (name == "path") {
    line(Path().moveTo(cx - 14, y + h).cubicTo(cx - 4, cy, cx + 14, cy, cx + 2, y + 4), 7);
    p.stroke(Path().moveTo(cx - 14, y + h).cubicTo(cx - 4, cy, cx + 14, cy, cx + 2, y + 4), 4, Col(1, 1, 1, 0.5f), 1,
             Cap::Round);
  } else if (name == "stairs") {
    for (int i = 0; i < 5; ++i)
      p.fill(Path().rect(x + 4 + i * 8, y + h - 8 - i * 8, w - 8 - i * 16, 6), col.withAlpha(0.8f - 0.1f * i));
  } else if (name == "sofa") {
    p.fill(Path().roundRect(cx - r, cy - 4, 2 * r, r, 5), col);
    p.fill(Path().roundRect(cx - r, cy - r + 2, 2 * r, r - 2, 6), col.lighter(0.25f));
  } else if (name == "phone") {
    p.fill(Path().roundRect(cx - r * 0.8, cy, r * 1.6, r * 0.9, 5), col);
    p.fill(Path().circle(cx, cy + r * 0.45, r * 0.3), Col(1, 1, 1, 0.7f));
    line(Path().moveTo(cx - r, cy - 2).quadTo(cx, cy - r, cx + r, cy - 2), 5);
  } else if (name == "table") {
    p.fill(Path().ellipse(cx, cy, r, r * 0.55), col);
    for (int i = 0; i < 6; ++i) {
      double a = i * 3.14159265 / 3;
      p.fill(Path().circle(cx + std::cos(a) * r * 1.05, cy + std::sin(a) * r * 0.75, 4), col.lighter(0.3f));
    }
  } else if (name == "bed") {
    p.fill(Path().roundRect(cx - r * 0.7, cy - r, r * 1.4, r * 2, 4), col);
    p.fill(Path().roundRect(cx - r * 0.55, cy - r + 4, r * 1.1, r * 0.5, 3), Col(1, 1, 1, 0.75f));
  } else if (name == "discs") {
    for (double k : {1.0, 0.68, 0.36}) p.stroke(Path().circle(cx, cy, r * k), 2.5, col);
    p.fill(Path().polygon({{cx - 3, cy - r}, {cx + 3, cy - r}, {cx, cy - r * 0.3}}), col);
  } else if (name == "grid") {
    for (int i = 0; i <= 4; ++i)
      line(Path().moveTo(x + 4 + i * (w - 8) / 4, y + 4).lineTo(x + 4 + i * (w - 8) / 4, y + h - 4), 1.4);
    for (int i = 0; i <= 3; ++i)
      line(Path().moveTo(x + 4, y + 4 + i * (h - 8) / 3).lineTo(x + w - 4, y + 4 + i * (h - 8) / 3), 1.4);
  } else if (name == "fountain") {
    p.fill(Path().ellipse(cx, cy + r * 0.5, r, r * 0.35), col);
    p.fill(Path().rect(cx - 3, cy - r * 0.5, 6, r), col);
    line(Path().moveTo(cx, cy - r * 0.5).quadTo(cx - r * 0.7, cy - r, cx - r * 0.8, cy + r * 0.3), 2);
    line(Path().moveTo(cx, cy - r * 0.5).quadTo(cx + r * 0.7, cy - r, cx + r * 0.8, cy + r * 0.3), 2);
  } else if (name == "tree") {
    p.fill(Path().rect(cx - 3, cy, 6, r), col.darker(0.2f));
    p.fill(Path().circle(cx, cy - r * 0.2, r * 0.75), col);
  } else if (name == "statue") {
    p.fill(Path().rect(cx - r * 0.5, cy + r * 0.5, r, r * 0.5), col.darker(0.2f));
    p.fill(Path().circle(cx, cy - r * 0.6, r * 0.25), col);
    p.fill(Path().roundRect(cx - r * 0.3, cy - r * 0.35, r * 0.6, r * 0.85, 4), col);
  } else if (name == "engraving") {
    p.fill(Path().roundRect(cx - r * 0.8, cy - r, r * 1.6, r * 2, 4), col.withAlpha(0.35f));
    for (int i = 0; i < 4; ++i)
      line(Path().moveTo(cx - r * 0.55, cy - r * 0.6 + i * r * 0.4).lineTo(cx + r * 0.55, cy - r * 0.6 + i * r * 0.4),
           2);
  } else if (name == "barrels") {
    for (int i = 0; i < 3; ++i) {
      p.fill(Path().ellipse(x + w * (0.2 + 0.3 * i), cy, w * 0.14, r * 0.8), col.lighter(0.15f * i));
      p.stroke(Path().ellipse(x + w * (0.2 + 0.3 * i), cy, w * 0.14, r * 0.8), 1.5, col.darker(0.3f));
    }
  } else if (name == "lift") {
    p.stroke(Path().rect(cx - r * 0.7, cy - r, r * 1.4, r * 2), 2.5, col);
    p.fill(Path().polygon({{cx, cy - r * 0.7}, {cx - r * 0.35, cy - r * 0.15}, {cx + r * 0.35, cy - r * 0.15}}), col);
    p.fill(Path().polygon({{cx, cy + r * 0.7}, {cx - r * 0.35, cy + r * 0.15}, {cx + r * 0.35, cy + r * 0.15}}), col);
  } else if (name == "flame") {
    p.fill(Path()
               .moveTo(cx, cy - r)
               .cubicTo(cx + r, cy - r * 0.1, cx + r * 0.6, cy + r, cx, cy + r)
               .cubicTo(cx - r * 0.6, cy + r, cx - r, cy - r * 0.1, cx, cy - r)
               .close(),
           Col::hex("#d8581e"));
    p.fill(Path().ellipse(cx, cy + r * 0.4, r * 0.35, r * 0.5), Col::hex("#f2c23a"));
  } else {
    return false;
  }
  return true;
}

// A tile, 140 wide and as high as its row: a room of the plan with the area
// label the hints use and a sketch of what the place holds. One picture
// serves both languages, so it carries no words.
void mapTile(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  // "Graficos/m140.jpg": map 1, cell 40.
  const std::string& file = c.entry.pattern;
  int digit = file[file.rfind("/m") + 2] - '0';
  std::string label = c.entry.get("glyph");
  const Col floors[3] = {Col::hex("#d9b98a"), Col::hex("#a9c98a"), Col::hex("#b4bcc4")};
  const Col walls[3] = {Col::hex("#5a3a1e"), Col::hex("#2f5a2a"), Col::hex("#2e3a48")};
  Col floor = floors[std::clamp(digit - 1, 0, 2)], wall = walls[std::clamp(digit - 1, 0, 2)];
  p.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, {0, h}, floor.lighter(0.15f), floor.darker(0.08f))
                                      .withGrain(0.05f, grainTexture(c.seed, 0.1)));
  p.stroke(Path().rect(2.5, 2.5, w - 5, h - 5), 5, wall);
  // Doorways in the walls, so the rooms read as a plan.
  p.fill(Path().rect(w / 2 - 10, h - 5, 20, 5), floor);
  p.fill(Path().rect(w - 5, h / 2 - 9, 5, 18), floor);
  // A sketch of what the place holds, large, right of the label.
  std::string icon = c.entry.get("icon");
  if (!icon.empty()) {
    auto ws = words(icon);
    std::string opts;
    for (size_t i = 1; i < ws.size(); ++i) opts += ws[i] + " ";
    if (!planSymbol(p, ws[0], 58, 16, 68, h - 30, wall))
      drawThing(p, ws[0], 52, 10, 80, h - 20, ThingOptions::parse(opts));
  }
  // The area label, large, on a tag at the top left.
  TextStyle ls{Face::SansCondensedBold, 24, Col(1, 1, 1, 1), Align::Center, 1};
  double lw = textWidth(ls, label) + 14;
  Path tag;
  tag.roundRect(8, 8, lw, 32, 6);
  p.fill(tag, wall);
  p.stroke(tag, 1.2, Col(1, 1, 1, 0.7f));
  drawTextCentred(p, ls, 8 + lw / 2, 24, label);
}

// The marker of the current place, 20x20: a red pin head in a broad white
// ring edged in black, so that it stands out on a light tile, a dark one and
// a red thing alike.
void mapMarker(DrawContext& c) {
  Painter& p = c.p;
  double cx = c.w / 2, cy = c.h / 2;
  p.fill(Path().circle(cx, cy, 9.8), Col::hex("#101010"));
  p.fill(Path().circle(cx, cy, 8.2), Col(1, 1, 1, 1));
  p.fill(Path().circle(cx, cy, 5.4), Col::hex("#101010"));
  p.fill(Path().circle(cx, cy, 4.6),
         Paint::radial({cx - 1.5, cy - 1.5}, 5, 5, {{0, Col::hex("#ff6a50")}, {1, Col::hex("#c01010")}}));
  p.fill(Path().circle(cx - 1.5, cy - 1.5, 1.2), Col(1, 1, 1, 0.9f));
}

// ---------------------------------------------------------------- clue photos

// The guard's drawing: the five ages in order, numbered, with arrows.
void photoAges(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Paint(paper()).withGrain(0.05f, grainTexture(7, 0.1)));
  for (double y = 20; y < h; y += 18)
    p.stroke(Path().moveTo(0, y).lineTo(w, y), 0.6, Col::hex("#8aa4c8").withAlpha(0.4f));
  const Pt at[5] = {{8, 10}, {72, 10}, {136, 10}, {38, 132}, {104, 132}};
  for (int i = 0; i < 5; ++i) {
    drawThing(p, "portrait", at[i].x, at[i].y, 58, 84,
              ThingOptions::parse("sketch age=" + std::string(kAgesInOrder[i])));
    numberTag(p, at[i].x + 29, at[i].y + 100, 11, std::to_string(i + 1), Col::hex("#2a3a6a"));
  }
  Col inkc(0.15f, 0.15f, 0.3f, 0.9f);
  arrow(p, {62, 52}, {74, 52}, 1.8, inkc);
  arrow(p, {126, 52}, {138, 52}, 1.8, inkc);
  arrow(p, {165, 110}, {80, 150}, 1.8, inkc);
  arrow(p, {92, 174}, {106, 174}, 1.8, inkc);
}

// A cheerleader in a pose, her number on her shirt. Left and right are as
// seen in the picture.
void cheerleader(Painter& p, double at, double from, double k, int number, bool leftArmUp, bool rightArmUp,
                 bool leftLegUp, bool rightLegUp) {
  p.save();
  p.translate(at, from);
  p.scaleBy(k, k);
  double cx = 0, top = 0;
  const Col shirts[3] = {Col::hex("#b8202a"), Col::hex("#2a3aa8"), Col::hex("#2a8a3a")};  // as in the team photo
  Col skin = Col::hex("#f0c8a0"), shirt = shirts[(number - 1) % 3], skirt = Col::hex("#f4f0e8"),
      line = Col::hex("#3a2010");
  double sh = top + 44, hip = top + 98;
  auto limb = [&](Pt a, Pt b, Col col) {
    p.stroke(Path().moveTo(a.x, a.y).lineTo(b.x, b.y), 6.5, line, 1, Cap::Round);
    p.stroke(Path().moveTo(a.x, a.y).lineTo(b.x, b.y), 4.5, col, 1, Cap::Round);
  };
  // Arms from the shoulders, legs from the hips: up is raised high.
  limb({cx - 12, sh}, leftArmUp ? Pt{cx - 24, top + 2} : Pt{cx - 22, sh + 44}, skin);
  limb({cx + 12, sh}, rightArmUp ? Pt{cx + 24, top + 2} : Pt{cx + 22, sh + 44}, skin);
  limb({cx - 7, hip}, leftLegUp ? Pt{cx - 34, hip + 12} : Pt{cx - 9, hip + 56}, skin);
  limb({cx + 7, hip}, rightLegUp ? Pt{cx + 34, hip + 12} : Pt{cx + 9, hip + 56}, skin);
  // Pom-poms on the hands.
  auto pom = [&](Pt at) { p.fill(Path().star(at.x, at.y, 8, 5, 9), Col::hex("#f2d23a")); };
  pom(leftArmUp ? Pt{cx - 24, top + 2} : Pt{cx - 22, sh + 44});
  pom(rightArmUp ? Pt{cx + 24, top + 2} : Pt{cx + 22, sh + 44});
  Path body;
  body.roundRect(cx - 13, sh - 4, 26, hip - sh + 4, 6);
  p.fill(body, shirt);
  p.stroke(body, 1.2, line);
  p.fill(Path().polygon({{cx - 14, hip - 8}, {cx + 14, hip - 8}, {cx + 20, hip + 12}, {cx - 20, hip + 12}}), skirt);
  p.fill(Path().circle(cx, top + 28, 12), skin);
  p.stroke(Path().circle(cx, top + 28, 12), 1.2, line);
  p.fill(Path().ellipse(cx, top + 19, 13, 7), Col::hex("#6a3a1a"));
  TextStyle st{Face::SansCondensedBold, 20, Col(1, 1, 1, 1), Align::Center, 1};
  drawTextCentred(p, st, cx, sh + 22, std::to_string(number));
  p.restore();
}

// The cheerleaders' photo: three girls, each in the pose of one bolt.
void photoPoses(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Paint::linear({0, 0}, {0, h}, Col::hex("#7aa0c8"), Col::hex("#c8d8a0")));
  p.fill(Path().rect(0, h * 0.72, w, h * 0.28), Col::hex("#5a8a3a"));
  double k = 0.74, step = w / 3;
  for (int i = 0; i < 3; ++i) {
    const CheerPose& pose = kCheerPoses[i];
    cheerleader(p, step * (i + 0.5), 56, k, i + 1, pose.leftArmUp, pose.rightArmUp, pose.leftLegUp, pose.rightLegUp);
  }
}

// The old computer's help screen: a telephone and the number to dial.
void photoTelephone(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Col::hex("#1a1a16"));
  Path screen;
  screen.roundRect(10, 10, w - 20, h - 36, 14);
  p.fill(screen,
         Paint::radial({w / 2, h / 2 - 20}, w * 0.6, h * 0.5, {{0, Col::hex("#0e3a16")}, {1, Col::hex("#03140a")}}));
  p.stroke(screen, 3, Col::hex("#4a4a40"));
  Col green = Col::hex("#5cf08a");
  // A telephone: the handset over a base with its dial.
  double tx = w / 2, ty = 58;
  p.fill(Path().roundRect(tx - 36, ty, 72, 42, 10), green.withAlpha(0.85f));
  p.fill(Path().circle(tx, ty + 21, 14), Col::hex("#03140a"));
  for (int k = 0; k < 8; ++k) {
    double a = k * 3.14159265 / 4;
    p.fill(Path().circle(tx + std::cos(a) * 9.5, ty + 21 + std::sin(a) * 9.5, 2.1), green);
  }
  Path handset;
  handset.moveTo(tx - 46, ty - 4)
      .quadTo(tx, ty - 32, tx + 46, ty - 4)
      .lineTo(tx + 36, ty + 4)
      .quadTo(tx, ty - 16, tx - 36, ty + 4)
      .close();
  p.fill(handset, green);
  // The nine digits beside it, in three groups so that they read at a glance.
  TextStyle st{Face::MonoBold, 32, green, Align::Center, 1};
  for (int g = 0; g < 3; ++g)
    drawText(p, st, w / 2, 112 + g * 34, std::string(kPhotoTelephoneNumber.substr(g * 3, 3)));
  p.fill(Path().rect(40, h - 20, w - 80, 10), Col::hex("#2a2a24"));
}

// A painted arrow on a dial face, pointing at `deg` (0 up, clockwise).
void dialArrow(Painter& p, double cx, double cy, double r, double deg, Col col) {
  double a = (deg - 90) * 3.14159265 / 180;
  Pt tip{cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8};
  Pt tail{cx - std::cos(a) * r * 0.55, cy - std::sin(a) * r * 0.55};
  arrow(p, tail, tip, r * 0.16, col);
}

// The solved disc mechanism: three discs locked, their three arrows lined
// up, one for each of the second safe's dials (top: right; lower left:
// left; lower right: up and to the left).
void photoDiscs(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Paint(Col::hex("#5a3a22")).withGrain(0.1f, woodTexture(11, 0.04)));
  double cx = w / 2, cy = 80;
  Col ringCols[3] = {Col::hex("#a87a46"), Col::hex("#c8965a"), Col::hex("#dcae70")};
  double radii[3] = {72, 52, 32};
  for (int i = 0; i < 3; ++i) {
    p.fill(Path().circle(cx, cy, radii[i]), Paint(ringCols[i]).withGrain(0.08f, woodTexture(20 + i, 0.06)));
    p.stroke(Path().circle(cx, cy, radii[i]), 1.6, Col::hex("#3a2010"));
  }
  // The grooves lined up with the notch at the top: the mechanism is locked.
  p.fill(Path().rect(cx - 3, cy - 72, 6, 72), Col::hex("#2a1a10"));
  p.fill(Path().circle(cx, cy, 6), Col::hex("#c9a040"));
  // Each disc's painted arrow, as the mechanism shows them once locked:
  // the inner disc's pale one right, the middle ring's yellow one left, the
  // outer ring's orange one up and to the left.
  const Col pale = Col::hex("#f4e9cf"), yellow = Col::hex("#f2d23a"), orange = Col::hex("#e8782a");
  auto along = [&](double deg, double r) {
    double a = deg * 3.14159265358979 / 180;
    return Pt{cx + std::sin(a) * r, cy - std::cos(a) * r};
  };
  const double from[3] = {8, 36, 40 * std::sqrt(2.0)}, to[3] = {29, 50, 50 * std::sqrt(2.0)};
  const Col paint[3] = {pale, yellow, orange};
  for (int i = 0; i < 3; ++i) arrow(p, along(kDialArrows[i], from[i]), along(kDialArrows[i], to[i]), 4, paint[i]);
  // Below, the second safe's three dials set as those arrows say, in the
  // same colours: top right, lower left left, lower right up and to the left.
  struct Dial {
    double x, y, deg;
    Col col;
  } dials[3] = {{w / 2, 174, kDialArrows[0], pale},
                {w / 2 - 44, 212, kDialArrows[1], yellow},
                {w / 2 + 44, 212, kDialArrows[2], orange}};
  for (const auto& d : dials) {
    p.fill(Path().circle(d.x, d.y, 21), Col::hex("#2a2a2e"));
    p.stroke(Path().circle(d.x, d.y, 21), 2, Col::hex("#c9a040"));
    dialArrow(p, d.x, d.y, 21, d.deg, d.col);
  }
}

// The treasure map: the fountain seen from above with its three lions, the
// path from the manor's kitchen door, and the cross in front of the
// fountain, on its left.
void photoTreasure(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.8, h * 0.7, {{0, Col::hex("#ecd9a4")}, {1, Col::hex("#b8944e")}}));
  Col inkc = Col::hex("#4a2a10");
  // The manor's back wall and kitchen door at the top.
  p.fill(Path().rect(20, 10, w - 40, 26), inkc.withAlpha(0.75f));
  p.fill(Path().rect(w / 2 - 9, 22, 18, 14), Col::hex("#ecd9a4"));
  // The dotted trail down to the spot.
  Path trail;
  trail.moveTo(w / 2, 40).cubicTo(w / 2 + 40, 80, w / 2 - 60, 120, 58, 200);
  p.stroke(trail, 2, inkc.withAlpha(0.8f));
  // The fountain: basin, water and its three lions on the far rim.
  double fx = w / 2 + 20, fy = 150;
  p.fill(Path().circle(fx, fy, 40), Col::hex("#8a8a80"));
  p.fill(Path().circle(fx, fy, 32), Col::hex("#5a8ac8"));
  p.fill(Path().circle(fx, fy, 8), Col::hex("#d8d8d0"));
  for (int i = 0; i < 3; ++i) {
    double a = (200 + i * 70) * 3.14159265 / 180;
    drawThing(p, "lion", fx + std::cos(a) * 40 - 9, fy + std::sin(a) * 40 - 9, 18, 18,
              ThingOptions::parse("facing=right"));
  }
  // The cross, in front of the fountain and to its left, with the shovel.
  double xx = fx + kPhotoGoldFromFountain.x, xy = fy + kPhotoGoldFromFountain.y;
  p.stroke(Path().moveTo(xx - 12, xy - 12).lineTo(xx + 12, xy + 12).moveTo(xx + 12, xy - 12).lineTo(xx - 12, xy + 12),
           5, red(), 1, Cap::Round);
  drawThing(p, "shovel", xx + 14, xy + 6, 34, 56, ThingOptions{});
  // A compass rose in the corner.
  double rx = w - 30, ry = h - 32;
  p.fill(Path().star(rx, ry, 16, 4, 4), inkc);
  p.stroke(Path().circle(rx, ry, 11), 1, inkc);
}

// The destinations list under the lens: four lines in order, each with a
// small grid of the wall map, the cell it names filled, and its coordinates.
void photoDestinations(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Col::hex("#3a2a1c"));
  p.fill(Path().rect(8, 6, w - 16, h - 12), Paint(Col::hex("#f6efdc")).withGrain(0.04f, grainTexture(5, 0.1)));
  TextStyle num{Face::SerifBold, 22, ink(), Align::Left, 1};
  TextStyle coord{Face::SansCondensedBold, 20, red(), Align::Left, 1};
  for (int i = 0; i < 4; ++i) {
    // The cell's column and row, 1-based, on the wall map's 8 x 5 grid.
    const char* cellName = kDestinations[i].cell;
    int column = cellName[0] - 'A' + 1, row = cellName[1] - '0';
    double y = 10 + i * 57;
    drawText(p, num, 16, y + 14, std::to_string(i + 1) + ".");
    double gx = 44, gy = y + 4, cs = 7.5;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 8; ++c) {
        Path cell;
        cell.rect(gx + c * cs, gy + r * cs * 1.0 + r * 1.0, cs - 1, cs - 1 + 1.0);
        bool on = c + 1 == column && r + 1 == row;
        p.fill(cell, on ? red() : Col(0.3f, 0.25f, 0.2f, 0.18f));
      }
    drawText(p, coord, 112, y + 14, cellName);
    if (i < 3) p.stroke(Path().moveTo(16, y + 56).lineTo(w - 16, y + 56), 0.8, Col(0.3f, 0.2f, 0.1f, 0.3f));
  }
  // The lens's rim at the edge of the photo.
  p.stroke(Path().circle(w / 2, h / 2, w * 0.78), 12, Col::hex("#2a2a2e").withAlpha(0.85f));
}

// The bottle's message: a moon, a key and a star, top to bottom, the
// symbols that the padlock's strips must show.
void photoPadlock(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Paint(Col::hex("#6a4a2a")).withGrain(0.1f, woodTexture(3, 0.05)));
  Path scroll;
  scroll.roundRect(26, 10, w - 52, h - 20, 6);
  p.shadow(scroll, Col(0, 0, 0, 0.5f), 4, 2, 3);
  p.fill(scroll, Paint(Col::hex("#efe2bc")).withGrain(0.05f, grainTexture(9, 0.1)));
  p.fill(Path().roundRect(20, 6, w - 40, 12, 6), Col::hex("#d8c69a"));
  p.fill(Path().roundRect(20, h - 18, w - 40, 12, 6), Col::hex("#d8c69a"));
  Col inkc = Col::hex("#2a2050");
  double cx = w / 2;
  // The strips' symbols that it names, one a strip, top to bottom.
  const double rows[3] = {56, 128, 208};
  for (int i = 0; i < 3; ++i) {
    double cy = rows[i];
    switch (kBottleSymbols[i]) {
      case kStripMoon: {
        Path moonShape;
        moonShape.circle(cx, cy, 28);
        p.fill(moonShape, inkc);
        p.fill(Path().circle(cx + 13, cy - 8, 24), Col::hex("#efe2bc"));
        break;
      }
      case kStripKey:
        drawThing(p, "key", cx - 44, cy - 20, 88, 40, ThingOptions::parse("colour=#2a2050"));
        break;
      case kStripStar:
        p.fill(Path().star(cx, cy, 30, 12, 5), inkc);
        break;
    }
  }
  for (int i = 0; i < 2; ++i)
    p.stroke(Path().moveTo(50, 92 + i * 72).lineTo(w - 50, 92 + i * 72), 1, inkc.withAlpha(0.3f));
}

// The projected film: four frames with the safe's digits, in order.
void photoFilm(Painter& p, double w, double h) {
  p.fill(Path().rect(0, 0, w, h), Col::hex("#141414"));
  p.fill(Path().rect(24, 0, w - 48, h), Col::hex("#2a2418"));
  for (double y = 6; y < h; y += 16) {
    p.fill(Path().roundRect(29, y, 9, 8, 2), Col::hex("#0a0a0a"));
    p.fill(Path().roundRect(w - 38, y, 9, 8, 2), Col::hex("#0a0a0a"));
  }
  TextStyle st{Face::SerifBold, 44, Col::hex("#2a1a0a"), Align::Center, 1};
  for (int i = 0; i < 4; ++i) {
    double y = 6 + i * 59;
    Path frame;
    frame.rect(46, y, w - 92, 53);
    p.fill(frame, Paint::radial({w / 2, y + 27}, 60, 40, {{0, Col::hex("#fff4c8")}, {1, Col::hex("#c8a86a")}}));
    drawTextCentred(p, st, w / 2, y + 28, std::string(1, kPhotoFilmDigits[i]));
  }
}

// A clue photo: the picture of its variant inside a white print border.
void cluePhoto(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h, b = 6;
  p.save();
  p.translate(b, b);
  double iw = w - 2 * b, ih = h - 2 * b;
  std::string v = c.entry.get("variant");
  if (v == "ages") photoAges(p, iw, ih);
  else if (v == "poses") photoPoses(p, iw, ih);
  else if (v == "telephone") photoTelephone(p, iw, ih);
  else if (v == "discs") photoDiscs(p, iw, ih);
  else if (v == "treasure") photoTreasure(p, iw, ih);
  else if (v == "destinations") photoDestinations(p, iw, ih);
  else if (v == "padlock") photoPadlock(p, iw, ih);
  else if (v == "film") photoFilm(p, iw, ih);
  p.restore();
  // The print's white border, over whatever the picture spilled.
  Col white = Col::hex("#fbf8f0");
  p.fill(Path().rect(0, 0, w, b), white);
  p.fill(Path().rect(0, h - b, w, b), white);
  p.fill(Path().rect(0, 0, b, h), white);
  p.fill(Path().rect(w - b, 0, b, h), white);
  p.stroke(Path().rect(0.5, 0.5, w - 1, h - 1), 1, Col(0, 0, 0, 0.3f));
}

}  // namespace

void addNotebookDrawers(DrawerMap& m) {
  m["notebookpage"] = notebookPage;
  m["hintcover"] = hintCover;
  m["pagecorner"] = pageCorner;
  m["mapbase"] = mapBase;
  m["maptile"] = mapTile;
  m["mapmarker"] = mapMarker;
  m["cluephoto"] = cluePhoto;
}

}  // namespace assetgen

// Scene backgrounds. A background is drawn in three layers:
//   1. its layout: the kind of place ("outdoor", "interior", "closeup",
//      "diary") in its act's palette;
//   2. its "draw" lines: scenery that no touch reaches (a distant house, a
//      wall, fog), placed by the manifest;
//   3. its regions: every hotspot and picture of the screen itself, listed by
//      building the screen headless, each drawn as the thing its manifest
//      "region" line names, exactly where the screen has it. The coordinates
//      of what a player touches are written only in the screen.
// A background is one picture for both languages, so it carries no words
// (a place's name is for the maps); a worded background comes as a pair.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

struct Box {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double r() const { return x + w; }
  double b() const { return y + h; }
};

struct SceneCtx {
  DrawContext& c;
  Palette pal;
  std::string lang;
  double entryHeadingSize = 14;  // one size for every dated heading of a diary
};

using ShapeFn = std::function<void(SceneCtx&, const Box&, const ThingOptions&, const std::vector<std::string>& labels)>;

// ---------------------------------------------------------------- shapes

void stonePillar(Painter& p, const Box& b, Col stone, std::uint32_t seed) {
  Paint s = Paint::linear({b.x, 0}, {b.r(), 0},
                          {{0, stone.darker(0.35)}, {0.4f, stone.lighter(0.1)}, {1, stone.darker(0.45)}});
  s.withGrain(0.07f, grainTexture(seed, 0.2));
  p.fill(Path().rect(b.x, b.y, b.w, b.h), s);
  for (double y = b.y + 14; y < b.b(); y += 16)
    p.stroke(Path().moveTo(b.x, y).lineTo(b.r(), y), 0.8, stone.darker(0.5).withAlpha(0.6f));
  p.fill(Path().rect(b.x - 4, b.y - 6, b.w + 8, 8), stone.lighter(0.15));
}

void shapeLion(SceneCtx& s, const Box& b, const ThingOptions& o, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  // A pillar under the lion, down to the ground.
  Box pillar{b.x + b.w * 0.08, b.y + b.h * 0.78, b.w * 0.84, 320 - (b.y + b.h * 0.78)};
  stonePillar(p, pillar, s.pal.stone.darker(0.1), s.c.seed + 11);
  ThingOptions lo = o;
  lo.kv["colour"] = lo.get("colour", "#9b978d");
  drawThing(p, "lion", b.x, b.y, b.w, b.h * 0.82, lo);
}

void shapeManor(SceneCtx& s, const Box& b, const ThingOptions& o, const std::vector<std::string>&) {
  manorSilhouette(s.c.p, b.x, b.y, b.w, b.h, s.pal, !o.flag("dark"), s.c.seed);
}

// An iron gate standing open: its two leaves swung back to the sides, the
// drive running in between toward the house.
void shapeGateway(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  Col iron = Col::hex("#1c1a22");
  Path drive;
  drive.moveTo(b.x + b.w * 0.2, b.b())
      .lineTo(b.cx() - b.w * 0.06, b.y + b.h * 0.08)
      .lineTo(b.cx() + b.w * 0.06, b.y + b.h * 0.08)
      .lineTo(b.r() - b.w * 0.2, b.b())
      .close();
  p.fill(drive, Paint::linear({0, b.y}, {0, b.b()}, Col(0.55f, 0.52f, 0.48f, 0.5f), Col(0.62f, 0.58f, 0.52f, 0.95f))
                    .withGrain(0.1f, grainTexture(s.c.seed + 3, 0.6)));
  // The arch over the opening.
  p.stroke(Path()
               .moveTo(b.x + 6, b.y + 26)
               .cubicTo(b.x + b.w * 0.3, b.y - 8, b.r() - b.w * 0.3, b.y - 8, b.r() - 6, b.y + 26),
           5, iron);
  p.stroke(Path()
               .moveTo(b.x + 14, b.y + 32)
               .cubicTo(b.x + b.w * 0.32, b.y + 4, b.r() - b.w * 0.32, b.y + 4, b.r() - 14, b.y + 32),
           2, iron);
  // Two open leaves, seen edge-on at the sides.
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? b.x + 4 : b.r() - 4, dir = side == 0 ? 1 : -1;
    double lw = b.w * 0.16;
    Path leaf;
    leaf.moveTo(x0, b.y + 30)
        .lineTo(x0 + dir * lw, b.y + 48)
        .lineTo(x0 + dir * lw, b.b() - 14)
        .lineTo(x0, b.b() - 4)
        .close();
    p.stroke(leaf, 3, iron);
    for (int i = 1; i < 6; ++i) {
      double t = i / 6.0, x = x0 + dir * lw * t;
      p.stroke(Path().moveTo(x, b.y + 30 + 18 * t).lineTo(x, b.b() - 4 - 10 * t), 2, iron);
      p.fill(Path().polygon({{x - 2.5, b.y + 30 + 18 * t}, {x + 2.5, b.y + 30 + 18 * t}, {x, b.y + 22 + 18 * t}}),
             iron);
    }
  }
}

// A warning sign on a post: a crossed-out figure and a fierce dog, so it
// reads without words.
void shapeSign(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  Col wood = s.pal.wood;
  double cx = b.cx();
  p.fill(Path().rect(cx - 3, b.y + b.h * 0.45, 6, b.h * 0.55), wood.darker(0.2));
  Box board{b.x + b.w * 0.1, b.y + b.h * 0.08, b.w * 0.8, b.h * 0.45};
  Path r;
  r.roundRect(board.x, board.y, board.w, board.h, 3);
  p.shadow(r, Col(0, 0, 0, 0.5f), 2, 1, 2);
  p.fill(r, Paint(Col::hex("#d9c9a0")).withGrain(0.08f, woodTexture(s.c.seed + 9, 0.2)));
  p.stroke(r, 1.5, wood.darker(0.5));
  double k = std::min(board.w, board.h);
  Col red = Col::hex("#b8281e");
  // A walking figure, crossed out.
  double fx = board.cx(), fy = board.cy();
  p.fill(Path().circle(fx, fy - k * 0.22, k * 0.08), Col::hex("#2a2218"));
  p.stroke(Path()
               .moveTo(fx, fy - k * 0.12)
               .lineTo(fx, fy + k * 0.1)
               .moveTo(fx, fy + k * 0.1)
               .lineTo(fx - k * 0.1, fy + k * 0.28)
               .moveTo(fx, fy + k * 0.1)
               .lineTo(fx + k * 0.1, fy + k * 0.28)
               .moveTo(fx - k * 0.12, fy)
               .lineTo(fx + k * 0.12, fy - k * 0.04),
           k * 0.05, Col::hex("#2a2218"), 1, Cap::Round);
  p.stroke(Path().circle(fx, fy, k * 0.36), k * 0.06, red);
  p.stroke(Path().moveTo(fx - k * 0.25, fy - k * 0.25).lineTo(fx + k * 0.25, fy + k * 0.25), k * 0.06, red, 1,
           Cap::Round);
}

void shapePath(SceneCtx& s, const Box& b, const ThingOptions& o, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  double top = o.num("vanish", 0.15);
  // The road lies wholly inside its region, where a touch takes it: it comes
  // in at the region's bottom edge, widest there, and narrows to the far end.
  // Where the region stops short of the picture's bottom, the near end
  // fades into the ground rather than running on where no touch reaches.
  double foot = b.b();
  bool fades = foot < 319;
  Path road;
  road.moveTo(b.x, foot)
      .cubicTo(b.x + b.w * 0.3, b.y + b.h * 0.6, b.cx() - b.w * 0.05, b.y + b.h * top + 10, b.cx() - b.w * 0.03,
               b.y + b.h * top)
      .lineTo(b.cx() + b.w * 0.03, b.y + b.h * top)
      .cubicTo(b.cx() + b.w * 0.1, b.y + b.h * top + 10, b.r() - b.w * 0.2, b.y + b.h * 0.6, b.r(), foot)
      .close();
  Col far(0.5f, 0.48f, 0.45f, 0.35f), near(0.64f, 0.6f, 0.54f, 0.95f);
  std::vector<Stop> stops = {{0, far}, {1, near}};
  if (fades) stops = {{0, far}, {0.5f, near}, {1, near.withAlpha(0)}};
  p.fill(road, Paint::linear({0, b.y + b.h * top}, {0, foot}, stops).withGrain(0.12f, grainTexture(s.c.seed + 5, 0.8)));
  if (o.flag("house")) manorSilhouette(p, b.cx() - b.w * 0.2, b.y, b.w * 0.4, b.h * top * 1.9, s.pal, true, s.c.seed);
}

// The guard's cabin around its door: plank walls, a small roof, a lit window.
void shapeCabinDoor(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  Col wood = s.pal.wood;
  Box wall{b.x - b.w * 0.6, b.y - b.h * 0.1, b.w * 2.2, 320 - b.y + b.h * 0.1};
  Paint planks = Paint::linear({wall.x, 0}, {wall.r(), 0}, wood.darker(0.3), wood.darker(0.05));
  planks.withGrain(0.1f, woodTexture(s.c.seed + 2, 0.08));
  p.fill(Path().rect(wall.x, wall.y, wall.w, wall.h), planks);
  for (double x = wall.x + 12; x < wall.r(); x += 12)
    p.stroke(Path().moveTo(x, wall.y).lineTo(x, wall.b()), 0.8, wood.darker(0.6));
  Path roof;
  roof.polygon({{wall.x - 14, wall.y + 6}, {wall.cx(), wall.y - b.h * 0.28}, {wall.r() + 14, wall.y + 6}});
  p.fill(roof, Paint::linear({0, wall.y - b.h * 0.28}, {0, wall.y + 6}, Col::hex("#5a2a22"), Col::hex("#2a1410")));
  // A lit window beside the door.
  Box win{b.x - b.w * 0.5, b.y + b.h * 0.2, b.w * 0.38, b.h * 0.3};
  p.fill(Path().circle(win.cx(), win.cy(), win.w * 1.2),
         glow({win.cx(), win.cy()}, win.w * 1.2, s.pal.light.withAlpha(0.35f)));
  p.fill(Path().rect(win.x, win.y, win.w, win.h), s.pal.light.darker(0.15));
  p.stroke(Path()
               .rect(win.x, win.y, win.w, win.h)
               .moveTo(win.cx(), win.y)
               .lineTo(win.cx(), win.b())
               .moveTo(win.x, win.cy())
               .lineTo(win.r(), win.cy()),
           2, wood.darker(0.6));
  // The cabin's door opens at a touch: no lock is drawn on it.
  drawThing(p, "door", b.x, b.y, b.w, b.h, ThingOptions::parse("colour=#4a2a16 lock=none"));
}

// A big doorway of the manor's front, with its frame, steps and the facade.
void shapeDoorway(SceneCtx& s, const Box& b, const ThingOptions& o, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  Col stone = s.pal.stone;
  Box frame{b.x - b.w * 0.22, b.y - b.h * 0.16, b.w * 1.44, b.h * 1.16};
  Path arch;
  arch.moveTo(frame.x, frame.b())
      .lineTo(frame.x, frame.y + frame.w / 2)
      .arcTo(frame.cx(), frame.y + frame.w / 2, frame.w / 2, frame.w / 2, 180, 360)
      .lineTo(frame.r(), frame.b())
      .close();
  p.shadow(arch, Col(0, 0, 0, 0.6f), 6, 0, 3);
  p.fill(arch, Paint::linear({frame.x, 0}, {frame.r(), 0},
                             {{0, stone.darker(0.3)}, {0.5f, stone.lighter(0.1)}, {1, stone.darker(0.35)}})
                   .withGrain(0.07f, grainTexture(s.c.seed + 4, 0.3)));
  drawThing(p, "door", b.x, b.y, b.w, b.h, ThingOptions::parse(o.flag("closed") ? "state=closed" : "state=open"));
  // Steps below.
  for (int i = 0; i < 3; ++i) {
    double y = b.b() + i * 7, inset = 10 - i * 8;
    p.fill(Path().rect(frame.x + inset - 6, y, frame.w - 2 * inset + 12, 7), stone.darker(0.1 + 0.12 * i));
  }
  // Two lanterns.
  for (double lx : {frame.x - 12, frame.r() + 12}) {
    double ly = b.y + b.h * 0.25;
    p.fill(Path().circle(lx, ly, 22), glow({lx, ly}, 22, s.pal.light.withAlpha(0.5f)));
    p.fill(Path().roundRect(lx - 5, ly - 8, 10, 16, 2), s.pal.light);
    p.stroke(Path().roundRect(lx - 5, ly - 8, 10, 16, 2), 1.5, Col::hex("#1c1a22"));
  }
}

// A close-up of a stone lion's head whose open mouth holds the region (the
// key picture the scene draws there).
void shapeLionMouth(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  Col c = s.pal.stone;
  auto tex = grainTexture(s.c.seed + 21, 0.05);
  double cx = b.cx(), my = b.cy();
  double r = b.w * 1.7;
  double hy = my - r * 0.45;
  // The mane, the face, the muzzle, the open mouth.
  Path mane;
  mane.star(cx, hy, r * 1.35, r * 1.05, 18, 0);
  p.fill(mane, Paint::radial({cx - r * 0.2, hy - r * 0.3}, r * 1.5, r * 1.5, {{0, c.lighter(0.05)}, {1, c.darker(0.5)}})
                   .withGrain(0.09f, tex));
  Path face;
  face.ellipse(cx, hy, r * 0.85, r * 0.95);
  p.fill(face, Paint::radial({cx - r * 0.2, hy - r * 0.3}, r, r, {{0, c.lighter(0.3)}, {1, c.darker(0.2)}})
                   .withGrain(0.08f, tex));
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * r * 0.34, ey = hy - r * 0.22;
    p.fill(Path().ellipse(ex, ey, r * 0.14, r * 0.08), c.darker(0.65));
    p.stroke(Path().arcTo(ex, ey - r * 0.04, r * 0.18, r * 0.1, 200, 340), 2.5, c.darker(0.45));
  }
  p.fill(Path().polygon({{cx - r * 0.16, hy + r * 0.06}, {cx + r * 0.16, hy + r * 0.06}, {cx, hy + r * 0.24}}),
         c.darker(0.55));
  Path mouth;
  mouth.ellipse(cx, my, b.w * 0.62, b.h * 1.15);
  p.fill(mouth, Paint::radial({cx, my}, b.w * 0.62, b.h * 1.15, {{0, Col::hex("#140e0c")}, {1, Col::hex("#3a2a22")}}));
  p.stroke(mouth, 4, c.darker(0.4));
  for (int i = -2; i <= 2; ++i) {
    if (i == 0) continue;
    double tx = cx + i * b.w * 0.2;
    p.fill(Path().polygon({{tx - 5, my - b.h * 1.05}, {tx + 5, my - b.h * 1.05}, {tx, my - b.h * 0.55}}),
           Col::hex("#e8e0cc"));
    p.fill(Path().polygon({{tx - 5, my + b.h * 1.05}, {tx + 5, my + b.h * 1.05}, {tx, my + b.h * 0.6}}),
           Col::hex("#e8e0cc"));
  }
}

// A desk top under the region's thing, spanning the picture.
void deskTop(SceneCtx& s, double top) {
  Painter& p = s.c.p;
  Col wood = s.pal.wood;
  p.fill(Path().rect(0, top, 480, 320 - top), Paint::linear({0, top}, {0, 320}, wood.lighter(0.1), wood.darker(0.35))
                                                  .withGrain(0.08f, woodTexture(s.c.seed + 6, 0.04)));
  p.fill(Path().rect(0, top, 480, 3), wood.lighter(0.3));
  p.fill(Path().rect(0, top + 3, 480, 4), Col(0, 0, 0, 0.25f));
}

void shapeThing(SceneCtx& s, const Box& b, const ThingOptions& o, const std::vector<std::string>& labels) {
  // A thing that carries words gets the region line's label in the
  // picture's language as its "words".
  ThingOptions with = o;
  if (!labels.empty()) with.kv["words"] = s.lang == "en" && labels.size() > 1 ? labels[1] : labels[0];
  drawThing(s.c.p, o.get("thing"), b.x, b.y, b.w, b.h, with);
}

// The words of a diary entry in the picture's language ("| Spanish |
// English" on the region line): the date, then the first words.
std::vector<std::string> entryWords(const SceneCtx& s, const std::vector<std::string>& labels) {
  std::string text = labels.empty() ? "" : (s.lang == "en" && labels.size() > 1 ? labels[1] : labels[0]);
  return splitFields(text, '/');
}

// The diary's two facing pages, left and right of the spine.
constexpr double kDiaryPageLeft[2] = {70, 262}, kDiaryPageWidth = 188;
// The scene's back arrow, over the left page's lower part.
constexpr double kBackArrowRight = 88, kBackArrowTop = 200, kBackArrowBottom = 258;

// Where an entry's words may run: across its page, from a little inside the
// paper's edge, but right of the back arrow and of every picture of the
// screen that lies over the entry's left part (the photo balloon over the
// first entries), so that nothing a player must read is under them.
double entryTextLeft(const SceneCtx& s, const Box& b) {
  int side = b.cx() < kDiaryPageLeft[1] ? 0 : 1;
  double left = std::min(b.x + 6, kDiaryPageLeft[side] + 12);
  if (b.y < kBackArrowBottom && b.b() > kBackArrowTop) left = std::max(left, kBackArrowRight + 4);
  for (const auto& r : s.c.regions)
    if (r.kind == "image" && r.x < b.cx() && r.x + r.w > b.x && r.y < b.b() && r.y + r.h > b.y)
      left = std::max(left, r.x + r.w + 4);
  return left;
}
double entryTextRight(const Box& b) {
  int side = b.cx() < kDiaryPageLeft[1] ? 0 : 1;
  return std::max(b.r() - 6, kDiaryPageLeft[side] + kDiaryPageWidth - 8);
}

const TextStyle kEntryHeading{Face::SerifBoldItalic, 14, Col::hex("#7a1f1f"), Align::Left, 1.1};
// The first words under the date, as large as the entry's box lets two lines be.
const TextStyle kEntryWords{Face::SerifItalic, 12, Col::hex("#1f2a4a").withAlpha(0.9f), Align::Left, 1.1};

// A dated entry of a diary: the date and the first words.
void shapeDiaryEntry(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>& labels) {
  Painter& p = s.c.p;
  auto parts = entryWords(s, labels);
  double left = entryTextLeft(s, b), width = entryTextRight(b) - left;
  TextStyle d = kEntryHeading;
  d.size = s.entryHeadingSize;
  s.c.readLine(d, left, b.y + 3, parts[0]);
  TextStyle w = kEntryWords;
  double wordsTop = b.y + 3 + d.size * d.lineHeight + 1;
  if (parts.size() > 1) {
    // Only the lines that fit the entry's own box, so they never run into the next heading.
    double lh = w.size * w.lineHeight;
    auto lines = wrapText(w, parts[1], width);
    size_t room = static_cast<size_t>(std::max(0.0, (b.b() - 4 - wordsTop) / lh));
    if (lines.size() > room && room > 0) {
      lines.resize(room);
      std::string& last = lines.back();
      while (!last.empty() && (last.back() == ' ' || last.back() == '.')) last.pop_back();
      last += "...";
    }
    for (size_t i = 0; i < lines.size() && i < room; ++i) s.c.readLine(w, left, wordsTop + i * lh, lines[i]);
  }
  p.stroke(Path().moveTo(b.x + 4, b.b() - 3).lineTo(b.r() - 4, b.b() - 3), 0.8,
           kEntryWords.col.withAlpha(0.35f));
}

// A soft glow marks a place worth a touch that no picture shows.
void shapeSpot(SceneCtx& s, const Box& b, const ThingOptions&, const std::vector<std::string>&) {
  Painter& p = s.c.p;
  p.fill(Path().ellipse(b.cx(), b.cy(), b.w * 0.5, b.h * 0.5),
         glow({b.cx(), b.cy()}, std::max(b.w, b.h) * 0.5, s.pal.light.withAlpha(0.22f)));
}

const std::map<std::string, ShapeFn>& shapes() {
  static const std::map<std::string, ShapeFn> m = {
      {"lion", shapeLion},   {"manor", shapeManor},           {"gateway", shapeGateway}, {"sign", shapeSign},
      {"path", shapePath},   {"cabindoor", shapeCabinDoor},   {"doorway", shapeDoorway}, {"lionmouth", shapeLionMouth},
      {"thing", shapeThing}, {"diaryentry", shapeDiaryEntry}, {"spot", shapeSpot},
  };
  return m;
}

// ---------------------------------------------------------------- layouts

void layout(SceneCtx& s, const std::vector<std::string>& words_) {
  Painter& p = s.c.p;
  double w = s.c.w, h = s.c.h;
  std::string kind = words_.empty() ? "outdoor" : words_[0];
  std::string rest;
  for (size_t i = 1; i < words_.size(); ++i) rest += words_[i] + " ";
  ThingOptions o = ThingOptions::parse(rest);
  if (kind == "outdoor") {
    double horizon = o.num("horizon", 150);
    nightSky(p, w, h, s.pal, s.c.seed, horizon);
    if (o.flag("moon")) moon(p, o.num("moonx", 400), o.num("moony", 40), 13);
    treeLine(p, w, horizon - 18, 22, s.pal.ground.darker(0.45), s.c.seed + 1);
    p.fill(Path().rect(0, horizon, w, h - horizon),
           Paint::linear({0, horizon}, {0, h}, s.pal.ground, s.pal.ground.darker(0.55))
               .withGrain(0.06f, grainTexture(s.c.seed + 2, 0.2)));
  } else if (kind == "facade") {
    // The outside of a stone house at night: a strip of sky, masonry, gravel.
    double ground = o.num("ground", 275);
    nightSky(p, w, h, s.pal, s.c.seed, 60);
    Col stone = s.pal.stone.darker(0.35);
    p.fill(Path().rect(0, 26, w, ground - 26), Paint::linear({0, 26}, {0, ground}, stone.darker(0.2), stone)
                                                   .withGrain(0.07f, grainTexture(s.c.seed + 4, 0.1)));
    for (double y = 40; y < ground; y += 22)
      for (double x = (static_cast<int>(y / 22) % 2) * 24 - 24; x < w; x += 48)
        p.stroke(Path().rect(x, y, 48, 22), 0.8, stone.darker(0.45).withAlpha(0.7f));
    p.fill(Path().rect(0, 20, w, 8), s.pal.stone.darker(0.1));
    for (double wx : {50.0, 390.0}) {
      p.fill(Path().roundRect(wx, 70, 40, 70, 3), s.pal.light.darker(0.35));
      p.stroke(Path()
                   .roundRect(wx, 70, 40, 70, 3)
                   .moveTo(wx + 20, 70)
                   .lineTo(wx + 20, 140)
                   .moveTo(wx, 105)
                   .lineTo(wx + 40, 105),
               3, stone.darker(0.5));
      p.fill(Path().rect(wx - 4, 140, 48, 6), s.pal.stone.darker(0.05));
    }
    p.fill(Path().rect(0, ground, w, h - ground),
           Paint::linear({0, ground}, {0, h}, Col(0.45f, 0.42f, 0.38f, 1), Col(0.25f, 0.23f, 0.2f, 1))
               .withGrain(0.12f, grainTexture(s.c.seed + 5, 0.7)));
    for (double ix : {0.0, 450.0}) hedge(p, ix - 10, ground - 30, 50, 36, s.pal.ground.lighter(0.1), s.c.seed + 6);
  } else if (kind == "cabin") {
    // Plank walls, a plank floor, one warm lamp.
    double floorY = o.num("floor", 230);
    Col wood = s.pal.wood.darker(0.15);
    p.fill(Path().rect(0, 0, w, floorY), Paint::linear({0, 0}, {w, 0}, wood.darker(0.35), wood.darker(0.1))
                                             .withGrain(0.1f, woodTexture(s.c.seed, 0.06)));
    for (double x = 0; x < w; x += 24) p.stroke(Path().moveTo(x, 0).lineTo(x, floorY), 1, wood.darker(0.6));
    woodSurface(p, 0, floorY, w, h - floorY, s.pal.floor, s.c.seed + 7);
    p.fill(Path().rect(0, 0, w, h), glow({o.num("lampx", 300), o.num("lampy", 30)}, 300, s.pal.light.withAlpha(0.28f)));
  } else if (kind == "interior") {
    room(p, w, h, s.pal, s.c.seed, o.num("floor", 210));
    if (o.flag("lamp")) {
      double lx = o.num("lampx", 240), ly = o.num("lampy", 40);
      p.fill(Path().rect(0, 0, w, h), glow({lx, ly}, 260, s.pal.light.withAlpha(0.25f)));
    }
  } else if (kind == "closeup") {
    std::string surface = o.get("surface", "stone");
    if (surface == "wood") woodSurface(p, 0, 0, w, h, s.pal.wood, s.c.seed);
    else
      p.fill(Path().rect(0, 0, w, h), Paint::radial({w / 2, h / 2}, w * 0.7, h * 0.8,
                                                    {{0, s.pal.stone.darker(0.1)}, {1, s.pal.stone.darker(0.6)}})
                                          .withGrain(0.08f, grainTexture(s.c.seed + 3, 0.06)));
  } else if (kind == "diary") {
    // An open diary on a desk: two pages and a spine.
    woodSurface(p, 0, 0, w, h, s.pal.wood.darker(0.2), s.c.seed);
    Path cover;
    cover.roundRect(60, 4, 400, 302, 10);
    p.shadow(cover, Col(0, 0, 0, 0.7f), 8, 3, 5);
    p.fill(cover, Paint::linear({0, 0}, {0, 300}, Col::hex("#5a2e1a"), Col::hex("#2e1608")));
    for (int side = 0; side < 2; ++side) {
      double x = kDiaryPageLeft[side];
      p.fill(Path().roundRect(x, 10, kDiaryPageWidth, 290, 4),
             Paint(Col::hex("#efe6cf")).withGrain(0.05f, grainTexture(s.c.seed + side, 0.1)));
      for (double y = 30; y < 296; y += 17)
        p.stroke(Path().moveTo(x + 8, y).lineTo(x + 180, y), 0.6, Col(0.35f, 0.45f, 0.7f, 0.3f));
    }
    p.fill(Path().rect(255, 8, 10, 294), Paint::linear({255, 0}, {265, 0}, Col(0, 0, 0, 0.35f), Col(0, 0, 0, 0.1f)));
    auto title = s.c.lines();
    if (!title.empty()) {
      // The title keeps to the left page, clear of the notebook button over
      // its corner; where the clue photo's camera shows over the top row
      // ("titley=" lower), it stands below the camera, above the first entry,
      // and its rule starts right of the photo balloon that shows there.
      TextStyle t{Face::SerifBoldItalic, 17, Col::hex("#5a2010"), Align::Center, 1};
      constexpr double kClearOfNotebook = 76;
      double right = kDiaryPageLeft[0] + kDiaryPageWidth - 8;
      double titleY = o.num("titley", 24);
      t.size = fitSize(t, title[0], right - kClearOfNotebook, 12);
      s.c.readLine(t, (kClearOfNotebook + right) / 2, titleY, title[0]);
      p.stroke(Path().moveTo(titleY > 24 ? 130 : 110, titleY + 22).lineTo(218, titleY + 22), 1, Col::hex("#5a2010").withAlpha(0.6f));
    }
  }
}

// A region line: "region NAME SHAPE [options] | Spanish label | English label".
struct Line {
  std::string shape;
  ThingOptions o;
  std::vector<std::string> labels;
};

std::map<std::string, Line> regionLines(const Entry& entry) {
  std::map<std::string, Line> lines;
  for (const auto& r : entry.all("region")) {
    auto parts = splitFields(r);
    auto f = words(parts[0]);
    if (f.size() < 2) continue;
    std::string rest;
    for (size_t i = 2; i < f.size(); ++i) rest += f[i] + " ";
    lines[f[0]] = Line{f[1], ThingOptions::parse(rest), std::vector<std::string>(parts.begin() + 1, parts.end())};
  }
  return lines;
}

// Every dated heading of a diary at one size: the largest at which the
// longest of them fits its room.
void sizeEntryHeadings(SceneCtx& s, const std::map<std::string, Line>& lines) {
  for (const auto& reg : s.c.regions)
    if (auto it = lines.find(reg.name); it != lines.end() && it->second.shape == "diaryentry") {
      Box b{reg.x, reg.y, reg.w, reg.h};
      double room = entryTextRight(b) - entryTextLeft(s, b);
      s.entryHeadingSize = std::min(s.entryHeadingSize,
                                    fitSize(kEntryHeading, entryWords(s, it->second.labels)[0], room, 11.5));
    }
}

// The regions in the screen's order, lifted by "z=N" where a thing must lie
// over its neighbours (a sign before a pillar); only the one named `only`
// when it is given.
void drawRegions(SceneCtx& s, const std::map<std::string, Line>& lines, const std::string& only = "") {
  std::vector<const Region*> order;
  for (const auto& reg : s.c.regions)
    if (lines.count(reg.name) && (only.empty() || reg.name == only)) order.push_back(&reg);
  std::stable_sort(order.begin(), order.end(), [&](const Region* a, const Region* b) {
    return lines.at(a->name).o.num("z", 0) < lines.at(b->name).o.num("z", 0);
  });
  for (const Region* reg : order) {
    const Line& l = lines.at(reg->name);
    auto sh = shapes().find(l.shape);
    Box b{reg->x, reg->y, reg->w, reg->h};
    if (sh != shapes().end()) sh->second(s, b, l.o, l.labels);
    else drawThing(s.c.p, l.shape, b.x, b.y, b.w, b.h, l.o);
  }
}

void background(DrawContext& c) {
  SceneCtx s{c, paletteFrom(c.palette()), c.lang};
  layout(s, words(c.entry.get("layout")));
  // Scenery placed by the manifest: "draw SHAPE x y w h options".
  for (const auto& d : c.entry.all("draw")) {
    auto f = words(d);
    if (f.size() < 5) continue;
    std::string rest;
    for (size_t i = 5; i < f.size(); ++i) rest += f[i] + " ";
    Box b{std::atof(f[1].c_str()), std::atof(f[2].c_str()), std::atof(f[3].c_str()), std::atof(f[4].c_str())};
    ThingOptions o = ThingOptions::parse(rest);
    if (f[0] == "fog")
      fogBands(c.p, c.w, c.h, s.pal.fog, c.seed + 7, b.y, b.b(), static_cast<float>(o.num("strength", 0.25)));
    else if (f[0] == "hedge") hedge(c.p, b.x, b.y, b.w, b.h, s.pal.ground.lighter(0.1), c.seed + 8);
    else if (f[0] == "tree")
      tree(c.p, b.x, b.b(), b.h, s.pal.ground.darker(0.2), c.seed + static_cast<std::uint32_t>(b.x));
    else if (f[0] == "wall") stonePillar(c.p, b, s.pal.stone.darker(0.15), c.seed + 9);
    else if (auto it = shapes().find(f[0]); it != shapes().end()) it->second(s, b, o, {});
    else c.drawFigure(f[0], b.x, b.y, b.w, b.h, o);
  }
  // The screen's own regions, each as its region line says.
  auto lines = regionLines(c.entry);
  sizeEntryHeadings(s, lines);
  // A desk under the things that stand on one.
  double deskY = 1e9;
  for (const auto& reg : c.regions)
    if (auto it = lines.find(reg.name); it != lines.end() && it->second.o.flag("ondesk"))
      deskY = std::min(deskY, reg.y + reg.h * it->second.o.num("ondesk", 0.8));
  if (deskY < 1e8) deskTop(s, deskY);
  drawRegions(s, lines);
  if (!c.entry.has("layout") || words(c.entry.get("layout"))[0] != "diary") vignette(c.p, c.w, c.h, 0.45f);
}

}  // namespace

void addSceneDrawers(DrawerMap& m) { m["background"] = background; }

void drawRegionAlone(DrawContext& c, const std::string& name) {
  SceneCtx s{c, paletteFrom(c.palette()), c.lang};
  auto lines = regionLines(c.entry);
  sizeEntryHeadings(s, lines);
  drawRegions(s, lines, name);
}

}  // namespace assetgen

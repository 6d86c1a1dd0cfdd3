// The end of the laboratory: the machine room with the great time machine
// and its control panel, the final choice's two big buttons with their
// words, and the six story pages of the two endings (an illustration above,
// the story in the page's language below, and the foot of the page kept
// clear for its button).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

const Col kSteel = Col::hex("#6c747c");
const Col kDark = Col::hex("#14161a");
const Col kBrass = Col::hex("#b8913a");
const Col kGlow = Col::hex("#7fd8ff");

struct Plate {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

// The laboratory's room around the machine: a dark tiled floor, steel
// walls with ribs, a cold light from above.
void labRoom(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  double floorY = y + h * 0.62;
  p.fill(Path().rect(x, y, w, floorY - y), vertical(y, floorY, Col::hex("#23282e"), Col::hex("#3a4148")));
  for (double rx = x + 20; rx < x + w; rx += 60)
    p.fill(Path().rect(rx, y, 6, floorY - y), horizontal(rx, rx + 6, kSteel.darker(0.5), kSteel.darker(0.2)));
  p.fill(Path().rect(x, floorY, w, y + h - floorY), vertical(floorY, y + h, Col::hex("#2c2f33"), Col::hex("#101214")));
  for (double fx = x - 200; fx < x + w + 200; fx += 48)
    p.stroke(Path().moveTo(x + w / 2 + (fx - x - w / 2) * 0.3, floorY).lineTo(fx, y + h), 0.8,
             Col(1, 1, 1, 0.06f));
  for (double fy = floorY + 12; fy < y + h; fy += (fy - floorY) * 0.35 + 8)
    p.stroke(Path().moveTo(x, fy).lineTo(x + w, fy), 0.8, Col(1, 1, 1, 0.06f));
  p.fill(Path().rect(x, y, w, h), glow({x + w / 2, y}, w * 0.55, Col(0.6f, 0.85f, 1, 0.18f)));
}

// The time machine: a great ring of brass and steel round a glowing core,
// with cables down to the floor and a nameplate.
void chronos(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Fit fit(p, x, y, w, h, 300, 220);
  double cx = 150, cy = 100;
  for (int i = 0; i < 6; ++i) {
    double sx = 40 + i * 44;
    p.stroke(Path().moveTo(sx, 200).lineTo(cx + (sx - cx) * 0.3, cy + 40), 4, kDark.lighter(0.15));
  }
  p.fill(Path().circle(cx, cy, 92), Paint::radial({cx, cy}, 92, 92, {{0.6f, kSteel.darker(0.3)}, {1, kDark}}));
  p.stroke(Path().circle(cx, cy, 88), 10, kBrass.darker(0.2));
  p.stroke(Path().circle(cx, cy, 70), 3, kBrass.lighter(0.2));
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    p.stroke(Path().moveTo(cx + std::cos(a) * 72, cy + std::sin(a) * 72)
                 .lineTo(cx + std::cos(a) * 84, cy + std::sin(a) * 84),
             3, kBrass.lighter(0.4));
  }
  p.fill(Path().circle(cx, cy, 60), glow({cx, cy}, 60, kGlow.withAlpha(0.9f)));
  p.fill(Path().circle(cx, cy, 24), Col(0.9f, 0.97f, 1, 0.95f));
  p.fill(Path().roundRect(cx - 40, 196, 80, 18, 3), kBrass.darker(0.3));
  TextStyle plate{Face::SerifBold, 12, Col::hex("#f0e0b0"), Align::Center, 1};
  drawTextCentred(p, plate, cx, 205, "CHRONOS");
}

// A console on legs: a sloping desk with dials, lamps, a lever and the
// panel's words on a plate ("words" from the region line).
void controlPanel(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Path desk;
  desk.moveTo(x + 6, y + h * 0.18).lineTo(x + w - 6, y + h * 0.18).lineTo(x + w, y + h * 0.62).lineTo(x, y + h * 0.62)
      .close();
  p.shadow(desk, Col(0, 0, 0, 0.7f), 6, 0, 4);
  p.fill(desk, vertical(y, y + h * 0.62, kSteel.lighter(0.1), kSteel.darker(0.35)));
  p.stroke(desk, 1.5, kDark);
  p.fill(Path().rect(x + 8, y + h * 0.62, w - 16, h * 0.34), vertical(y + h * 0.62, y + h, kSteel.darker(0.4), kDark));
  for (int i = 0; i < 3; ++i) {
    double dx = x + w * (0.22 + 0.28 * i), dy = y + h * 0.33;
    p.fill(Path().circle(dx, dy, w * 0.08), Col::hex("#e8e4d8"));
    p.stroke(Path().circle(dx, dy, w * 0.08), 1.5, kDark);
    p.stroke(Path().moveTo(dx, dy).lineTo(dx + w * 0.05, dy - w * 0.04), 1.5, Col::hex("#b01e1e"));
  }
  for (int i = 0; i < 5; ++i) {
    double lx = x + w * (0.15 + 0.175 * i), ly = y + h * 0.5;
    Col c = i % 2 ? Col::hex("#ffcf3a") : Col::hex("#4aff7a");
    p.fill(Path().circle(lx, ly, 3.2), glow({lx, ly}, 7, c));
    p.fill(Path().circle(lx, ly, 2.4), c);
  }
  p.stroke(Path().moveTo(x + w * 0.85, y + h * 0.2).lineTo(x + w * 0.92, y), 3, kDark.lighter(0.3));
  p.fill(Path().circle(x + w * 0.92, y + 4, 5), Col::hex("#c0281e"));
  std::string words = o.get("words");
  if (!words.empty()) {
    Plate plate{x + w * 0.12, y + h * 0.7, w * 0.76, h * 0.14};
    p.fill(Path().roundRect(plate.x, plate.y, plate.w, plate.h, 2), kBrass.darker(0.1));
    TextStyle t{Face::SansCondensedBold, 11, kDark, Align::Center, 1};
    t.size = fitSize(t, words, plate.w - 6, 7);
    drawTextCentred(p, t, plate.cx(), plate.cy(), words);
  }
}

// A sheet of paper lying on the floor, its lines of handwriting blurred.
void floorPaper(Painter& p, double x, double y, double w, double h, const ThingOptions&) {
  Path sheet;
  sheet.moveTo(x + w * 0.12, y + h * 0.2).lineTo(x + w * 0.9, y + h * 0.08).lineTo(x + w * 0.94, y + h * 0.82)
      .lineTo(x + w * 0.08, y + h * 0.92).close();
  p.shadow(sheet, Col(0, 0, 0, 0.6f), 3, 1, 2);
  p.fill(sheet, Col::hex("#efe8dc"));
  p.stroke(sheet, 1, Col::hex("#a89a86"));
  for (int i = 0; i < 6; ++i) {
    double t = 0.28 + i * 0.1;
    p.stroke(Path().moveTo(x + w * 0.2, y + h * (t + 0.02)).lineTo(x + w * 0.82, y + h * (t - 0.06)), 1,
             Col(0.15f, 0.1f, 0.2f, 0.55f));
  }
}

// One of the final choice's great buttons on its steel housing, with its
// word below it; "colour" gives the button's colour.
void bigButton(Painter& p, double x, double y, double w, double h, const ThingOptions& o) {
  Col c = o.col("colour", Col::hex("#c0281e"));
  Path housing;
  housing.roundRect(x + 4, y + 4, w - 8, h - 8, 10);
  p.shadow(housing, Col(0, 0, 0, 0.7f), 8, 0, 4);
  p.fill(housing, vertical(y, y + h, kSteel.lighter(0.15), kSteel.darker(0.45)));
  p.stroke(housing, 2, kDark);
  double cx = x + w / 2, cy = y + h * 0.4, r = std::min(w, h) * 0.34;
  p.fill(Path().circle(cx, cy + 4, r + 6), kDark);
  p.fill(Path().circle(cx, cy, r), Paint::radial({cx - r * 0.3, cy - r * 0.35}, r * 1.4, r * 1.4,
                                                 {{0, c.lighter(0.45)}, {0.6f, c}, {1, c.darker(0.45)}}));
  p.fill(Path().circle(cx - r * 0.3, cy - r * 0.35, r * 0.22), Col(1, 1, 1, 0.35f));
  std::string words = o.get("words");
  if (!words.empty()) {
    Plate plate{x + 12, y + h * 0.78, w - 24, h * 0.13};
    p.fill(Path().roundRect(plate.x, plate.y, plate.w, plate.h, 3), Col::hex("#e8e0c8"));
    p.stroke(Path().roundRect(plate.x, plate.y, plate.w, plate.h, 3), 1, kDark);
    TextStyle t{Face::SansBold, 14, kDark, Align::Center, 1};
    t.size = fitSize(t, words, plate.w - 8, 8);
    drawTextCentred(p, t, plate.cx(), plate.cy(), words);
  }
}

// ---- The ending pages ----

// The illustration of a page, by its "variant", inside (x, y, w, h).
void illustration(Painter& p, const std::string& scene, double x, double y, double w, double h,
                  std::uint32_t seed) {
  double cx = x + w / 2, cy = y + h / 2;
  if (scene == "burst") {
    // The machine running to its end: light pouring from the core.
    p.fill(Path().rect(x, y, w, h), Col::hex("#1a1408"));
    for (int i = 0; i < 24; ++i) {
      double a = i * kPi / 12, b = a + kPi / 30;
      Path ray;
      // Each ray stops at the frame: as far as the box's edge along it.
      auto reach = [&](double t) {
        double c = std::abs(std::cos(t)), s = std::abs(std::sin(t));
        return std::min(c > 1e-6 ? w / 2 / c : 1e9, s > 1e-6 ? h / 2 / s : 1e9);
      };
      double ra = reach(a), rb = reach(b);
      ray.moveTo(cx, cy).lineTo(cx + std::cos(a) * ra, cy + std::sin(a) * ra).lineTo(cx + std::cos(b) * rb,
                                                                                   cy + std::sin(b) * rb)
          .close();
      p.fill(ray, Col(1, 0.9f, 0.6f, 0.25f));
    }
    p.fill(Path().rect(x, y, w, h), glow({cx, cy}, h * 0.6, Col(1, 0.97f, 0.85f, 1)));
    p.stroke(Path().circle(cx, cy, h * 0.32), 5, kBrass.withAlpha(0.7f));
  } else if (scene == "winter") {
    // The manor's gate on a winter's day, long ago.
    p.fill(Path().rect(x, y, w, h), vertical(y, y + h, Col::hex("#9fb4c8"), Col::hex("#e8eef2")));
    p.fill(Path().rect(x + w * 0.3, y + h * 0.3, w * 0.4, h * 0.45), Col::hex("#5a5048"));
    for (int i = 0; i < 5; ++i)
      p.fill(Path().rect(x + w * (0.33 + i * 0.07), y + h * 0.4, w * 0.04, h * 0.1), Col::hex("#ffd98a"));
    Path roof;
    roof.moveTo(x + w * 0.27, y + h * 0.32).lineTo(cx, y + h * 0.12).lineTo(x + w * 0.73, y + h * 0.32).close();
    p.fill(roof, Col::hex("#3a3430"));
    p.fill(Path().rect(x, y + h * 0.75, w, h * 0.25), Col::hex("#f4f6f8"));
    for (double gx = x + w * 0.1; gx < x + w * 0.9; gx += 8)
      p.stroke(Path().moveTo(gx, y + h * 0.62).lineTo(gx, y + h * 0.9), 2, Col::hex("#1c1c1c"));
    p.stroke(Path().moveTo(x + w * 0.1, y + h * 0.66).lineTo(x + w * 0.9, y + h * 0.66), 2, Col::hex("#1c1c1c"));
    Rng rng(seed);
    for (int i = 0; i < 70; ++i) p.fill(Path().circle(x + rng.range(0, w), y + rng.range(0, h), 1.2), Col(1, 1, 1, 0.9f));
  } else if (scene == "clock") {
    // A clock whose hands turn back.
    p.fill(Path().rect(x, y, w, h), vertical(y, y + h, Col::hex("#2a2230"), Col::hex("#120e16")));
    double r = h * 0.38;
    p.fill(Path().circle(cx, cy, r), Col::hex("#efe6cf"));
    p.stroke(Path().circle(cx, cy, r), 4, kBrass);
    for (int i = 0; i < 12; ++i) {
      double a = i * kPi / 6;
      p.stroke(Path().moveTo(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8)
                   .lineTo(cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92),
               2, kDark);
    }
    p.stroke(Path().moveTo(cx, cy).lineTo(cx - r * 0.4, cy - r * 0.3), 3, kDark);
    p.stroke(Path().moveTo(cx, cy).lineTo(cx + r * 0.1, cy - r * 0.7), 2, kDark);
    Path arc;
    for (int i = 0; i <= 20; ++i) {
      double a = -kPi * 0.2 - i * kPi * 0.05;
      double px = cx + std::cos(a) * r * 1.2, py = cy + std::sin(a) * r * 1.2;
      if (i == 0) arc.moveTo(px, py);
      else arc.lineTo(px, py);
    }
    p.stroke(arc, 3, kGlow);
  } else if (scene == "dark") {
    // The machine gone quiet: its core out, the last lamps fading.
    p.fill(Path().rect(x, y, w, h), Col::hex("#0c0e12"));
    p.stroke(Path().circle(cx, cy, h * 0.36), 8, kBrass.darker(0.6));
    p.fill(Path().circle(cx, cy, h * 0.24), Col::hex("#1c2026"));
    for (int i = 0; i < 7; ++i) {
      double lx = x + w * (0.2 + i * 0.1), ly = y + h * 0.88;
      p.fill(Path().circle(lx, ly, 3), i < 2 ? Col::hex("#ff6a3a") : Col::hex("#2a2e34"));
    }
  } else if (scene == "dawn") {
    // The manor at dawn, every window lit again.
    p.fill(Path().rect(x, y, w, h), vertical(y, y + h, Col::hex("#f0a860"), Col::hex("#fbe2b0")));
    p.fill(Path().circle(x + w * 0.8, y + h * 0.7, h * 0.2), Col(1, 0.95f, 0.7f, 0.9f));
    p.fill(Path().rect(x + w * 0.2, y + h * 0.35, w * 0.6, h * 0.5), Col::hex("#4a3a34"));
    Path roof;
    roof.moveTo(x + w * 0.17, y + h * 0.37).lineTo(cx, y + h * 0.1).lineTo(x + w * 0.83, y + h * 0.37).close();
    p.fill(roof, Col::hex("#2e2420"));
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 7; ++i)
        p.fill(Path().rect(x + w * (0.24 + i * 0.08), y + h * (0.44 + row * 0.2), w * 0.04, h * 0.1),
               Col::hex("#ffe08a"));
    p.fill(Path().rect(x, y + h * 0.85, w, h * 0.15), Col::hex("#4a6a34"));
  } else if (scene == "photo") {
    // An old photograph of a mother and her little daughter.
    p.fill(Path().rect(x, y, w, h), Col::hex("#2a2018"));
    Path frame;
    frame.roundRect(cx - h * 0.5, y + h * 0.08, h, h * 0.84, 3);
    p.fill(frame, Col::hex("#e8dcc0"));
    p.fill(Path().rect(cx - h * 0.44, y + h * 0.14, h * 0.88, h * 0.62), vertical(y, y + h, Col::hex("#a89070"),
                                                                                Col::hex("#6a5440")));
    p.fill(Path().circle(cx - h * 0.14, y + h * 0.34, h * 0.08), Col::hex("#3a2c20"));
    p.fill(Path().roundRect(cx - h * 0.24, y + h * 0.43, h * 0.2, h * 0.33, 6), Col::hex("#3a2c20"));
    p.fill(Path().circle(cx + h * 0.12, y + h * 0.48, h * 0.06), Col::hex("#3a2c20"));
    p.fill(Path().roundRect(cx + h * 0.05, y + h * 0.55, h * 0.14, h * 0.21, 5), Col::hex("#3a2c20"));
  }
}

// A page: a dark ground in the ending's tone ("colour", the words in
// "accent"), the framed illustration, the story and, on the last page, the
// closing words ("sign").
void endingPage(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Col tone = c.colour("colour", Col::hex("#1a1610"));
  Col ink = c.colour("accent", Col::hex("#f0e6cc"));
  auto tex = grainTexture(c.seed, 0.08, 3);
  p.fill(Path().rect(0, 0, w, h), Paint(tone).withGrain(0.05f, tex));
  p.fill(Path().rect(0, 0, w, h), Paint::radial({w / 2, h / 2}, w * 0.7, h * 0.8,
                                                {{0.5f, tone.withAlpha(0)}, {1, Col(0, 0, 0, 0.6f)}}));
  Plate art{70, 14, 340, 128};
  illustration(p, c.entry.get("variant"), art.x, art.y, art.w, art.h, c.seed);
  p.stroke(Path().rect(art.x, art.y, art.w, art.h), 3, kBrass);
  p.stroke(Path().rect(art.x - 4, art.y - 4, art.w + 8, art.h + 8), 1, kBrass.withAlpha(0.6f));
  // The story between the picture and the button at the foot (y 291.5 on).
  TextStyle body{Face::Serif, 14, ink, Align::Center, 1.3};
  auto paras = c.lines();
  std::string closing = c.say("sign");
  double top = art.y + art.h + 14, bottom = closing.empty() ? 284 : 262, width = 420;
  auto height = [&] {
    double t = 0;
    for (const auto& para : paras) t += wrapText(body, para, width).size() * body.size * body.lineHeight + 6;
    return t - 6;
  };
  while (height() > bottom - top && body.size > 11) body.size -= 0.25;
  if (height() > bottom - top)
    std::fprintf(stderr, "assetgen: %s: the story does not fit its page\n", c.file.c_str());
  double y = top + std::max(0.0, (bottom - top - height()) / 2);
  for (const auto& para : paras) {
    double used = 0;
    for (const auto& line : wrapText(body, para, width)) {
      drawText(p, body, w / 2, y + used, line);
      used += body.size * body.lineHeight;
    }
    y += used + 6;
  }
  if (!closing.empty()) {
    TextStyle end{Face::SerifBoldItalic, 18, kBrass.lighter(0.3), Align::Center, 1};
    drawText(p, end, w / 2, 264, closing);
  }
}

}  // namespace

void addFinalActThings(std::map<std::string, ThingDrawer>& m) {
  m["labroom"] = labRoom;
  m["chronos"] = chronos;
  m["controlpanel"] = controlPanel;
  m["floorpaper"] = floorPaper;
  m["bigbutton"] = bigButton;
}

void addEndingDrawers(DrawerMap& m) { m["ending"] = endingPage; }

}  // namespace assetgen

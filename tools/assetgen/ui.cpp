// The game's interface pieces: round buttons, the tray and its bag, the
// label band's background, the item balloon, the camera icon, the keypad
// digits, word labels, flags, the menu's plates and the reset pop-up.

#include <cmath>

#include "assetgen/pictures.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

Col gold() { return Col::hex("#e0b85a"); }

// A round brass-rimmed button with a dark face.
void roundButton(Painter& p, double cx, double cy, double r, Col face) {
  p.shadow(Path().circle(cx, cy, r), Col(0, 0, 0, 0.5f), r * 0.15, r * 0.05, r * 0.08);
  p.fill(Path().circle(cx, cy, r),
         Paint::linear({cx - r, cy - r}, {cx + r, cy + r}, gold().lighter(0.35), gold().darker(0.45)));
  p.fill(Path().circle(cx, cy, r * 0.84), Paint::radial({cx - r * 0.3, cy - r * 0.35}, r * 1.3, r * 1.3,
                                                        {{0, face.lighter(0.3)}, {1, face.darker(0.35)}}));
  p.stroke(Path().arcTo(cx, cy, r * 0.74, r * 0.74, 200, 250), r * 0.06, Col(1, 1, 1, 0.25f), 1, Cap::Round);
}

void button(DrawContext& c) {
  Painter& p = c.p;
  std::string g = c.entry.get("glyph");
  double w = c.w, h = c.h;
  Col cream = Col::hex("#f6ecd2");
  if (g == "notes") {
    // A small notebook with a pencil: the way to the clue pages.
    Path cover;
    cover.roundRect(4, 3, w - 16, h - 6, 4);
    p.shadow(cover, Col(0, 0, 0, 0.5f), 2, 1, 1.5);
    p.fill(cover, Paint::linear({0, 3}, {0, h - 3}, Col::hex("#8a5a34"), Col::hex("#4e2e18")));
    p.fill(Path().roundRect(9, 6, w - 26, h - 12, 2), cream);
    for (int i = 0; i < 4; ++i)
      p.stroke(Path().moveTo(14, 11 + i * 5).lineTo(w - 22, 11 + i * 5), 0.8, Col(0.35f, 0.4f, 0.6f, 0.7f));
    for (int i = 0; i < 4; ++i) p.fill(Path().circle(6.5, 8 + i * 6, 1.6), Col::hex("#d8d0c0"));
    p.save();
    p.rotate(-55, w - 10, h / 2);
    p.fill(Path().rect(w - 14, h / 2 - 14, 6, 24), Col::hex("#e8b830"));
    p.fill(Path().polygon({{w - 14, h / 2 + 10}, {w - 8, h / 2 + 10}, {w - 11, h / 2 + 16}}), Col::hex("#e8d2a8"));
    p.fill(Path().rect(w - 14, h / 2 - 17, 6, 3), Col::hex("#d86a6a"));
    p.restore();
    return;
  }
  double r = std::min(w, h) / 2 - std::min(w, h) * 0.06;
  double cx = w / 2, cy = h / 2;
  Col face = g == "close" ? Col::hex("#7a2420") : g == "info" ? Col::hex("#24406a") : Col::hex("#2a3150");
  if (g == "social-talk" || g == "social-people") face = Col::hex("#2c4f6e");
  roundButton(p, cx, cy, r, face);
  double k = r;  // glyph scale
  if (g == "back") {
    Path a;
    a.arcTo(cx + k * 0.05, cy + k * 0.05, k * 0.42, k * 0.42, -150, 110);
    p.stroke(a, k * 0.16, cream, 1, Cap::Round);
    double ax = cx + k * 0.05 + k * 0.42 * std::cos(-150 * kPi / 180),
           ay = cy + k * 0.05 + k * 0.42 * std::sin(-150 * kPi / 180);
    p.fill(Path().polygon(
               {{ax - k * 0.34, ay + k * 0.02}, {ax + k * 0.12, ay - k * 0.3}, {ax + k * 0.14, ay + k * 0.26}}),
           cream);
  } else if (g == "close") {
    p.stroke(Path().moveTo(cx - k * 0.36, cy - k * 0.36).lineTo(cx + k * 0.36, cy + k * 0.36), k * 0.17, cream, 1,
             Cap::Round);
    p.stroke(Path().moveTo(cx + k * 0.36, cy - k * 0.36).lineTo(cx - k * 0.36, cy + k * 0.36), k * 0.17, cream, 1,
             Cap::Round);
  } else if (g == "menu") {
    for (int i = -1; i <= 1; ++i)
      p.stroke(Path().moveTo(cx - k * 0.38, cy + i * k * 0.3).lineTo(cx + k * 0.38, cy + i * k * 0.3), k * 0.14, cream,
               1, Cap::Round);
  } else if (g == "info") {
    p.fill(Path().circle(cx, cy - k * 0.38, k * 0.11), cream);
    p.stroke(Path().moveTo(cx, cy - k * 0.12).lineTo(cx, cy + k * 0.42), k * 0.16, cream, 1, Cap::Round);
  } else if (g == "social-talk") {
    // A speech bubble: the maker's page of short notes.
    Path b;
    b.roundRect(cx - k * 0.46, cy - k * 0.36, k * 0.92, k * 0.6, k * 0.2);
    b.polygon({{cx - k * 0.2, cy + k * 0.2}, {cx - k * 0.32, cy + k * 0.48}, {cx + k * 0.02, cy + k * 0.22}});
    p.fill(b, cream);
    for (int i = -1; i <= 1; ++i) p.fill(Path().circle(cx + i * k * 0.22, cy - k * 0.06, k * 0.06), face);
  } else if (g == "social-people") {
    // Two figures: the maker's page on a social network.
    p.fill(Path().circle(cx - k * 0.16, cy - k * 0.2, k * 0.16), cream);
    p.fill(Path().ellipse(cx - k * 0.16, cy + k * 0.28, k * 0.3, k * 0.22), cream);
    p.fill(Path().circle(cx + k * 0.22, cy - k * 0.12, k * 0.13), cream.darker(0.15));
    p.fill(Path().ellipse(cx + k * 0.24, cy + k * 0.3, k * 0.22, k * 0.18), cream.darker(0.15));
  }
}

// The bag that opens the tray: closed with its flap down, open with the
// flap thrown back and a glimpse inside.
void satchel(DrawContext& c) {
  Painter& p = c.p;
  bool open = c.entry.get("variant") == "open";
  Fit f(p, 0, 0, c.w, c.h, 67, 58);
  Col leather = Col::hex("#8a5530");
  auto tex = grainTexture(90, 0.35);
  Path body;
  body.roundRect(6, 20, 55, 34, 7);
  p.shadow(body, Col(0, 0, 0, 0.55f), 2.5, 1, 2);
  p.fill(body, Paint::linear({0, 20}, {0, 54}, leather.lighter(0.15), leather.darker(0.3)).withGrain(0.06f, tex));
  p.stroke(body, 1.5, leather.darker(0.6));
  p.stroke(Path().roundRect(9, 23, 49, 28, 5), 1, Col(1, 0.9f, 0.7f, 0.35f));
  // Handle.
  p.stroke(Path().moveTo(22, 21).cubicTo(22, 6, 45, 6, 45, 21), 4, leather.darker(0.35), 1, Cap::Round);
  if (open) {
    p.fill(Path().roundRect(11, 18, 45, 10, 4), Col::hex("#2a1608"));
    // Items peeking out.
    p.fill(Path().circle(24, 20, 5), Col::hex("#e0b440"));
    p.fill(Path().rect(34, 12, 8, 14), Col::hex("#2f5fb0"));
    Path flap;
    flap.moveTo(8, 20).lineTo(59, 20).lineTo(56, 8).lineTo(11, 8).close();
    p.fill(flap, Paint(leather.darker(0.15)).withGrain(0.06f, tex));
    p.stroke(flap, 1.2, leather.darker(0.6));
  } else {
    Path flap;
    flap.moveTo(6, 22)
        .lineTo(61, 22)
        .lineTo(61, 34)
        .cubicTo(61, 40, 50, 42, 33.5, 42)
        .cubicTo(17, 42, 6, 40, 6, 34)
        .close();
    p.fill(flap, Paint::linear({0, 22}, {0, 42}, leather.lighter(0.25), leather.darker(0.1)).withGrain(0.06f, tex));
    p.stroke(flap, 1.2, leather.darker(0.6));
    p.fill(Path().roundRect(29, 36, 9, 10, 2),
           Paint::linear({0, 36}, {0, 46}, gold().lighter(0.3), gold().darker(0.3)));
  }
}

// The tray: a leather strip with six sunken slots, 55 points apart.
void tray(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Col leather = Col::hex("#5a3520");
  Path band;
  band.roundRect(1, 2, w - 2, h - 3, 10);
  p.shadow(band, Col(0, 0, 0, 0.6f), 3, 0, -1);
  p.fill(band, Paint::linear({0, 2}, {0, h}, leather.lighter(0.15), leather.darker(0.35))
                   .withGrain(0.05f, grainTexture(3, 0.3)));
  p.stroke(band, 2, gold().darker(0.2));
  p.stroke(Path().roundRect(4, 5, w - 8, h - 9, 8), 1, Col(1, 0.9f, 0.7f, 0.3f));
  double slot = w / 6;
  for (int i = 0; i < 6; ++i) {
    double cx = slot * (i + 0.5), cy = h / 2;
    Path s;
    s.roundRect(cx - 24, cy - 24, 48, 48, 8);
    p.fill(s, Paint::radial({cx, cy - 6}, 34, 34,
                            {{0, Col(0.16f, 0.09f, 0.05f, 0.95f)}, {1, Col(0.08f, 0.04f, 0.02f, 0.95f)}}));
    p.stroke(s, 1.2, Col(0, 0, 0, 0.6f));
    p.stroke(Path().moveTo(cx - 20, cy + 24.5).lineTo(cx + 20, cy + 24.5), 1, Col(1, 0.85f, 0.6f, 0.3f));
  }
}

// The label band's background: a dark pill with a thin gold line.
void pill(DrawContext& c) {
  Painter& p = c.p;
  Path b;
  b.roundRect(0.5, 0.5, c.w - 1, c.h - 1, c.h / 2);
  p.fill(b, Col(0.06f, 0.05f, 0.1f, 0.82f));
  p.stroke(b, 1, gold().withAlpha(0.8f));
}

// The item balloon: a rounded speech balloon whose tail points up and to the
// left (toward the notebook button; turned upside down it points at the tray).
void balloon(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Path b;
  b.roundRect(4, 22, w - 8, h - 28, 22);
  b.polygon({{16, 34}, {20, 2}, {46, 30}});
  p.shadow(b, Col(0, 0, 0, 0.5f), 4, 2, 3);
  p.fill(b, Paint::linear({0, 0}, {0, h}, Col(0.16f, 0.2f, 0.36f, 0.94f), Col(0.08f, 0.1f, 0.2f, 0.94f)));
  p.stroke(b, 2.5, gold());
  p.stroke(Path().roundRect(9, 27, w - 18, h - 38, 18), 1, Col(1, 1, 1, 0.15f));
}

// The clue photo's camera: drawn in the top 24 points of its picture, which
// is centred on (120, 28.75), so that it stays above the words that screens
// start at y 33 (the bottle's note) while it shows: it ends at y 30.
void camera(DrawContext& c) {
  Painter& p = c.p;
  Fit f(p, 0, 0, c.w, c.h * 24 / 45, 37, 30);
  p.translate(0, -8.5);
  Path body;
  body.roundRect(2, 14, 33, 24, 4);
  p.shadow(body, Col(0, 0, 0, 0.5f), 2, 1, 1.5);
  p.fill(body, Paint::linear({0, 14}, {0, 38}, Col::hex("#4a4f5a"), Col::hex("#1e2128")));
  p.fill(Path().roundRect(11, 9, 14, 7, 2), Col::hex("#30343c"));
  p.fill(Path().rect(2, 21, 33, 4), Col::hex("#8a6a3a"));
  p.fill(Path().circle(18.5, 27, 8.5), Col::hex("#c8ccd2"));
  p.fill(Path().circle(18.5, 27, 6.5),
         Paint::radial({16, 24}, 8, 8, {{0, Col::hex("#6aa0d0")}, {1, Col::hex("#102030")}}));
  p.fill(Path().circle(16.5, 25, 1.8), Col(1, 1, 1, 0.8f));
  p.fill(Path().rect(28, 16, 5, 3), Col::hex("#f2e27a"));
}

// One digit of a keypad's display: a glowing red segment digit on black.
void digit(DrawContext& c) {
  Painter& p = c.p;
  int d = static_cast<int>(c.entry.number("glyph", 0));
  double w = c.w, h = c.h;
  p.fill(Path().rect(0, 0, w, h), Col::hex("#120606"));
  // Segments a b c d e f g.
  static const int segs[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  double x0 = w * 0.24, x1 = w * 0.76, y0 = h * 0.12, ym = h * 0.5, y1 = h * 0.88, t = w * 0.13;
  auto seg = [&](Pt a, Pt b) { return Path().moveTo(a.x, a.y).lineTo(b.x, b.y); };
  Path all[7] = {seg({x0, y0}, {x1, y0}), seg({x1, y0}, {x1, ym}), seg({x1, ym}, {x1, y1}), seg({x0, y1}, {x1, y1}),
                 seg({x0, ym}, {x0, y1}), seg({x0, y0}, {x0, ym}), seg({x0, ym}, {x1, ym})};
  Col off(0.3f, 0.06f, 0.05f, 1), on = Col::hex("#ff4a32");
  for (int i = 0; i < 7; ++i) {
    bool lit = (segs[d % 10] >> i) & 1;
    if (!lit) p.stroke(all[i], t, off, 1, Cap::Round);
  }
  p.layer(
      [&](Painter& q) {
        for (int i = 0; i < 7; ++i)
          if ((segs[d % 10] >> i) & 1) q.stroke(all[i], t * 1.6, on, 1, Cap::Round);
      },
      [&](Canvas& cv) { cv.blur(2.5 * p.scale()); }, 0.7f);
  for (int i = 0; i < 7; ++i)
    if ((segs[d % 10] >> i) & 1) p.stroke(all[i], t, Col::hex("#ffd0b8"), 1, Cap::Round);
}

// Words on a transparent picture, in the look its style names.
void label(DrawContext& c) {
  Painter& p = c.p;
  auto ls = c.lines();
  std::string text = ls.empty() ? "" : ls[0];
  std::string style = c.entry.get("style", "menu");
  double w = c.w, h = c.h;
  TextStyle st;
  st.lineHeight = 1;
  Align align = c.entry.get("align") == "left"     ? Align::Left
                : c.entry.get("align") == "center" ? Align::Center
                                                   : Align::Right;
  if (style == "menu") {
    st.face = Face::SerifBold;
    st.col = gold().lighter(0.3);
  } else if (style == "caption") {
    st.face = Face::SansBold;
    st.col = Col::hex("#fff4d8");
    align = Align::Center;
  } else {  // prompt
    st.face = Face::SerifBoldItalic;
    st.col = Col::hex("#f4e6c0");
    align = Align::Center;
  }
  st.size = h * 0.82;
  double pad = h * 0.2;
  st.size = fitSize(st, text, w - 2 * pad, 6);
  st.align = align;
  double x = align == Align::Left ? pad : align == Align::Center ? w / 2 : w - pad;
  double y = (h - st.size) / 2;
  // A dark halo keeps the words readable over any picture.
  TextStyle shadow = st;
  shadow.col = Col(0, 0, 0, 0.85f);
  p.layer([&](Painter& q) { drawText(q, shadow, x, y + h * 0.04, text); },
          [&](Canvas& cv) { cv.blur(1.4 * p.scale()); });
  p.layer([&](Painter& q) { drawText(q, shadow, x, y + h * 0.04, text); },
          [&](Canvas& cv) { cv.blur(0.7 * p.scale()); });
  drawText(p, st, x, y, text);
}

void flag(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  std::string g = c.entry.get("glyph");
  Path r;
  r.roundRect(1, 1, w - 2, h - 2, 2);
  p.shadow(r, Col(0, 0, 0, 0.5f), 1.5, 0.5, 1);
  if (g == "es") {
    p.fill(Path().rect(1, 1, w - 2, h - 2), Col::hex("#c60b1e"));
    p.fill(Path().rect(1, h * 0.25, w - 2, h * 0.5), Col::hex("#ffc400"));
  } else {
    // The crosses of the Union flag.
    p.fill(Path().rect(1, 1, w - 2, h - 2), Col::hex("#012169"));
    p.save();
    p.layer([&](Painter& q) {
      q.stroke(Path().moveTo(0, 0).lineTo(w, h).moveTo(w, 0).lineTo(0, h), h * 0.2, Col(1, 1, 1, 1), 1, Cap::Butt);
      q.stroke(Path().moveTo(0, 0).lineTo(w, h).moveTo(w, 0).lineTo(0, h), h * 0.07, Col::hex("#c8102e"), 1, Cap::Butt);
      q.fill(Path().rect(w * 0.42, 0, w * 0.16, h), Col(1, 1, 1, 1));
      q.fill(Path().rect(0, h * 0.38, w, h * 0.24), Col(1, 1, 1, 1));
      q.fill(Path().rect(w * 0.455, 0, w * 0.09, h), Col::hex("#c8102e"));
      q.fill(Path().rect(0, h * 0.43, w, h * 0.14), Col::hex("#c8102e"));
    });
    p.restore();
  }
  p.stroke(r, 1.2, Col(0.95f, 0.88f, 0.7f, 0.95f));
}

// The plate behind a menu button's word: dark, edged in gold, fading out to
// the left so the word reads at its right end.
void menuPlate(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Path b;
  b.roundRect(1, 1, w + h, h - 2, h / 2);
  p.fill(b, Paint::linear({0, 0}, {w, 0},
                          {{0, Col(0.05f, 0.06f, 0.12f, 0)},
                           {0.35, Col(0.05f, 0.06f, 0.12f, 0.7f)},
                           {1, Col(0.08f, 0.09f, 0.18f, 0.9f)}}));
  p.stroke(Path().moveTo(h * 2, 1.5).lineTo(w, 1.5), 1.2,
           Paint::linear({h * 2, 0}, {w, 0}, gold().withAlpha(0), gold()));
  p.stroke(Path().moveTo(h * 2, h - 1.5).lineTo(w, h - 1.5), 1.2,
           Paint::linear({h * 2, 0}, {w, 0}, gold().withAlpha(0), gold()));
}

// The menu's bottom strip that leads to the maker's web site: one picture
// for both languages, so a globe between two gilt rules says it, not words.
void strip(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  p.fill(Path().rect(0, 0, w, h), vertical(0, h, Col(0.05f, 0.06f, 0.12f, 0.75f), Col(0.02f, 0.02f, 0.05f, 0.9f)));
  p.stroke(Path().moveTo(0, 0.5).lineTo(w, 0.5), 1, gold().withAlpha(0.7f));
  double cx = w / 2, cy = h / 2, r = h * 0.36;
  Col ink = gold().lighter(0.3);
  for (int side = -1; side <= 1; side += 2)
    p.stroke(Path().moveTo(cx + side * r * 2, cy).lineTo(cx + side * w * 0.3, cy), 1,
             Paint::linear({cx + side * r * 2, 0}, {cx + side * w * 0.3, 0}, ink, ink.withAlpha(0)));
  p.stroke(Path().circle(cx, cy, r), 1.1, ink);
  p.stroke(Path().ellipse(cx, cy, r * 0.45, r), 0.9, ink);
  p.stroke(Path().moveTo(cx - r, cy).lineTo(cx + r, cy).moveTo(cx, cy - r).lineTo(cx, cy + r), 0.9, ink);
}

// The game's name in gilt letters with a key beneath.
void logo(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  auto ls = c.lines();
  std::string name = ls.size() > 0 ? ls[0] : "";
  std::string sub = ls.size() > 1 ? ls[1] : "";
  TextStyle st{Face::SerifBold, h * (sub.empty() ? 0.5 : 0.42), gold(), Align::Center, 1};
  st.size = fitSize(st, name, w * 0.92, 10);
  double y = h * 0.06;
  TextStyle sh = st;
  sh.col = Col(0, 0, 0, 0.9f);
  p.layer([&](Painter& q) { drawText(q, sh, w / 2, y + 2, name); }, [&](Canvas& cv) { cv.blur(3 * p.scale()); });
  // Gilt: draw the letters into a layer and colour them with a gradient.
  p.layer([&](Painter& q) { drawText(q, st, w / 2, y, name); },
          [&](Canvas& cv) {
            for (int yy = 0; yy < cv.height(); ++yy) {
              float t = static_cast<float>(yy) / cv.height();
              Col g = t < 0.45f ? Col::hex("#fff0b8").mix(gold(), t / 0.45f)
                                : gold().mix(Col::hex("#8a5a1a"), (t - 0.45f) / 0.55f);
              for (int xx = 0; xx < cv.width(); ++xx) {
                float* px = cv.px(xx, yy);
                float a = px[3];
                px[0] = g.r * a;
                px[1] = g.g * a;
                px[2] = g.b * a;
              }
            }
          });
  double ky = y + st.size * 1.08;
  p.stroke(Path().moveTo(w * 0.18, ky + h * 0.1).lineTo(w * 0.36, ky + h * 0.1), 1.5, gold().withAlpha(0.8f));
  p.stroke(Path().moveTo(w * 0.64, ky + h * 0.1).lineTo(w * 0.82, ky + h * 0.1), 1.5, gold().withAlpha(0.8f));
  drawThing(p, "key", w * 0.38, ky, w * 0.24, h * 0.2, ThingOptions::parse("style=big colour=#d9b04a"));
  if (!sub.empty()) {
    TextStyle s2{Face::SerifItalic, h * 0.12, Col::hex("#f4e9cf"), Align::Center, 1};
    drawText(p, s2, w / 2, ky + h * 0.22, sub);
  }
}

// The reset confirmation: a parchment card with the question and two buttons
// at the places of the options screen's yes and no hotspots.
void popup(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  auto ls = c.lines();
  Path card;
  card.roundRect(2, 2, w - 4, h - 4, 10);
  p.shadow(card, Col(0, 0, 0, 0.7f), 6, 2, 4);
  p.fill(card, Paint::linear({0, 0}, {0, h}, Col::hex("#f3e8cc"), Col::hex("#d9c59a"))
                   .withGrain(0.04f, grainTexture(6, 0.2)));
  p.stroke(card, 3, Col::hex("#7a5a2a"));
  p.stroke(Path().roundRect(8, 8, w - 16, h - 16, 7), 1, Col::hex("#7a5a2a").withAlpha(0.6f));
  TextStyle t{Face::SerifBold, 17, Col::hex("#3a2410"), Align::Center, 1.2};
  drawText(p, t, w / 2, 16, ls.size() > 0 ? ls[0] : "");
  TextStyle b{Face::Serif, 11.5, Col::hex("#4a3420"), Align::Center, 1.3};
  drawParagraph(p, b, 18, 44, w - 36, ls.size() > 1 ? ls[1] : "");
  // Yes and no, at (4,114) and (129,114), 115x45 each, as the screen's hotspots.
  auto btn = [&](double x, const std::string& word, Col col) {
    Path r;
    r.roundRect(x + 6, 118, 103, 37, 8);
    p.shadow(r, Col(0, 0, 0, 0.5f), 2, 0, 2);
    p.fill(r, Paint::linear({0, 118}, {0, 155}, col.lighter(0.2), col.darker(0.25)));
    p.stroke(r, 1.5, col.darker(0.5));
    TextStyle bt{Face::SansBold, 16, Col::hex("#fff6e0"), Align::Center, 1};
    drawTextCentred(p, bt, x + 57.5, 136.5, word);
  };
  btn(4, ls.size() > 2 ? ls[2] : "", Col::hex("#8c2f2a"));
  btn(129, ls.size() > 3 ? ls[3] : "", Col::hex("#2f5a3a"));
}

}  // namespace

void addUiDrawers(DrawerMap& m) {
  m["button"] = button;
  m["satchel"] = satchel;
  m["tray"] = tray;
  m["pill"] = pill;
  m["balloon"] = balloon;
  m["camera"] = camera;
  m["digit"] = digit;
  m["label"] = label;
  m["flag"] = flag;
  m["menuplate"] = menuPlate;
  m["strip"] = strip;
  m["logo"] = logo;
  m["popup"] = popup;
}

}  // namespace assetgen

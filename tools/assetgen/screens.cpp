// Full-screen pictures of the front end: the title, the menu's background,
// the options, the help pages and the credits, the new-game opening's
// table, newspaper and letter, and the notebook's index.

#include <cmath>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/scenery.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

Col gold() { return Col::hex("#e0b85a"); }
Col cream() { return Col::hex("#f4e9cf"); }

std::string line(const DrawContext& c, size_t i) {
  auto ls = c.lines();
  return i < ls.size() ? ls[i] : "";
}

// Words with a soft dark halo, readable over a picture.
void haloText(Painter& p, const TextStyle& st, double x, double y, const std::string& text, float halo = 0.85f) {
  TextStyle sh = st;
  sh.col = Col(0, 0, 0, halo);
  p.layer([&](Painter& q) { drawText(q, sh, x, y + st.size * 0.06, text); },
          [&](Canvas& cv) { cv.blur(st.size * 0.12 * p.scale()); });
  drawText(p, st, x, y, text);
}

void gilt(Painter& p, const TextStyle& st, double x, double y, const std::string& text) {
  TextStyle sh = st;
  sh.col = Col(0, 0, 0, 0.9f);
  p.layer([&](Painter& q) { drawText(q, sh, x, y + st.size * 0.05, text); },
          [&](Canvas& cv) { cv.blur(st.size * 0.1 * p.scale()); });
  double top = y, bottom = y + st.size * 1.2;
  p.layer([&](Painter& q) { drawText(q, st, x, y, text); },
          [&](Canvas& cv) {
            double k = p.scale();
            for (int yy = 0; yy < cv.height(); ++yy) {
              float t = static_cast<float>(std::clamp((yy / k - top) / (bottom - top), 0.0, 1.0));
              Col g = t < 0.5f ? Col::hex("#fff2c0").mix(gold(), t * 2)
                               : gold().mix(Col::hex("#8a5a1a"), (t - 0.5f) * 2);
              for (int xx = 0; xx < cv.width(); ++xx) {
                float* px = cv.px(xx, yy);
                px[0] = g.r * px[3];
                px[1] = g.g * px[3];
                px[2] = g.b * px[3];
              }
            }
          });
}

// A framed button drawn into a picture where the screen has its hotspot.
void plateButton(Painter& p, double x, double y, double w, double h, const std::string& word, double size) {
  Path r;
  r.roundRect(x + 2, y + 2, w - 4, h - 4, (h - 4) / 2);
  p.shadow(r, Col(0, 0, 0, 0.6f), 2, 0, 1.5);
  p.fill(r, Paint::linear({0, y}, {0, y + h}, Col(0.16f, 0.18f, 0.32f, 0.95f), Col(0.07f, 0.08f, 0.16f, 0.95f)));
  p.stroke(r, 1.5, gold());
  TextStyle st{Face::SerifBold, size, gold().lighter(0.3), Align::Center, 1};
  st.size = fitSize(st, word, w - 16, 7);
  drawTextCentred(p, st, x + w / 2, y + h / 2, word);
}

void roundGlyphButton(Painter& p, double cx, double cy, double r, const std::string& glyph) {
  p.shadow(Path().circle(cx, cy, r), Col(0, 0, 0, 0.5f), r * 0.15, 0, r * 0.08);
  p.fill(Path().circle(cx, cy, r),
         Paint::linear({cx - r, cy - r}, {cx + r, cy + r}, gold().lighter(0.35), gold().darker(0.45)));
  p.fill(Path().circle(cx, cy, r * 0.84), Paint::radial({cx - r * 0.3, cy - r * 0.3}, r * 1.3, r * 1.3,
                                                        {{0, Col::hex("#3a4270")}, {1, Col::hex("#161a30")}}));
  Col c = cream();
  double k = r;
  if (glyph == "back" || glyph == "left") {
    p.stroke(Path().moveTo(cx + k * 0.35, cy).lineTo(cx - k * 0.3, cy), k * 0.18, c, 1, Cap::Round);
    p.fill(Path().polygon({{cx - k * 0.5, cy}, {cx - k * 0.1, cy - k * 0.36}, {cx - k * 0.1, cy + k * 0.36}}), c);
  } else if (glyph == "right") {
    p.stroke(Path().moveTo(cx - k * 0.35, cy).lineTo(cx + k * 0.3, cy), k * 0.18, c, 1, Cap::Round);
    p.fill(Path().polygon({{cx + k * 0.5, cy}, {cx + k * 0.1, cy - k * 0.36}, {cx + k * 0.1, cy + k * 0.36}}), c);
  } else if (glyph == "home") {
    p.fill(Path().polygon({{cx, cy - k * 0.45}, {cx + k * 0.45, cy - k * 0.02}, {cx - k * 0.45, cy - k * 0.02}}), c);
    p.fill(Path().rect(cx - k * 0.3, cy - k * 0.04, k * 0.6, k * 0.42), c);
    p.fill(Path().rect(cx - k * 0.08, cy + k * 0.12, k * 0.16, k * 0.26), Col::hex("#161a30"));
  }
}

// ---------------------------------------------------------------- title

void title(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Palette pal = paletteFrom(c.palette());
  nightSky(p, w, h, pal, c.seed, 230);
  moon(p, 420, 150, 16);
  // A hill with the manor on it, the drive winding up to it.
  Path hill;
  hill.moveTo(0, 250).cubicTo(120, 200, 330, 196, 480, 240).lineTo(480, 320).lineTo(0, 320).close();
  p.fill(hill, Paint::linear({0, 200}, {0, 320}, pal.ground.lighter(0.05), pal.ground.darker(0.6)));
  manorSilhouette(p, 150, 118, 190, 100, pal, true, c.seed);
  treeLine(p, w, 214, 24, pal.ground.darker(0.45), c.seed + 3, true);
  fogBands(p, w, h, pal.fog, c.seed + 5, 200, 300, 0.22f);
  Path drive;
  drive.moveTo(230, 216)
      .cubicTo(250, 250, 180, 270, 240, 320)
      .lineTo(300, 320)
      .cubicTo(230, 270, 280, 250, 250, 216)
      .close();
  p.fill(drive, Col(0.75f, 0.7f, 0.62f, 0.25f));
  vignette(p, w, h, 0.6f);
  // The name, in gilt letters, high above the house; the caption's band
  // (y 213 to 231) stays clear for the pulsing caption.
  TextStyle st{Face::SerifBold, 58, gold(), Align::Center, 1};
  gilt(p, st, w / 2, 16, line(c, 0));
  // The picture is the same for both languages, so it carries only the name.
  drawThing(p, "key", w / 2 - 30, 88, 60, 18, ThingOptions::parse("style=big colour=#d9b04a"));
}

// ---------------------------------------------------------------- menu

void menuBackground(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Palette pal = paletteFrom(c.palette());
  nightSky(p, w, h, pal, c.seed, 260);
  moon(p, 70, 150, 16);
  Path hill;
  hill.moveTo(0, 262)
      .cubicTo(90, 236, 200, 240, 300, 262)
      .cubicTo(380, 276, 440, 270, 480, 262)
      .lineTo(480, 320)
      .lineTo(0, 320)
      .close();
  p.fill(hill, Paint::linear({0, 236}, {0, 320}, pal.ground, pal.ground.darker(0.6)));
  manorSilhouette(p, 4, 176, 150, 80, pal, true, c.seed);
  treeLine(p, w, 252, 20, pal.ground.darker(0.5), c.seed + 2, true);
  fogBands(p, w, h, pal.fog, c.seed + 4, 240, 310, 0.2f);
  // A darker field on the right behind the buttons.
  p.fill(Path().rect(0, 0, w, h),
         Paint::linear({150, 0}, {480, 0}, {{0, Col(0, 0, 0, 0)}, {1, Col(0.02f, 0.02f, 0.06f, 0.55f)}}));
  vignette(p, w, h, 0.55f);
}

// ---------------------------------------------------------------- options

void options(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  // A study wall and a dark card on it.
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.7, h * 0.8, {{0, Col::hex("#2a2f52")}, {1, Col::hex("#0b0f1e")}}));
  Path card;
  card.roundRect(24, 14, 432, 296, 14);
  p.fill(card, Col(0.03f, 0.03f, 0.08f, 0.55f));
  p.stroke(card, 2, gold().withAlpha(0.8f));
  TextStyle head{Face::SerifBold, 26, gold(), Align::Center, 1};
  gilt(p, head, w / 2, 24, line(c, 0));
  TextStyle lab{Face::SerifBold, 17, cream(), Align::Right, 1};
  // Labels left of the two sliders (left 218, tops 83 and 145) and of the flags.
  haloText(p, lab, 198, 86, line(c, 1));
  haloText(p, lab, 198, 148, line(c, 2));
  haloText(p, lab, 240, 208, line(c, 3));
  // Slider grooves, so the sliders sit in a place made for them. A slider's
  // track runs from x 218 to 378 and its thumb (16 wide) overhangs each end
  // by half its width; the groove holds the thumb at both ends.
  for (double top : {83.0, 145.0}) {
    Path g;
    g.roundRect(205, top + 6, 186, 18, 9);
    p.fill(g, Col(0, 0, 0, 0.45f));
    p.stroke(g, 1, gold().withAlpha(0.5f));
  }
  // Both flags faint in their frames: the game draws the chosen one over its frame.
  for (auto [x, code] : std::vector<std::pair<double, const char*>>{{252, "es"}, {330, "en"}}) {
    Path fr;
    fr.roundRect(x + 2, 196, 49, 39, 5);
    p.fill(fr, Col(0, 0, 0, 0.35f));
    p.stroke(fr, 1.5, gold().withAlpha(0.7f));
    p.layer(
        [&](Painter& q) {
          double fx = code[1] == 's' ? 261 : 339.5, fy = 202.5;
          if (code[1] == 's') {
            q.fill(Path().rect(fx, fy, 37, 28), Col::hex("#c60b1e"));
            q.fill(Path().rect(fx, fy + 7, 37, 14), Col::hex("#ffc400"));
          } else {
            q.fill(Path().rect(fx, fy, 37, 28), Col::hex("#012169"));
            q.stroke(Path().moveTo(fx, fy).lineTo(fx + 37, fy + 28).moveTo(fx + 37, fy).lineTo(fx, fy + 28), 5,
                     Col(1, 1, 1, 1), 1, Cap::Butt);
            q.fill(Path().rect(fx + 15, fy, 7, 28), Col(1, 1, 1, 1));
            q.fill(Path().rect(fx, fy + 11, 37, 6), Col(1, 1, 1, 1));
            q.fill(Path().rect(fx + 16.5, fy, 4, 28), Col::hex("#c8102e"));
            q.fill(Path().rect(fx, fy + 12.5, 37, 3), Col::hex("#c8102e"));
          }
        },
        {}, 0.3f);
  }
  // The reset button at the reset hotspot (116,256) 258x45; back at (416,0) 64x61.
  plateButton(p, 116, 256, 258, 45, line(c, 4), 17);
  roundGlyphButton(p, 448, 30, 24, "back");
}

// ---------------------------------------------------------------- help and credits

void help(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  bool second = c.entry.get("variant") == "second";
  p.fill(Path().rect(0, 0, w, h), Paint(Col::hex("#efe4c8")).withGrain(0.05f, grainTexture(c.seed, 0.08)));
  vignette(p, w, h, 0.45f);
  p.stroke(Path().rect(8, 8, w - 16, h - 16), 2, Col::hex("#7a5a2a"));
  TextStyle head{Face::SerifBold, 22, Col::hex("#6a2a1a"), Align::Left, 1};
  drawText(p, head, 26, 18, c.say("head"));
  // Each line "es"/"en": a heading word, then "|", then its explanation.
  double y = 54;
  for (const auto& l : c.lines()) {
    auto parts = splitFields(l);
    TextStyle k{Face::SerifBold, 12.5, Col::hex("#3a2410"), Align::Left, 1.25};
    TextStyle b{Face::Serif, 12, Col::hex("#2a1d12"), Align::Left, 1.3};
    drawText(p, k, 26, y, parts[0]);
    double used = parts.size() > 1 ? drawParagraph(p, b, 150, y, 260, parts[1]) : k.size * k.lineHeight;
    y += std::max(used, k.size * k.lineHeight) + 8;
  }
  // The page's buttons, at its hotspots: home (425,3) 55x40; next (425,48) on
  // the first page, previous (425,95) on the second.
  roundGlyphButton(p, 452.5, 23, 19, "home");
  if (!second) roundGlyphButton(p, 452.5, 68, 19, "right");
  else roundGlyphButton(p, 452.5, 115, 19, "left");
  TextStyle foot{Face::SerifItalic, 10, Col::hex("#6a5a40"), Align::Right, 1};
  drawText(p, foot, w - 26, h - 26, c.say("sign"));
}

void credits(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Palette pal = paletteFrom(c.palette());
  nightSky(p, w, h, pal, c.seed, 330);
  vignette(p, w, h, 0.7f);
  TextStyle head{Face::SerifBold, 26, gold(), Align::Center, 1};
  gilt(p, head, w / 2, 18, c.say("head"));
  double y = 66;
  for (const auto& l : c.lines()) {
    auto parts = splitFields(l);
    TextStyle k{Face::SerifItalic, 11, gold().lighter(0.2), Align::Center, 1};
    TextStyle v{Face::SerifBold, 14, cream(), Align::Center, 1};
    drawText(p, k, w / 2, y, parts[0]);
    if (parts.size() > 1) haloText(p, v, w / 2, y + 14, parts[1]);
    y += 40;
  }
  TextStyle foot{Face::SerifItalic, 11, cream().withAlpha(0.8f), Align::Center, 1};
  drawText(p, foot, w / 2, h - 24, c.say("sign"));
}

// ---------------------------------------------------------------- the new-game opening

void introTable(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  woodSurface(p, 0, 0, w, h, Col::hex("#5a3620"), c.seed);
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({150, 90}, 380, 300, {{0, Col(1, 0.85f, 0.55f, 0.22f)}, {1, Col(0, 0, 0, 0.55f)}}));
  // A pen, a cup and an envelope at the edges of the table.
  p.fill(Path().circle(420, 262, 34), Col(0, 0, 0, 0.3f));
  p.fill(Path().circle(416, 258, 32),
         Paint::radial({408, 250}, 40, 40, {{0, Col::hex("#f2f2ee")}, {1, Col::hex("#b8b8b0")}}));
  p.fill(Path().circle(416, 258, 24),
         Paint::radial({412, 254}, 28, 28, {{0, Col::hex("#6a3a1a")}, {1, Col::hex("#2a140a")}}));
  p.save();
  p.rotate(-20, 60, 290);
  p.fill(Path().roundRect(10, 286, 110, 6, 3), Col::hex("#1a1a22"));
  p.fill(Path().polygon({{120, 286}, {132, 289}, {120, 292}}), Col::hex("#d9b04a"));
  p.restore();
  vignette(p, w, h, 0.5f);
}

void newspaper(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  Col paper = Col::hex("#e9e2cc"), inkc = Col::hex("#1c1a16");
  p.fill(Path().rect(0, 0, w, h), Paint(paper).withGrain(0.05f, grainTexture(c.seed, 0.12)));
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.7, h * 0.7, {{0.6f, Col(0, 0, 0, 0)}, {1, Col(0.4f, 0.3f, 0.1f, 0.25f)}}));
  // Masthead.
  TextStyle mast{Face::SerifBold, 30, inkc, Align::Center, 1};
  mast.size = fitSize(mast, c.say("head"), w - 30, 10);
  drawText(p, mast, w / 2, 10, c.say("head"));
  p.stroke(Path().moveTo(12, 48).lineTo(w - 12, 48), 2, inkc);
  TextStyle small{Face::SerifItalic, 8.5, inkc, Align::Center, 1};
  drawText(p, small, w / 2, 51, c.say("date"));
  p.stroke(Path().moveTo(12, 63).lineTo(w - 12, 63), 0.8, inkc);
  auto ls = c.lines();
  TextStyle hl{Face::SerifBold, 20, inkc, Align::Left, 1.1};
  double y = 68;
  if (!ls.empty()) y += drawParagraph(p, hl, 14, y, w - 28, ls[0]) + 4;
  TextStyle sub{Face::SerifItalic, 11, inkc, Align::Left, 1.2};
  if (ls.size() > 1) y += drawParagraph(p, sub, 14, y, w - 28, ls[1]) + 6;
  // A photograph of the manor at night, then the columns.
  double ph = 96, pw = 170;
  p.save();
  Palette pal = paletteFrom(c.palette());
  p.fill(Path().rect(14, y, pw, ph), Col::hex("#202020"));
  p.layer(
      [&](Painter& q) {
        q.save();
        q.translate(14, y);
        nightSky(q, pw, ph, pal, c.seed + 1, ph * 0.85);
        manorSilhouette(q, 20, 26, 130, 62, pal, true, c.seed);
        q.fill(Path().rect(0, ph * 0.82, pw, ph * 0.18), pal.ground.darker(0.4));
        q.restore();
      },
      [&](Canvas& lc) {
        // A newspaper photograph is grey.
        for (size_t i = 0; i < lc.data().size(); i += 4) {
          float g = lc.data()[i] * 0.3f + lc.data()[i + 1] * 0.59f + lc.data()[i + 2] * 0.11f;
          g = g * 1.3f + 0.05f * lc.data()[i + 3];
          lc.data()[i] = lc.data()[i + 1] = lc.data()[i + 2] = std::min(g, lc.data()[i + 3]);
        }
      });
  p.restore();
  p.stroke(Path().rect(14, y, pw, ph), 1, inkc);
  TextStyle cap{Face::SerifItalic, 7.5, inkc, Align::Left, 1.15};
  drawParagraph(p, cap, 14, y + ph + 3, pw, c.say("sign"));
  TextStyle body{Face::Serif, 8.6, inkc, Align::Left, 1.25};
  double colX = 14 + pw + 12, colW = (w - colX - 14 - 10) / 2;
  double cy = y, x = colX;
  for (size_t i = 2; i < ls.size(); ++i) {
    auto lines = wrapText(body, ls[i], colW);
    for (const auto& l : lines) {
      if (cy + body.size * body.lineHeight > h - 10) {
        if (x > colX) break;
        x += colW + 10;
        cy = y;
      }
      drawText(p, body, x, cy, l);
      cy += body.size * body.lineHeight;
    }
    cy += 3;
  }
  p.stroke(Path().moveTo(colX + colW + 5, y).lineTo(colX + colW + 5, h - 12), 0.6, inkc);
  p.stroke(Path().rect(2, 2, w - 4, h - 4), 1, Col(0.3f, 0.25f, 0.15f, 0.5f));
}

void introLetter(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  woodSurface(p, 0, 0, w, h, Col::hex("#4a2c1a"), c.seed);
  // The letter itself, slightly turned, on the table.
  p.save();
  p.rotate(-1.5, w / 2, h / 2);
  Path sheet;
  sheet.rect(34, 8, 412, 276);
  p.shadow(sheet, Col(0, 0, 0, 0.6f), 6, 3, 4);
  p.fill(sheet, Paint(Col::hex("#f2e8d0")).withGrain(0.05f, grainTexture(c.seed + 2, 0.1)));
  p.stroke(sheet, 1, Col(0.5f, 0.4f, 0.25f, 0.6f));
  Col inkc = Col::hex("#2a1a10");
  TextStyle hs{Face::SerifBoldItalic, 15, Col::hex("#5a2010"), Align::Left, 1.2};
  drawText(p, hs, 54, 22, c.say("head"));
  TextStyle bs{Face::SerifItalic, 11.2, inkc, Align::Left, 1.3};
  auto height = [&](const TextStyle& s) {
    double t = 0;
    for (const auto& para : c.lines()) t += wrapText(s, para, 372).size() * s.size * s.lineHeight + 5;
    return t;
  };
  // The words fill the sheet: as large as the space below the greeting allows.
  while (bs.size < 16 && height(TextStyle{bs.face, bs.size + 0.25, bs.col, bs.align, bs.lineHeight}) < 200)
    bs.size += 0.25;
  double y = 46;
  for (const auto& para : c.lines()) {
    y += drawParagraph(p, bs, 54, y, 372, para);
    y += 5;
  }
  TextStyle ss{Face::SerifBoldItalic, 13, Col::hex("#5a2010"), Align::Right, 1.2};
  drawText(p, ss, 426, std::min(252.0, y), c.say("sign"));
  p.restore();
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, 140}, 380, 260, {{0.6f, Col(0, 0, 0, 0)}, {1, Col(0, 0, 0, 0.5f)}}));
}

// ---------------------------------------------------------------- notebook

// The notebook index, 568x384 (it overhangs the canvas by 44 and 32 points):
// an open leather notebook whose three sections are shown by pictures, so
// that they read in any language: pinned photos (clues), a folded map
// (maps) and a lamp over a question mark (hints).
void notebookIndex(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  woodSurface(p, 0, 0, w, h, Col::hex("#3a2416"), c.seed);
  double ox = 44, oy = 32;  // canvas (0,0) in this picture
  Path cover;
  cover.roundRect(ox + 6, oy + 4, 468, 312, 14);
  p.shadow(cover, Col(0, 0, 0, 0.7f), 8, 3, 5);
  p.fill(cover, Paint::linear({0, oy}, {0, oy + 316}, Col::hex("#6a3a20"), Col::hex("#3a1e10"))
                    .withGrain(0.06f, grainTexture(c.seed, 0.2)));
  Path left, right;
  left.roundRect(ox + 18, oy + 12, 220, 296, 6);
  right.roundRect(ox + 242, oy + 12, 220, 296, 6);
  for (auto* page : {&left, &right})
    p.fill(*page, Paint(Col::hex("#efe6cf")).withGrain(0.04f, grainTexture(c.seed + 1, 0.1)));
  p.fill(Path().rect(ox + 236, oy + 12, 8, 296), Col(0, 0, 0, 0.25f));
  Col inkc = Col::hex("#442510");
  // Clues: two photos pinned, top left (canvas 42,13 to 226,164).
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.rotate(i == 0 ? -7 : 6, ox + 90 + i * 70, oy + 85);
    Path ph;
    ph.rect(ox + 58 + i * 72, oy + 40, 62, 74);
    p.shadow(ph, Col(0, 0, 0, 0.4f), 2, 1, 1.5);
    p.fill(ph, Col::hex("#fbf8f0"));
    p.fill(Path().rect(ox + 63 + i * 72, oy + 45, 52, 52), i == 0 ? Col::hex("#3a4a6a") : Col::hex("#5a4a3a"));
    if (i == 0) drawThing(p, "key", ox + 66, oy + 60, 46, 20, ThingOptions::parse("style=small"));
    else drawThing(p, "portrait", ox + 143, oy + 46, 40, 50, ThingOptions::parse("age=girl"));
    p.fill(Path().circle(ox + 89 + i * 72, oy + 42, 3.5), Col::hex("#c8281e"));
    p.restore();
  }
  // Maps: a folded map with a path and a cross, top right (257,15 to 429,175).
  Path map;
  map.polygon({{ox + 272, oy + 34},
               {ox + 322, oy + 26},
               {ox + 372, oy + 34},
               {ox + 420, oy + 26},
               {ox + 420, oy + 150},
               {ox + 372, oy + 158},
               {ox + 322, oy + 150},
               {ox + 272, oy + 158}});
  p.shadow(map, Col(0, 0, 0, 0.35f), 2, 1, 1.5);
  p.fill(map, Col::hex("#e8d9a8"));
  p.stroke(
      Path().moveTo(ox + 322, oy + 26).lineTo(ox + 322, oy + 150).moveTo(ox + 372, oy + 34).lineTo(ox + 372, oy + 158),
      1, Col(0.5f, 0.4f, 0.2f, 0.6f));
  p.stroke(Path().moveTo(ox + 286, oy + 140).cubicTo(ox + 310, oy + 90, ox + 350, oy + 120, ox + 390, oy + 60), 2,
           Col(0.6f, 0.2f, 0.15f, 0.8f));
  p.stroke(
      Path().moveTo(ox + 382, oy + 52).lineTo(ox + 398, oy + 68).moveTo(ox + 398, oy + 52).lineTo(ox + 382, oy + 68), 3,
      Col::hex("#a8261e"), 1, Cap::Round);
  p.stroke(map, 1.2, Col(0.4f, 0.3f, 0.15f, 0.8f));
  // Hints: a lamp and a question mark, bottom centre (150,174 to 334,313).
  double hx = ox + 242, hy = oy + 240;
  drawThing(p, "bulb", hx - 70, hy - 56, 60, 86, ThingOptions::parse("lit"));
  TextStyle q{Face::SerifBold, 76, inkc, Align::Center, 1};
  drawText(p, q, hx + 40, hy - 58, "?");
}

}  // namespace

void addScreenDrawers(DrawerMap& m) {
  m["title"] = title;
  m["menubackground"] = menuBackground;
  m["options"] = options;
  m["help"] = help;
  m["credits"] = credits;
  m["introtable"] = introTable;
  m["newspaper"] = newspaper;
  m["introletter"] = introLetter;
  m["notebookindex"] = notebookIndex;
}

}  // namespace assetgen

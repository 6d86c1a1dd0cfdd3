// Document pages: a 480x320 picture of one paper (diary page, note,
// letter, printout, procedure sheet, confession) with its full text in one
// language. The game shows it scaled to 0.9 or 0.85 with its close button
// over the top-right corner, and the overlay's notebook button, tray toggle
// and menu button stay over its other corners; every corner is kept free of
// words. Each kind of paper sets its words at one size, whatever their length.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/noise.h"
#include "assetgen/pictures.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

struct PaperLook {
  Col paper, edge, ink, head;
  Face body, title;
  double size;
  bool lines;   // ruled lines
  bool screen;  // a terminal screen rather than paper
};

// One row per kind of paper, kept as a table.
// clang-format off
PaperLook lookFor(const std::string& style) {
  if (style == "diary") return {Col::hex("#efe6cf"), Col::hex("#b8a27a"), Col::hex("#1f2a4a"), Col::hex("#7a1f1f"), Face::SerifItalic, Face::SerifBoldItalic, 13, true, false};
  if (style == "note") return {Col::hex("#f4ecd4"), Col::hex("#c0a878"), Col::hex("#2a2016"), Col::hex("#5a3014"), Face::SerifItalic, Face::SerifBoldItalic, 12.5, false, false};
  if (style == "letter") return {Col::hex("#f3ead6"), Col::hex("#c4ae86"), Col::hex("#241a10"), Col::hex("#6a2a1a"), Face::Serif, Face::SerifBold, 11.5, false, false};
  if (style == "confession") return {Col::hex("#efe8dc"), Col::hex("#a89a86"), Col::hex("#1a1410"), Col::hex("#4a1a3a"), Face::SerifItalic, Face::SerifBold, 11.5, false, false};
  if (style == "memo") return {Col::hex("#f1f1ea"), Col::hex("#a8aaa0"), Col::hex("#1a1e24"), Col::hex("#a81e1e"), Face::Sans, Face::SansBold, 11, false, false};
  if (style == "scrawl") return {Col::hex("#e8dcc0"), Col::hex("#9a8a68"), Col::hex("#2a2a2a"), Col::hex("#2a2a2a"), Face::SansCondensedBold, Face::SansCondensedBold, 13, false, false};
  if (style == "terminal") return {Col::hex("#06140c"), Col::hex("#1c3a24"), Col::hex("#7dff9a"), Col::hex("#b8ffc8"), Face::Mono, Face::MonoBold, 10.5, false, true};
  return {Col::hex("#efe4c8"), Col::hex("#b8a27a"), Col::hex("#2a1d12"), Col::hex("#6a2a1a"), Face::Serif, Face::SerifBold, 11.5, false, false};
}
// clang-format on

// The sheet: paper to the picture's edges, darkened toward its borders,
// with a little grain and, for diaries, ruled lines and a margin.
void paper(Painter& p, double w, double h, const PaperLook& l, std::uint32_t seed) {
  if (l.screen) {
    p.fill(Path().rect(0, 0, w, h), Col::hex("#1a1c1e"));
    Path glass;
    glass.roundRect(10, 8, w - 20, h - 16, 18);
    p.fill(glass,
           Paint::radial({w / 2, h / 2}, w * 0.6, h * 0.7, {{0, l.paper.lighter(0.06)}, {1, l.paper.darker(0.5)}}));
    for (double y = 10; y < h - 8; y += 2) p.fill(Path().rect(10, y, w - 20, 0.6), Col(0, 0, 0, 0.25f));
    p.stroke(glass, 3, Col::hex("#3a3e42"));
    return;
  }
  auto tex = grainTexture(seed, 0.08, 4);
  p.fill(Path().rect(0, 0, w, h), Paint(l.paper).withGrain(0.05f, tex));
  // Edges and corners darken, as old paper does.
  p.fill(Path().rect(0, 0, w, h),
         Paint::radial({w / 2, h / 2}, w * 0.72, h * 0.78,
                       {{0.55f, l.edge.withAlpha(0)}, {1, l.edge.darker(0.2).withAlpha(0.75f)}}));
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    double cx = rng.range(0, w), cy = rng.range(0, h), r = rng.range(20, 70);
    p.fill(Path().circle(cx, cy, r),
           Paint::radial({cx, cy}, r, r, {{0, l.edge.withAlpha(0.12f)}, {1, l.edge.withAlpha(0)}}));
  }
  if (l.lines) p.stroke(Path().moveTo(44, 0).lineTo(44, h), 0.9, Col(0.8f, 0.3f, 0.3f, 0.45f));
  p.stroke(Path().rect(1, 1, w - 2, h - 2), 2, l.edge.darker(0.3).withAlpha(0.6f));
}

// The little mastheads that tell one paper from another.
void masthead(Painter& p, DrawContext& c, const PaperLook& l, double w) {
  std::string style = c.entry.get("style");
  if (style == "letter" || style == "confession") {
    // A crest: a key in a ring, the house's sign.
    double cx = 44, cy = 40;
    p.stroke(Path().circle(cx, cy, 20), 1.5, l.head.withAlpha(0.8f));
    p.stroke(Path().circle(cx, cy, 16), 0.8, l.head.withAlpha(0.6f));
    drawThing(p, "key", cx - 15, cy - 7, 30, 14, ThingOptions::parse("style=big colour=#8a6a3a"));
  } else if (style == "memo") {
    p.fill(Path().rect(0, 0, w, 8), l.head);
    p.fill(Path().rect(0, 8, w, 2), Col::hex("#e0b020"));
  }
}

void document(DrawContext& c) {
  Painter& p = c.p;
  double w = c.w, h = c.h;
  PaperLook l = lookFor(c.entry.get("style", "letter"));
  paper(p, w, h, l, c.seed);
  masthead(p, c, l, w);
  std::string head = c.say("head"), date = c.say("date"), sign = c.say("sign");
  std::vector<std::string> paras = c.lines();
  bool crest = c.entry.get("style") == "letter" || c.entry.get("style") == "confession";
  double left = l.lines ? 54 : (crest ? 30 : 30), right = 30;
  // "layout split": the words keep to the left and a drawing takes the right.
  if (c.entry.get("layout") == "split") right = w * 0.44;
  double top = 20;
  // The close button sits over the top-right corner: the heading stops short
  // of it. The notebook button lies over the top-left corner: the heading
  // starts right of it.
  double headRight = w - 86;
  constexpr double kClearOfNotebook = 58;
  if (!head.empty()) {
    TextStyle hs{l.title, l.size * 1.45, l.head, Align::Left, 1.15};
    double hx = std::max(crest ? 74 : left, kClearOfNotebook);
    hs.size = fitSize(hs, head, headRight - hx, l.size);
    drawText(p, hs, hx, top, head);
    top += hs.size * 1.3;
  }
  if (!date.empty()) {
    TextStyle ds{l.body, l.size * 0.95, l.ink.withAlpha(0.8f), Align::Left, 1.2};
    drawText(p, ds, std::max(crest ? 74 : left, kClearOfNotebook), top, date);
    top += ds.size * 1.35;
  }
  top = std::max(top + 4, crest ? 68.0 : 50.0);
  if (l.lines) top = std::max(top, 50.0);
  // The body keeps above the tray toggle and the menu button, which lie over
  // the page's bottom corners (from y 266 on the page, at either scale).
  constexpr double kWordsBottom = 266;
  double avail = kWordsBottom - top;
  TextStyle bs{l.body, l.size, l.ink, Align::Left, l.lines ? 17.0 / l.size : 1.3};
  // Paragraphs are set apart by a little space, on ruled paper by a whole line.
  auto gap = [&](const TextStyle& s) { return l.lines ? s.size * s.lineHeight : s.size * 0.45; };
  auto height = [&](const TextStyle& s) {
    double t = 0;
    for (size_t i = 0; i < paras.size(); ++i)
      t += wrapText(s, paras[i], w - left - right).size() * s.size * s.lineHeight + (i + 1 < paras.size() ? gap(s) : 0);
    // The signature takes a line of its own below the words.
    return t + (sign.empty() ? 0 : l.size * 1.6);
  };
  // Room for drawings below the words ("draw" lines on the page's lower part).
  for (const auto& d : c.entry.all("draw")) {
    auto f = words(d);
    if (f.size() >= 5 && c.entry.get("layout") != "split") avail = std::min(avail, std::atof(f[2].c_str()) - top - 4);
  }
  double pitch = 17;  // ruled paper: one line every 17 points
  auto setSize = [&](double size) {
    bs.size = size;
    if (l.lines) {
      pitch = size <= 13 ? 17 : size * 1.32;
      bs.lineHeight = pitch / size;
    }
  };
  // Every page of a kind at the kind's size; only a text too long for its
  // page is set smaller, and the generator says so.
  setSize(l.size);
  while (height(bs) > avail && bs.size > 7.5) setSize(bs.size - 0.25);
  if (bs.size < l.size)
    std::fprintf(stderr, "assetgen: %s: the words do not fit at %.1f points; set at %.2f\n", c.file.c_str(), l.size,
                 bs.size);
  double y = top;
  if (l.lines) {
    // The words stand on the rules: a rule along every baseline.
    double base = baselineBelowTop(bs) + 0.6;
    for (double ry = y + base; ry > 40; ry -= pitch)
      p.stroke(Path().moveTo(14, ry).lineTo(w - 14, ry), 0.7, Col(0.35f, 0.45f, 0.7f, 0.35f));
    for (double ry = y + base + pitch; ry < h - 8; ry += pitch)
      p.stroke(Path().moveTo(14, ry).lineTo(w - 14, ry), 0.7, Col(0.35f, 0.45f, 0.7f, 0.35f));
  }
  for (size_t i = 0; i < paras.size(); ++i) {
    y += drawParagraph(p, bs, left, y, w - left - right, paras[i]);
    if (i + 1 < paras.size()) y += gap(bs);
  }
  if (!sign.empty()) {
    // Right-aligned, but clear of the menu button over the bottom-right corner.
    constexpr double kClearOfMenuButton = 430;
    TextStyle ss{l.title, l.size * 1.15, l.head, Align::Right, 1.2};
    drawText(p, ss, std::min(w - right, kClearOfMenuButton), std::min(h - 30, y + 2), sign);
  }
  // Drawings on the page: "draw THING x y w h options...".
  for (const auto& d : c.entry.all("draw")) {
    auto f = words(d);
    if (f.size() < 5) continue;
    std::string rest;
    for (size_t i = 5; i < f.size(); ++i) rest += f[i] + " ";
    drawThing(p, f[0], std::atof(f[1].c_str()), std::atof(f[2].c_str()), std::atof(f[3].c_str()),
              std::atof(f[4].c_str()), ThingOptions::parse(rest));
  }
}

}  // namespace

void addDocumentDrawers(DrawerMap& m) { m["document"] = document; }

}  // namespace assetgen

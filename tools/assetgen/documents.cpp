// Document pages: a 480x320 picture of one paper (diary page, note,
// letter, printout, procedure sheet, confession) with its full text in one
// language. The game shows it scaled to 0.9 or 0.85 with its close button
// over the top-right corner, and the overlay's notebook button, tray toggle
// and menu button stay over its other corners; every corner is kept free of
// words. Each page sets its words at the largest size at which they fill its
// paper, up to the largest its kind of paper takes.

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
  double size;  // the largest body size
  bool lines;   // ruled lines
  bool screen;  // a terminal screen rather than paper
};

// One row per kind of paper, kept as a table.
// clang-format off
PaperLook lookFor(const std::string& style) {
  if (style == "diary") return {Col::hex("#efe6cf"), Col::hex("#b8a27a"), Col::hex("#1f2a4a"), Col::hex("#7a1f1f"), Face::SerifItalic, Face::SerifBoldItalic, 17, true, false};
  if (style == "note") return {Col::hex("#f4ecd4"), Col::hex("#c0a878"), Col::hex("#2a2016"), Col::hex("#5a3014"), Face::SerifItalic, Face::SerifBoldItalic, 17, false, false};
  if (style == "letter") return {Col::hex("#f3ead6"), Col::hex("#c4ae86"), Col::hex("#241a10"), Col::hex("#6a2a1a"), Face::Serif, Face::SerifBold, 16, false, false};
  if (style == "confession") return {Col::hex("#efe8dc"), Col::hex("#a89a86"), Col::hex("#1a1410"), Col::hex("#4a1a3a"), Face::SerifItalic, Face::SerifBold, 16, false, false};
  if (style == "memo") return {Col::hex("#f1f1ea"), Col::hex("#a8aaa0"), Col::hex("#1a1e24"), Col::hex("#a81e1e"), Face::Sans, Face::SansBold, 16, false, false};
  if (style == "scrawl") return {Col::hex("#e8dcc0"), Col::hex("#9a8a68"), Col::hex("#2a2a2a"), Col::hex("#2a2a2a"), Face::SansCondensedBold, Face::SansCondensedBold, 20, false, false};
  if (style == "terminal") return {Col::hex("#06140c"), Col::hex("#1c3a24"), Col::hex("#7dff9a"), Col::hex("#b8ffc8"), Face::Mono, Face::MonoBold, 14, false, true};
  return {Col::hex("#efe4c8"), Col::hex("#b8a27a"), Col::hex("#2a1d12"), Col::hex("#6a2a1a"), Face::Serif, Face::SerifBold, 16, false, false};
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

// A rectangle of the page that words keep out of: a corner under one of the
// overlay's buttons, or a drawing.
struct Keepout {
  double x0, y0, x1, y1;
};

// One line of words placed on the page.
struct Placed {
  double x, y;
  std::string text;
  bool sign = false;
};

// The span a line of words may take between `top` and `bottom`: from the
// left margin to the right one, narrowed by every keep-out it meets that
// lies to one side; false where a keep-out across the middle blocks it.
bool spanAt(double top, double bottom, double left, double right, double w, const std::vector<Keepout>& keep,
            double& l, double& r) {
  l = left;
  r = right;
  for (const auto& k : keep) {
    if (k.y1 <= top || k.y0 >= bottom) continue;
    if (k.x1 <= w * 0.3) l = std::max(l, k.x1 + 6);
    else if (k.x0 >= w * 0.5) r = std::min(r, k.x0 - 8);
    else return false;
  }
  return r - l > 60;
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
  double left = l.lines ? 54 : 30, right = w - 30;
  // The page is shown at 0.9 or 0.85 about its centre, and the overlay's
  // buttons lie over its corners at either scale: the close button over the
  // top-right one, the notebook button over the top-left one, the tray
  // toggle and the menu button over the bottom ones (from y 266 on the page).
  std::vector<Keepout> keep{{430, 0, w, 60}, {0, 266, 64, h}, {428, 266, w, h}};
  // Drawings on the page ("draw THING x y w h options...") keep the words out too.
  for (const auto& d : c.entry.all("draw")) {
    auto f = words(d);
    if (f.size() < 5) continue;
    double x = std::atof(f[1].c_str()), y = std::atof(f[2].c_str());
    keep.push_back({x - 4, y - 4, x + std::atof(f[3].c_str()) + 4, y + std::atof(f[4].c_str()) + 4});
  }
  double headRight = w - 86;
  constexpr double kClearOfNotebook = 58;
  double headX = std::max(crest ? 74.0 : left, kClearOfNotebook);
  constexpr double kBottom = 304;  // the words keep off the paper's lower edge

  // The page at one body size: the heading and the date line above, then
  // the paragraphs filling the free part of the paper line by line, then
  // the signature. False when the words run out of paper.
  struct Layout {
    TextStyle head, date, body, sign;
    double headY = 0, dateY = 0, pitch = 0;
    std::vector<std::string> dateLines;  // wrapped where the room beside a drawing is short
    std::vector<Placed> lines;
  };
  auto lay = [&](double size, Layout& out) {
    out = Layout{};
    double top = 20;
    // The heading and the date line stop short of the close button and of
    // a drawing beside them.
    auto roomAt = [&](double y0, double y1) {
      double x0, x1;
      if (!spanAt(y0, y1, headX, headRight, w, keep, x0, x1)) return 0.0;
      return x1 - headX;
    };
    out.head = {l.title, std::max(l.size * 1.45, size * 1.25), l.head, Align::Left, 1.15};
    if (!head.empty()) {
      out.head.size = fitSize(out.head, head, roomAt(top, top + out.head.size * 1.3), std::min(size, 13.0));
      out.headY = top;
      top += out.head.size * 1.3;
    }
    out.date = {l.body, size, l.ink.withAlpha(0.8f), Align::Left, 1.2};
    if (!date.empty()) {
      double room = roomAt(top, top + size * 1.35);
      if (room <= 0) return false;
      out.dateLines = wrapText(out.date, date, room);
      out.dateY = top;
      top += out.date.size * 1.2 * static_cast<double>(out.dateLines.size()) + size * 0.15;
    }
    top = std::max(top + 4, crest ? 68.0 : 50.0);
    // Ruled paper keeps one rule every line; other paper a little more than the size.
    out.pitch = l.lines ? std::max(17.0, size * 1.32) : size * 1.3;
    out.body = {l.body, size, l.ink, Align::Left, out.pitch / size};
    double gap = l.lines ? out.pitch : size * 0.45;
    double y = top;
    for (size_t i = 0; i < paras.size(); ++i) {
      std::string rest = paras[i];
      while (!rest.empty()) {
        double x0, x1;
        if (y + out.pitch > kBottom) return false;
        if (!spanAt(y, y + out.pitch, left, right, w, keep, x0, x1)) {
          y += out.pitch;
          continue;
        }
        std::vector<std::string> lines = wrapText(out.body, rest, x1 - x0);
        if (textWidth(out.body, lines.front()) > x1 - x0 + 0.5) return false;
        out.lines.push_back({x0, y, lines.front()});
        rest = rest.substr(std::min(rest.size(), lines.front().size()));
        while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        y += out.pitch;
      }
      if (i + 1 < paras.size()) y += gap;
    }
    if (!sign.empty()) {
      // Right-aligned below the words, on a line of its own.
      out.sign = {l.title, size * 1.1, l.head, Align::Right, 1.2};
      double sh = out.sign.size * 1.2, x0, x1;
      y += 2;
      while (y + sh <= kBottom && !spanAt(y, y + sh, left, right, w, keep, x0, x1)) y += out.pitch;
      if (y + sh > kBottom || textWidth(out.sign, sign) > x1 - x0) return false;
      out.lines.push_back({x1, y, sign, true});
    }
    return true;
  };
  // The largest body size at which every word is on the paper.
  Layout page;
  double size = l.size;
  while (!lay(size, page) && size > 7.5) size -= 0.25;
  if (!lay(size, page)) std::fprintf(stderr, "assetgen: %s: the words do not fit the page\n", c.file.c_str());

  if (!head.empty()) c.readLine(page.head, headX, page.headY, head);
  for (size_t i = 0; i < page.dateLines.size(); ++i)
    c.readLine(page.date, headX, page.dateY + static_cast<double>(i) * page.date.size * 1.2, page.dateLines[i]);
  if (l.lines && !page.lines.empty()) {
    // The words stand on the rules: a rule along every baseline.
    double base = baselineBelowTop(page.body) + 0.6;
    double first = page.lines.front().y + base;
    for (double ry = first; ry > 40; ry -= page.pitch)
      p.stroke(Path().moveTo(14, ry).lineTo(w - 14, ry), 0.7, Col(0.35f, 0.45f, 0.7f, 0.35f));
    for (double ry = first + page.pitch; ry < h - 8; ry += page.pitch)
      p.stroke(Path().moveTo(14, ry).lineTo(w - 14, ry), 0.7, Col(0.35f, 0.45f, 0.7f, 0.35f));
  }
  for (const auto& line : page.lines) c.readLine(line.sign ? page.sign : page.body, line.x, line.y, line.text);
  for (const auto& d : c.entry.all("draw")) {
    auto f = words(d);
    if (f.size() < 5) continue;
    std::string rest;
    for (size_t i = 5; i < f.size(); ++i) rest += f[i] + " ";
    c.drawFigure(f[0], std::atof(f[1].c_str()), std::atof(f[2].c_str()), std::atof(f[3].c_str()),
                 std::atof(f[4].c_str()), ThingOptions::parse(rest));
  }
}

}  // namespace

void addDocumentDrawers(DrawerMap& m) { m["document"] = document; }

}  // namespace assetgen

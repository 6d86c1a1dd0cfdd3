// Item icons (the tray's 55x55 pictures, normal and highlighted) and the
// pictures of things that scenes draw over their backgrounds.

#include <cstdio>

#include "assetgen/pictures.h"
#include "assetgen/things.h"

namespace assetgen {

namespace {

std::pair<std::string, ThingOptions> thingOf(const DrawContext& c) {
  auto w = words(c.entry.get("icon"));
  std::string name = w.empty() ? "" : w[0];
  std::string rest;
  for (size_t i = 1; i < w.size(); ++i) rest += w[i] + " ";
  return {name, ThingOptions::parse(rest)};
}

// The thing, with a soft shadow beneath it.
void thingWithShadow(DrawContext& c, const std::string& name, const ThingOptions& o, double x, double y, double w,
                     double h, double shadow) {
  Painter& p = c.p;
  if (shadow > 0) {
    p.layer([&](Painter& q) { drawThing(q, name, x + shadow * 0.4, y + shadow * 0.6, w, h, o); },
            [&](Canvas& cv) {
              cv.tint(Col(0, 0, 0, 0.55f));
              cv.blur(shadow * p.scale());
            });
  }
  drawThing(p, name, x, y, w, h, o);
}

void icon(DrawContext& c) {
  auto [name, o] = thingOf(c);
  bool hi = c.entry.get("variant") == "highlight";
  Painter& p = c.p;
  double s = c.w;
  if (hi) {
    // A warm halo and a bright ring tell the selected item at a glance.
    p.fill(Path().circle(s / 2, s / 2, s * 0.5), glow({s / 2, s / 2}, s * 0.5, Col(1, 0.85f, 0.3f, 0.85f)));
    p.stroke(Path().circle(s / 2, s / 2, s * 0.46), s * 0.035, Col(1, 0.95f, 0.7f, 0.95f));
  }
  double m = s * 0.12;
  thingWithShadow(c, name, o, m, m, s - 2 * m, s - 2 * m, hi ? 0 : s * 0.04);
  if (hi) {
    // The thing itself lightened a little.
    p.layer([&](Painter& q) { drawThing(q, name, m, m, s - 2 * m, s - 2 * m, o); },
            [&](Canvas& cv) { cv.tint(Col(1, 1, 0.85f, 0.22f)); }, 1, true);
  }
}

// A thing filling its picture, or, with "within=X,Y,W,H" on its icon line,
// only that part of it: a thing drawn over another at the same place (the big
// key lying inside the open box) stays within it.
void object(DrawContext& c) {
  auto [name, o] = thingOf(c);
  double shadow = c.entry.number("frame", 0);
  double x = 0, y = 0, w = c.w, h = c.h;
  if (o.kv.count("within")) std::sscanf(o.get("within").c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h);
  thingWithShadow(c, name, o, x, y, w, h, shadow);
}

}  // namespace

void addIconDrawers(DrawerMap& m) {
  m["icon"] = icon;
  m["object"] = object;
}

}  // namespace assetgen

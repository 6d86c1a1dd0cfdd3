/*
 * Looks up the drawer for a manifest entry's kind, runs it on a fresh canvas and hands the
 * finished canvas to the caller. The drawer works through a DrawContext, which supplies texts,
 * colours and regions and passes painting on. regionsFor turns screen listings into the regions
 * the draw functions take, so the listings must be gathered first. When the caller passes a
 * ReadingRecord, the context also notes there the words and figures it draws.
 */
#include "assetgen/pictures.h"

#include <cmath>
#include <cstring>

#include "assetgen/noise.h"

namespace assetgen {

namespace {

// Built on first use and then shared, so drawPicture and pictureKinds work from the same table. A
// new drawer family needs its call here, or its kinds are reported as unknown.
const DrawerMap& drawers() {
  static const DrawerMap m = [] {
    DrawerMap d;
    addUiDrawers(d);
    addIconDrawers(d);
    addDocumentDrawers(d);
    addScreenDrawers(d);
    addSpriteDrawers(d);
    addSceneDrawers(d);
    addUpperFloorDrawers(d);
    addGroundFloorDrawers(d);
    addNotebookDrawers(d);
    addHallKitchenDrawers(d);
    addGardensDrawers(d);
    addCellarDrawers(d);
    addEndingDrawers(d);
    return d;
  }();
  return m;
}

}  // namespace

std::vector<std::string> DrawContext::lines() const {
  std::string l = lang.empty() ? "es" : lang;
  return entry.all(l);
}

std::string DrawContext::say(const std::string& key) const {
  std::string l = lang.empty() ? "es" : lang;
  return entry.get(key + "." + l);
}

// Tries "tone", then the act, then "default": an entry with act 2 and no tone asks for "act2". A
// name the manifest lacks also falls back to "default", and callers must still expect null.
const Entry* DrawContext::palette() const {
  std::string tone = entry.get("tone");
  if (tone.empty() && entry.has("act")) tone = "act" + entry.get("act");
  if (tone.empty()) tone = "default";
  const Entry* pal = manifest.palette(tone);
  return pal ? pal : manifest.palette("default");
}

// A value starting with "#" in the entry wins outright. Palette values go straight to Col::hex, so
// one palette colour cannot refer to another by name.
Col DrawContext::colour(const std::string& name, Col fallback) const {
  std::string v = entry.get(name);
  if (!v.empty() && v[0] == '#') return Col::hex(v);
  const Entry* pal = palette();
  // A named palette colour: "colour wood" looks "wood" up in the palette.
  std::string key = v.empty() ? name : v;
  if (pal) {
    std::string pv = pal->get(key);
    if (!pv.empty()) return Col::hex(pv);
  }
  return fallback;
}

void DrawContext::readLine(const TextStyle& style, double x, double y, const std::string& text) {
  drawText(p, style, x, y, text);
  if (reading && !text.empty()) reading->lines.push_back({style, x, y, text});
}

void DrawContext::drawFigure(const std::string& thing, double x, double y, double fw, double fh,
                             const ThingOptions& o) {
  drawThing(p, thing, x, y, fw, fh, o);
  if (!reading) return;
  // The guard's drawing of the ages: its five faces.
  if (thing == "ages") {
    double face = agesFaceWidth(fw, fh, o);
    for (int i = 0; i < 5; ++i) reading->figures.push_back({"face", face, face});
  }
}

std::vector<std::string> pictureKinds() {
  std::vector<std::string> out;
  for (const auto& [k, v] : drawers()) out.push_back(k);
  return out;
}

bool isBackgroundFile(const std::string& file) {
  for (const char* tail : {"BG.jpg", "BGi.jpg", "BGe.jpg"})
    if (file.size() >= std::strlen(tail) && file.compare(file.size() - std::strlen(tail), std::string::npos, tail) == 0)
      return true;
  return false;
}

std::vector<Region> regionsFor(const Entry& e, const std::string& lang,
                               const std::map<std::string, ScreenListing>& listings) {
  std::vector<Region> out;
  // Screens without a registered listing are passed over without an error. A thing listed on two
  // of the named screens gives two regions.
  for (const auto& s : words(e.get("screen"))) {
    auto it = listings.find(listingKey(s, lang.empty() ? "es" : lang));
    if (it == listings.end() || !it->second.registered) continue;
    for (const auto& n : it->second.nodes) {
      if (n.kind == "image" && (expandLanguages(e.pattern).front().first == n.file || n.file == "Graficos/Batras.png" ||
                                isBackgroundFile(n.file)))
        continue;
      out.push_back(Region{n.name, n.kind, n.file, n.x, n.y, n.w, n.h});
    }
  }
  return out;
}

namespace {

// A canvas of the entry's size at a scale and the context to draw it with.
struct Drawing {
  // Members are destroyed in reverse order, so the context goes before its painter and the painter
  // before its canvas. Holding them by pointer keeps their addresses fixed when a Drawing is
  // moved.
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<DrawContext> ctx;
};

Drawing startDrawing(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                     const std::vector<Region>& regions, double scale) {
  Drawing d;
  auto [w, h] = entry.size();
  // The canvas is sized in pixels while the context keeps logical units: 100 by 50 at scale 2
  // makes a 200 by 100 canvas, and the drawer still sees 100 by 50.
  int pw = static_cast<int>(std::lround(w * scale)), ph = static_cast<int>(std::lround(h * scale));
  d.canvas = std::make_unique<Canvas>(pw, ph);
  d.painter = std::make_unique<Painter>(*d.canvas, scale);
  // Hashing the pattern rather than the output file gives every language and scale of an entry the
  // same seed. The context keeps references to the entry, manifest and regions, so they must
  // outlive it.
  d.ctx = std::make_unique<DrawContext>(
      DrawContext{entry, manifest, file, lang, w, h, *d.painter,
                  static_cast<std::uint32_t>(hash64(entry.pattern) ^
                                             static_cast<std::uint64_t>(entry.number("seed", 0))),
                  regions, nullptr});
  return d;
}

}  // namespace

bool drawPicture(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                 const std::vector<Region>& regions, double scale, std::unique_ptr<Canvas>& out, std::string& error,
                 ReadingRecord* reading) {
  auto it = drawers().find(entry.get("kind"));
  if (it == drawers().end()) {
    error = "unknown picture kind '" + entry.get("kind") + "'";
    return false;
  }
  Drawing d = startDrawing(entry, manifest, file, lang, regions, scale);
  d.ctx->reading = reading;
  it->second(*d.ctx);
  // Reached only after the drawer returns, so an unknown kind leaves the caller's canvas
  // untouched.
  out = std::move(d.canvas);
  return true;
}

bool drawRegionPicture(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                       const std::vector<Region>& regions, const std::string& name, double scale,
                       std::unique_ptr<Canvas>& out, std::string& error) {
  if (entry.get("kind") != "background") {
    error = file + " is no background";
    return false;
  }
  Drawing d = startDrawing(entry, manifest, file, lang, regions, scale);
  drawRegionAlone(*d.ctx, name);
  out = std::move(d.canvas);
  return true;
}

}  // namespace assetgen

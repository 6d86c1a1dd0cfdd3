#include "assetgen/pictures.h"

#include <cmath>

#include "assetgen/noise.h"

namespace assetgen {

namespace {

const DrawerMap& drawers() {
  static const DrawerMap m = [] {
    DrawerMap d;
    addUiDrawers(d);
    addIconDrawers(d);
    addDocumentDrawers(d);
    addScreenDrawers(d);
    addSpriteDrawers(d);
    addSceneDrawers(d);
    addGardensDrawers(d);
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

const Entry* DrawContext::palette() const {
  std::string tone = entry.get("tone");
  if (tone.empty() && entry.has("act")) tone = "act" + entry.get("act");
  if (tone.empty()) tone = "default";
  const Entry* pal = manifest.palette(tone);
  return pal ? pal : manifest.palette("default");
}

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

std::vector<std::string> pictureKinds() {
  std::vector<std::string> out;
  for (const auto& [k, v] : drawers()) out.push_back(k);
  return out;
}

bool drawPicture(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                 const std::vector<Region>& regions, double scale, std::unique_ptr<Canvas>& out, std::string& error) {
  auto it = drawers().find(entry.get("kind"));
  if (it == drawers().end()) {
    error = "unknown picture kind '" + entry.get("kind") + "'";
    return false;
  }
  auto [w, h] = entry.size();
  int pw = static_cast<int>(std::lround(w * scale)), ph = static_cast<int>(std::lround(h * scale));
  out = std::make_unique<Canvas>(pw, ph);
  Painter p(*out, scale);
  DrawContext ctx{entry, manifest, file, lang, w, h, p,
                  static_cast<std::uint32_t>(hash64(entry.pattern) ^ static_cast<std::uint64_t>(entry.number("seed", 0))),
                  regions};
  it->second(ctx);
  return true;
}

}  // namespace assetgen

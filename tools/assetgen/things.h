#pragma once

// Named things drawn into a box: keys, books, bulbs, a stone lion, a door, a
// box... Item icons, the pictures scenes draw over their backgrounds, and
// the labelled regions of the backgrounds all come from this one library,
// so a key looks like the same key everywhere.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace assetgen {

// "key=value" words, e.g. "colour=#c9a13b state=open".
struct ThingOptions {
  std::map<std::string, std::string> kv;
  static ThingOptions parse(const std::string& text);
  std::string get(const std::string& k, const std::string& fallback = "") const;
  double num(const std::string& k, double fallback) const;
  Col col(const std::string& k, Col fallback) const;
  bool flag(const std::string& k) const { return kv.count(k) != 0 && get(k) != "no"; }
};

// How a thing is drawn into its box.
using ThingDrawer = std::function<void(Painter&, double, double, double, double, const ThingOptions&)>;
// The things of the manor's upper floor (upper_floor.cpp).
void addUpperFloorThings(std::map<std::string, ThingDrawer>& m);
// The things of the roof room and the attic (roof_attic.cpp).
void addRoofAtticThings(std::map<std::string, ThingDrawer>& m);
// The things of the hall, the drawing room and the kitchen (hall_kitchen.cpp).
void addHallKitchenThings(std::map<std::string, ThingDrawer>& m);
// The things of the manor's ground floor, fireplace to dining room (ground_floor.cpp).
void addGroundFloorThings(std::map<std::string, ThingDrawer>& m);
// The things of the secret complex (complex.cpp).
void addComplexThings(std::map<std::string, ThingDrawer>& m);
// The things of the final act's laboratory (finalact_lab.cpp).
void addLaboratoryThings(std::map<std::string, ThingDrawer>& m);
// The complex's electrical board, boiler and pressure gauge (act3_power.cpp).
void addPowerThings(std::map<std::string, ThingDrawer>& m);
// The machine hall, the service elevator and the changing rooms (act3_machines.cpp).
void addMachineHallThings(std::map<std::string, ThingDrawer>& m);
// The complex's two finishes (complex.cpp): brushed steel across x0..x1,
// and a yellow-and-black hazard band.
Paint brushed(double x0, double x1, Col c, std::uint32_t seed);
void hazardBand(Painter& p, double x, double y, double w, double h);
// The machine room's and the final choice's things (finalact_endings.cpp).
void addFinalActThings(std::map<std::string, ThingDrawer>& m);

// Draws the thing fitted into (x, y, w, h); false when the name is unknown.
bool drawThing(Painter& p, const std::string& name, double x, double y, double w, double h, const ThingOptions& o);
std::vector<std::string> thingNames();
// How wide one face of the guard's ages drawing ("ages") is, drawn w x h.
double agesFaceWidth(double w, double h, const ThingOptions& o);

// The gardens' things (gardens.cpp), added to the library.
void addGardensThings(
    std::map<std::string, std::function<void(Painter&, double, double, double, double, const ThingOptions&)>>& m);
// The storehouse's and the cellar's things (cellar.cpp).
void addCellarThings(
    std::map<std::string, std::function<void(Painter&, double, double, double, double, const ThingOptions&)>>& m);

// Maps a natural design box of nw x nh onto (x, y, w, h): uniform scale,
// centred (or stretched when `stretch`). Restores the painter when it goes.
class Fit {
 public:
  Fit(Painter& p, double x, double y, double w, double h, double nw, double nh, bool stretch = false);
  ~Fit();
  Fit(const Fit&) = delete;
  Fit& operator=(const Fit&) = delete;

 private:
  Painter& p_;
};

// Small shared helpers for drawing.
Paint vertical(double y0, double y1, Col top, Col bottom);
Paint horizontal(double x0, double x1, Col left, Col right);
// A soft light spot: radial from `c` to transparent.
Paint glow(Pt c, double r, Col c0);
// Stone, wood, paper and metal grain textures (values -1..1).
std::function<float(double, double)> grainTexture(std::uint32_t seed, double scale, int octaves = 3);
std::function<float(double, double)> woodTexture(std::uint32_t seed, double scale);

}  // namespace assetgen

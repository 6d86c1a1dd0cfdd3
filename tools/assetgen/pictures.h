#pragma once

// Pictures: each manifest entry's "kind" names a drawer, which paints the
// picture at its logical size through a painter whose scale makes the 1x
// and the 2x file from the same drawing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assetgen/canvas.h"
#include "assetgen/listing.h"
#include "assetgen/manifest.h"
#include "assetgen/text.h"
#include "assetgen/things.h"

namespace assetgen {

// What a picture gives a player to read, as its drawer laid it out: every
// line of words with its style and place, and every clue figure (a face of
// the ages drawing) with its size. The words' size is measured afterwards
// on the picture itself (assetgen/legibility.h).
struct ReadingRecord {
  struct Line {
    TextStyle style;
    double x = 0, y = 0;  // as drawText takes them: x by the alignment, y the top of the line box
    std::string text;
  };
  struct Figure {
    std::string what;
    double w = 0, h = 0;  // points
  };
  std::vector<Line> lines;
  std::vector<Figure> figures;
};

// A touchable thing or a picture of the scene, drawn on its background.
struct Region {
  std::string name;  // the scene's short name for it
  std::string kind;  // "image" or "hotspot"
  std::string file;  // the picture a scene draws there (images)
  double x = 0, y = 0, w = 0, h = 0;
};

struct DrawContext {
  const Entry& entry;
  const Manifest& manifest;
  std::string file;  // the output file
  std::string lang;  // "es", "en" or "" (one picture for both)
  double w = 0, h = 0;
  Painter& p;
  std::uint32_t seed = 0;
  const std::vector<Region>& regions;
  // Where the words and figures drawn are noted, when someone asks.
  ReadingRecord* reading = nullptr;

  // The entry's text lines for this picture's language ("es"/"en"); for a
  // picture shared by both languages, the Spanish ones.
  std::vector<std::string> lines() const;
  // A keyed text in this language: "head.es" / "head.en" and so on.
  std::string say(const std::string& key) const;
  // A colour from the entry ("colour", "accent") or its palette, by name.
  Col colour(const std::string& name, Col fallback) const;
  // The palette entry named by "tone" (or "act N" as "actN"), or null.
  const Entry* palette() const;

  // Draws a line a player reads (drawText) and notes it.
  void readLine(const TextStyle& style, double x, double y, const std::string& text);
  // Draws a thing of the library (drawThing) and notes the clue figures in it.
  void drawFigure(const std::string& thing, double x, double y, double w, double h, const ThingOptions& o);
};

using Drawer = std::function<void(DrawContext&)>;
using DrawerMap = std::map<std::string, Drawer>;

// The regions a picture of `e` is drawn around: every picture and hotspot of
// the screens it names, as their listings in `lang` give them, but the
// background itself and the shared back arrow.
std::vector<Region> regionsFor(const Entry& e, const std::string& lang,
                               const std::map<std::string, ScreenListing>& listings);

// Whether a picture file is a scene's background (drawn under everything).
bool isBackgroundFile(const std::string& file);

// Every kind a manifest picture may have.
std::vector<std::string> pictureKinds();
// Draws one output at a scale (1 or 2) into a new canvas; false with a
// reason for an unknown kind.
// With `reading`, the drawer notes there what it gives a player to read.
bool drawPicture(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                 const std::vector<Region>& regions, double scale, std::unique_ptr<Canvas>& out, std::string& error,
                 ReadingRecord* reading = nullptr);

// Draws only the thing that the region line `name` of a background entry
// puts there, on a transparent canvas at a scale: what the background shows
// of that one hotspot or picture. False with a reason when the entry is no
// background.
bool drawRegionPicture(const Entry& entry, const Manifest& manifest, const std::string& file, const std::string& lang,
                       const std::vector<Region>& regions, const std::string& name, double scale,
                       std::unique_ptr<Canvas>& out, std::string& error);
// The scene drawers' part of it.
void drawRegionAlone(DrawContext& c, const std::string& name);

// The drawer families, each in its own file.
void addUiDrawers(DrawerMap& m);
void addIconDrawers(DrawerMap& m);
void addDocumentDrawers(DrawerMap& m);
void addScreenDrawers(DrawerMap& m);
void addSpriteDrawers(DrawerMap& m);
void addSceneDrawers(DrawerMap& m);
void addUpperFloorDrawers(DrawerMap& m);
void addGroundFloorDrawers(DrawerMap& m);  // ground_floor.cpp: the old computer's screens
void addNotebookDrawers(DrawerMap& m);
void addHallKitchenDrawers(DrawerMap& m);  // hall_kitchen.cpp
void addGardensDrawers(DrawerMap& m);      // gardens.cpp
void addCellarDrawers(DrawerMap& m);       // cellar.cpp
void addEndingDrawers(DrawerMap& m);       // finalact_endings.cpp

}  // namespace assetgen

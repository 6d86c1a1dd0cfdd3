#pragma once

// What the screens themselves say about their pictures, as a listing: every
// picture of a built screen with its file and place, every hotspot with its
// short name and rectangle, and every sound it asked for. manor-regions
// builds the screens and writes the listings to a regions file; assetgen
// reads that file and draws each background's regions from it, so that it
// need not link the game.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct SceneNode {
  std::string kind;                   // "image" or "hotspot"
  std::string name;                   // the node's short name ("" when the screen set none)
  std::string file;                   // pictures only
  double x = 0, y = 0, w = 0, h = 0;  // canvas bounds
  bool shown = true;                  // visible along its ancestors (alpha aside)
  double lw = 0, lh = 0;              // pictures: the logical size the screen draws them at
  bool touch = false;                 // the screen gave it a touch handler
};

struct ScreenListing {
  std::string screen;
  std::string lang;
  bool registered = false;
  std::vector<SceneNode> nodes;
  std::vector<std::string> sounds;  // every sound asked for, found or not
};

// Key of a listing in a probe result.
inline std::string listingKey(const std::string& screen, const std::string& lang) { return screen + "/" + lang; }

// Writes one listing in the form `parseListings` reads.
void printListing(std::ostream& out, const ScreenListing& l);

// Parses listings written by `printListing` (other lines are skipped).
std::map<std::string, ScreenListing> parseListings(const std::string& text);

// Every screen whose pictures take their regions from the screen itself,
// in the manifest's order.
class Manifest;
std::vector<std::string> screensWithRegions(const Manifest& m);

}  // namespace assetgen

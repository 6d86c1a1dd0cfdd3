/*
 * Carries screen listings through a text stream: one function prints a listing as marked,
 * tab-separated lines, and another reads them back into a map, passing over unmarked lines. The
 * two share the order of fields, so a change to one needs the same change in the other. A separate
 * helper picks from the manifest the screens that have a background or a region.
 */
#include "assetgen/listing.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "assetgen/manifest.h"

namespace assetgen {

namespace {

// Lines of the listing carry this mark, so that the game's own console
// output on the same stream is told apart.
const char* kMark = "@@probe";

}  // namespace

void printListing(std::ostream& out, const ScreenListing& l) {
  out << kMark << "\tscreen\t" << l.screen << "\t" << l.lang << "\t" << (l.registered ? 1 : 0) << "\n";
  for (const auto& n : l.nodes)
    out << kMark << "\tnode\t" << n.kind << "\t" << (n.name.empty() ? "-" : n.name) << "\t"
        << (n.file.empty() ? "-" : n.file) << "\t" << n.x << "\t" << n.y << "\t" << n.w << "\t" << n.h << "\t"
        << (n.shown ? 1 : 0) << "\t" << n.lw << "\t" << n.lh << "\t" << (n.touch ? 1 : 0) << "\n";
  for (const auto& s : l.sounds) out << kMark << "\tsound\t" << s << "\n";
  out << kMark << "\tend\n";
}

std::map<std::string, ScreenListing> parseListings(const std::string& text) {
  std::map<std::string, ScreenListing> out;
  std::istringstream in(text);
  ScreenListing* cur = nullptr;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::string field;
    std::istringstream ls(line);
    while (std::getline(ls, field, '\t')) f.push_back(field);
    // The mark must be the whole first field, so a line with other output in front of it is
    // dropped.
    if (f.empty() || f[0] != kMark || f.size() < 2) continue;
    if (f[1] == "screen" && f.size() >= 5) {
      // A screen and language met twice share one entry: the later header overwrites, while nodes
      // and sounds are appended.
      ScreenListing& l = out[listingKey(f[2], f[3])];
      l.screen = f[2];
      l.lang = f[3];
      l.registered = f[4] == "1";
      // Stays valid as more screens are added, since std::map does not move its elements.
      cur = &l;
    } else if (f[1] == "node" && cur && f.size() >= 10) {
      SceneNode n;
      n.kind = f[2];
      n.name = f[3] == "-" ? "" : f[3];
      n.file = f[4] == "-" ? "" : f[4];
      n.x = std::atof(f[5].c_str());
      n.y = std::atof(f[6].c_str());
      n.w = std::atof(f[7].c_str());
      n.h = std::atof(f[8].c_str());
      n.shown = f[9] == "1";
      // The last three fields are optional: a line of 10 fields keeps the default lw and lh, and
      // touch is false.
      if (f.size() >= 12) {
        n.lw = std::atof(f[10].c_str());
        n.lh = std::atof(f[11].c_str());
      }
      n.touch = f.size() >= 13 && f[12] == "1";
      cur->nodes.push_back(n);
    } else if (f[1] == "sound" && cur && f.size() >= 3) {
      cur->sounds.push_back(f[2]);
    } else if (f[1] == "end") {
      cur = nullptr;
    }
  }
  return out;
}

// Names come in order of first appearance, without repeats; one entry may list several screens.
std::vector<std::string> screensWithRegions(const Manifest& m) {
  std::vector<std::string> out;
  for (const auto& e : m.entries())
    if (e.type == "picture" && (e.get("kind") == "background" || e.has("region")))
      for (const auto& s : words(e.get("screen")))
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  return out;
}

}  // namespace assetgen

// manor-regions: builds every screen whose background the asset manifest
// draws from the screen's own regions, headless in Spanish and in English,
// and writes their listings to a regions file that assetgen reads. The file
// is rewritten only when its text changes, so a change of a scene or of the
// engine that moves no region leaves the pictures (and the asset step) alone.
//
//   manor-regions --manifest DIR --assets DIR --out FILE
//
// The screens are built in a child process (this program again, with
// --probe), so that a screen that crashes is named.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assetgen/listing.h"
#include "assetgen/manifest.h"
#include "assetgen/probe.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

int usage() {
  std::cerr << "usage: manor-regions --manifest DIR --assets DIR --out FILE\n";
  return 2;
}

std::string selfPath() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes `text` to `path` unless the file already holds exactly that text.
bool writeIfChanged(const std::string& path, const std::string& text, bool& changed, std::string& error) {
  changed = !fs::exists(path) || readFile(path) != text;
  if (!changed) return true;
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) error = "cannot rename " + tmp + ": " + ec.message();
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string manifest, assets, out, state = "fresh";
  bool probe = false;
  std::vector<std::string> langs, screens;
  const std::map<std::string, std::string*> values = {{"--manifest", &manifest},
                                                      {"--assets", &assets},
                                                      {"--out", &out},
                                                      {"--state", &state}};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool takesValue = values.count(a) || a == "--lang";
    if (takesValue && i + 1 >= argc) return usage();
    if (auto it = values.find(a); it != values.end()) *it->second = argv[++i];
    else if (a == "--lang") langs.emplace_back(argv[++i]);
    else if (a == "--probe") probe = true;
    else if (probe && !a.empty() && a[0] != '-') screens.push_back(a);
    else return usage();
  }
  if (probe) return runProbe(screens, langs.empty() ? std::vector<std::string>{"es", "en"} : langs, state, assets);
  if (manifest.empty() || assets.empty() || out.empty()) return usage();

  Manifest m = Manifest::loadFolder(manifest);
  if (!m.errors().empty()) {
    for (const auto& e : m.errors()) std::cerr << "manor-regions: manifest: " << e << "\n";
    return 1;
  }
  std::map<std::string, ScreenListing> listings;
  std::vector<std::string> withRegions = screensWithRegions(m);
  std::string error;
  if (!withRegions.empty() && !probeScreens(selfPath(), withRegions, {"es", "en"}, "fresh", assets, listings, error)) {
    std::cerr << "manor-regions: " << error << "\n";
    return 1;
  }
  std::ostringstream text;
  for (const auto& [key, listing] : listings) printListing(text, listing);
  bool changed = false;
  if (!writeIfChanged(out, text.str(), changed, error)) {
    std::cerr << "manor-regions: " << error << "\n";
    return 1;
  }
  std::cout << "manor-regions: " << listings.size() << " listing(s), " << (changed ? "written" : "unchanged") << "\n";
  return 0;
}

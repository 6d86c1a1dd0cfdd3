/*
 * Decides whether a group of generated files can be skipped, by comparing a key with the one kept
 * in a small stamp file named after the group's first file, so that file has to stay first from
 * run to run.
 */
#include "assetgen/stamps.h"
#include "assetgen/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "assetgen/noise.h"

namespace assetgen {

namespace fs = std::filesystem;

Stamps::Stamps(std::string outDir) : out_(std::move(outDir)) {}

std::string Stamps::stampPath(const std::string& file) const {
  std::string name = file;
  // Slashes are flattened so all stamps share one folder: "a/b.png" is stamped as
  // ".stamps/a_b.png.key".
  std::replace(name.begin(), name.end(), '/', '_');
  return out_ + "/.stamps/" + name + ".key";
}

bool Stamps::upToDate(const std::vector<std::string>& files, const std::string& key) const {
  if (files.empty()) return false;
  for (const auto& f : files)
    if (!fs::exists(out_ + "/" + f)) return false;
  std::ifstream in(stampPath(files.front()));
  std::string have;
  std::getline(in, have);
  return have == key;
}

bool Stamps::record(const std::vector<std::string>& files, const std::string& key) const {
  if (files.empty()) return false;
  std::error_code ec;
  fs::create_directories(out_ + "/.stamps", ec);
  std::string path = stampPath(files.front());
  {
    // The inner block closes the stream before the move, and a failed write returns with the old
    // stamp still in place.
    std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
    out << key << "\n";
    if (!out) return false;
  }
  return moveIntoPlace(path + ".part", path);
}

std::string digest(const std::string& text) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(hash64(text)),
                static_cast<unsigned long long>(hash64(text, 0x84222325cbf29ce4ull)));
  return buf;
}

}  // namespace assetgen

#pragma once

// Up-to-date keys: each generated file has a stamp holding the key it was
// made from (a hash of its manifest entry, of the scene regions drawn on it
// and of the generator's own code). A file whose stamp matches is skipped.

#include <string>
#include <vector>

namespace assetgen {

class Stamps {
 public:
  explicit Stamps(std::string outDir);
  // Whether every file exists and the stamp of the first holds `key`.
  bool upToDate(const std::vector<std::string>& files, const std::string& key) const;
  // Records `key` for the files (after they were written).
  bool record(const std::vector<std::string>& files, const std::string& key) const;

 private:
  std::string stampPath(const std::string& file) const;
  std::string out_;
};

// Digests of the generator's own code, fixed when it is built: the audio one
// covers the sound and music sources, the picture one all the others.
const char* pictureCodeDigest();
const char* audioCodeDigest();

// A hex digest of a text (FNV-1a, 128 bits from two seeds).
std::string digest(const std::string& text);

}  // namespace assetgen

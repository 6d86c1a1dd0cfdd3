/*
 * Turns a game file name into a path by trying the root folders in the order they were added,
 * remembering each answer.
 */
#include "engine/assets.h"

#include <sys/stat.h>

#include "engine/asset_names.h"

namespace eng {

void Assets::addRoot(std::string folder) {
  if (folder.empty()) return;
  if (folder.back() != '/') folder += '/';
  roots_.push_back(std::move(folder));
  cache_.clear();
}

std::string Assets::resolve(const std::string& file) const {
  // Any ".." gives "", even inside a name such as "a..b.png".
  if (file.empty() || file.find("..") != std::string::npos || file.front() == '/') return "";
  if (auto it = cache_.find(file); it != cache_.end()) return it->second;
  std::string found;
  for (const auto& root : roots_) {
    std::string path = root + file;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      found = path;
      break;
    }
  }
  // Misses are kept too, so a file that appears later stays unfound until addRoot clears the
  // cache.
  cache_[file] = found;
  return found;
}

std::string Assets::x2Name(const std::string& file) { return eng::x2Name(file); }

}  // namespace eng

#pragma once

// Finds the game's files ("Graficos/x.png", "Audio/y.wav") in an ordered list
// of folders: a player's own pack first, then the generated set.

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Assets {
 public:
  void addRoot(std::string folder);
  const std::vector<std::string>& roots() const { return roots_; }
  // The path of the first root that has the file, or "" when none has it.
  // Names are used exactly as written (case matters).
  std::string resolve(const std::string& file) const;
  // "Graficos/e00llave.png" -> "Graficos/e00llavex2.png"
  static std::string x2Name(const std::string& file);

 private:
  std::vector<std::string> roots_;
  mutable std::unordered_map<std::string, std::string> cache_;
};

}  // namespace eng

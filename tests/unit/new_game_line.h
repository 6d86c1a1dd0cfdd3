#pragma once

#include <string>

// The save line a new game writes, built independently of the field table:
// "EINTRO", the language, the intro track, 226 zeros, the two volumes and
// eight more zeros.
inline std::string newGameLine(const std::string& language) {
  std::string line = "EINTRO, " + language + ", Audio/intro.mp3";
  for (int i = 4; i <= 229; ++i) line += ", 0";
  line += ", 0.6, 0.9";
  for (int i = 232; i <= 239; ++i) line += ", 0";
  return line;
}

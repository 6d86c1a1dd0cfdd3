/*
 * Converts between scene names and map labels through the save positions of the visited fields,
 * which must stay in one unbroken run per map for the numbers to hold.
 */
#include "core/text/areas.h"

#include "core/fields.h"

namespace game {

namespace {

struct MapRange {
  char letter;
  int first, last;  // save positions of the map's visited fields
};

constexpr MapRange kMaps[] = {{'A', 152, 188}, {'B', 189, 212}, {'C', 213, 229}};

}  // namespace

std::string areaCode(std::string_view scene) {
  int pos = savePosition(std::string(scene) + "V");
  for (const auto& m : kMaps)
    if (pos >= m.first && pos <= m.last) return m.letter + std::to_string(pos - m.first + 1);
  return "";
}

std::string sceneOfArea(std::string_view code) {
  // A leading zero is refused, so each place has one spelling only: "A2" works and "A02" does not.
  if (code.size() < 2 || code[1] == '0') return "";
  int n = 0;
  for (char c : code.substr(1)) {
    // The bound on n stops a long row of digits before it can overflow.
    if (c < '0' || c > '9' || n > 100) return "";
    n = n * 10 + (c - '0');
  }
  for (const auto& m : kMaps) {
    if (code[0] != m.letter || n > m.last - m.first + 1) continue;
    // For "A2", 152 + 2 - 1 gives position 153, whose field name less its final "V" is the scene.
    std::string_view field = savedField(m.first + n - 1).name;
    return std::string(field.substr(0, field.size() - 1));
  }
  return "";
}

}  // namespace game

#pragma once

// The area codes of the notebook's maps: each place on a map carries a label
// of its map's letter and a number ("A2" is the front gate), drawn into its
// tile picture, and the hints name places by these labels. The numbers run
// in the order of the visited fields: map A from the lion's close-up (A1) to
// the attic painting (A37), map B from the birds' corner (B1) to the wine
// shelf (B24), map C from the security door (C1) to the third laboratory
// door (C17).

#include <string>
#include <string_view>

namespace game {

// "A2" for "E01PORTONES"; "" for a scene that has no place on a map.
std::string areaCode(std::string_view scene);
// "E01PORTONES" for "A2"; "" for a code that names no place.
std::string sceneOfArea(std::string_view code);

}  // namespace game

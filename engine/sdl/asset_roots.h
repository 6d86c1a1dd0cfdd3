#pragma once

#include <string>
#include <vector>

namespace eng {

// Where the game's files are looked for, in order: a player's own pack (the
// folder named by MANOR_ASSET_PACK) first, then the "assets" folder beside
// the executable, where the build generates them.
std::vector<std::string> defaultAssetRoots();

}  // namespace eng

#pragma once

namespace eng {
class Engine;
}

namespace game {

inline constexpr const char* kTitleScreen = "E00TITULO";

// A plain title screen that start-up hands over to until the front end's own
// title screen replaces it.
void registerTitlePlaceholder(eng::Engine& engine);

}  // namespace game

#pragma once

// A tiny screen for exercising the engine end to end before the game's own
// screens exist: a coloured background, a box that turns when tapped, a line
// of text that counts the taps and a back button that rebuilds the screen.

namespace eng {
class Engine;
}

namespace demo {

inline constexpr const char* kScreenName = "DEMO";

// Registers the demo screen with the engine's scene manager.
void registerDemoScreen(eng::Engine& engine);

}  // namespace demo

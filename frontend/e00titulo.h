#pragma once

namespace eng {
class Engine;
}

namespace frontend {

inline constexpr const char* kTitleScreen = "E00TITULO";

// The title: the title picture with a caption that pulses between faint and
// full strength; a touch anywhere goes on to the main menu.
void registerE00TITULO(eng::Engine& engine);

}  // namespace frontend

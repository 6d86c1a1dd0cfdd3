#pragma once

namespace eng {
class Engine;
}

namespace frontend {

inline constexpr const char* kOptionsScreen = "E00OPCIONES";

// The options: the music and effects sliders (live), the two language flags
// and the whole-game reset behind a yes/no confirmation.
void registerE00OPCIONES(eng::Engine& engine);

}  // namespace frontend

#pragma once

namespace eng {
class Engine;
}

namespace notebook {

inline constexpr const char* kIndexScreen = "E000INDICE";

// The notebook's index: its clues, maps and hints areas lead to the three
// sections, and its close button returns to the scene named by `escena`.
void registerE000INDICE(eng::Engine& engine);

}  // namespace notebook

#pragma once

namespace eng {
class Engine;
}

namespace frontend {

inline constexpr const char* kMenuScreen = "E00MENU";

// The main menu: new game or continue (by `escena`), options, help, credits
// and the three outside links. Its logo drops in and its buttons slide in
// from the right on every visit.
void registerE00MENU(eng::Engine& engine);

}  // namespace frontend

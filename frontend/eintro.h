#pragma once

namespace eng {
class Engine;
}

namespace frontend {

inline constexpr const char* kOpeningScreen = "EINTRO";

// The new-game opening: a newspaper spins in, a tap turns to a letter, a
// second tap starts Act 1 with its title card. It sets no game-state field.
void registerEINTRO(eng::Engine& engine);

}  // namespace frontend

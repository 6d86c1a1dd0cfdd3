#pragma once

// Every screen of the game, registered with the scene manager from one place
// above the content folders (a static library would drop screens that
// register themselves).

namespace eng {
class Engine;
}

namespace app {

// Registers every content folder's screens.
void registerScreens(eng::Engine& engine);

}  // namespace app

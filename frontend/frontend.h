#pragma once

namespace eng {
class Engine;
}

namespace frontend {

// Registers the title, the menu, the options, the help pages and credits,
// the opening and the four act title cards, and reads the link settings.
void registerFrontend(eng::Engine& engine);

}  // namespace frontend

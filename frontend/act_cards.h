#pragma once

namespace eng {
class Engine;
}

namespace frontend {

// The four act title cards: E01PORTONESI, E38JARDINESI, E61PORTONCI and
// E75LAB1I. Each makes its act's music change, shows the act's title on
// black for 3000 ms and then moves on to the act's first scene.
void registerActCards(eng::Engine& engine);

}  // namespace frontend

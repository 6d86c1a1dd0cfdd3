#pragma once

namespace eng {
class Engine;
}

namespace frontend {

// The two help pages (E00AYUDAA, E00AYUDAB) and the credits (E00CREDITOS):
// a full-screen picture per language that carries all their words.
void registerHelpPages(eng::Engine& engine);

}  // namespace frontend

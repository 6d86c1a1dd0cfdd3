#pragma once

namespace eng {
class Engine;
}

// The game's start-up: runs once at launch on a fresh engine, in the window
// and in the headless backend alike.
void manorStart(eng::Engine& engine);

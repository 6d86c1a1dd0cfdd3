#pragma once

// The game in an SDL window, for players: the 480x320 canvas scaled into a
// resizable, HiDPI-aware window, mouse and touch as one stream of touches,
// sound through SDL_mixer, and the app events of the desktop.

#include <functional>

namespace eng {

class Engine;

// Opens the window, builds the engine, runs `start` on it once and then the
// loop until the player quits. Returns the process's exit status.
int runWindowed(const std::function<void(Engine&)>& start, int argc, char** argv);

}  // namespace eng

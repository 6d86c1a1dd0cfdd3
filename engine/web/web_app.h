#pragma once

// The game in a browser page: the 480x320 canvas letterboxed into a canvas
// element of the page's device pixels, pointers as one stream of touches,
// sound through Web Audio, saves kept in the browser's storage, and the
// page's visibility as the app's suspend, resume and exit.

#include <functional>

namespace eng {

class Engine;

// Builds the engine, runs `start` on it once and then runs it on the
// browser's animation frames. Returns at once: the page keeps it running.
void runInBrowser(const std::function<void(Engine&)>& start);

}  // namespace eng

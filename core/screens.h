#pragma once

// The screens' registry: which registered screens record themselves. Each
// content folder registers its own list (core/patterns/screen_list.h);
// start-up (app/) calls every folder's registration.

#include <string>
#include <string_view>

#include "engine/scenes.h"

namespace eng {
class Engine;
}

namespace game {

// Whether a screen records its name in `escena` when it is built, so that
// the menu's continue may resume it.
enum class Records { Itself, Nothing };

// Registers one screen and notes whether it records itself.
void addScreen(eng::Engine& engine, const std::string& name, Records records, eng::ScreenBuilder build);

// A screen that is registered now and records itself: the only names besides
// "EINTRO" that `escena` may bring in from a save line.
bool isResumableScene(std::string_view name);

}  // namespace game

/*
 * Registers a plain black title screen with one line of text, so that start-up has a screen to go
 * to.
 */
#include "core/title_placeholder.h"

#include "core/fonts.h"
#include "core/inventory/inventario.h"
#include "core/screens.h"
#include "engine/engine.h"

namespace game {

void registerTitlePlaceholder(eng::Engine& engine) {
  // Records::Nothing keeps this name out of the resumable set, so a save line can't bring the
  // player back to the title.
  addScreen(engine, kTitleScreen, Records::Nothing, [] {
    inventario().esconderi();
    auto group = eng::Group::create();
    group->addRect(480, 320, eng::Color{0, 0, 0, 1});
    auto* title = group->add<eng::Text>("Manor", eng::Font{kTextFace, 40}, eng::Color{1, 1, 1, 1});
    title->placeAt(240, 150);
    return group;
  });
}

}  // namespace game

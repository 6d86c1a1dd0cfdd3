#include "notebook/e000indice.h"

#include <string>

#include "core/fonts.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/screens.h"
#include "core/shared.h"
#include "core/text/traducciones.h"
#include "engine/engine.h"

namespace notebook {

namespace {

const eng::Color kBrown = eng::Color::rgb255(68, 37, 16);

// A section label: shown only while the game is not in English.
void addLabel(eng::Group& page, const char* key, double left, double top) {
  auto* label = page.add<eng::Text>(game::traduccion(key), eng::Font{game::fuente, 16}, kBrown, 390);
  label->anchor = {0, 0};
  label->placeAt(left, top);
  label->visible = game::text("idioma") != "en";
}

// A section area: changes to the section's first page once that page exists.
void addArea(eng::Group& page, double left, double top, double w, double h, const char* screen,
             eng::Transition transition) {
  auto* area = page.addHotspot(left, top, w, h);
  area->name = screen;
  std::string target = screen;
  area->onTap([target, transition] {
    auto& scenes = eng::engine().scenes();
    if (!scenes.has(target)) {
      eng::engine().log("The notebook page " + target + " is not built yet");
      return;
    }
    scenes.change(target, transition);
  });
}

std::shared_ptr<eng::Group> build() {
  game::inventario().esconderi();
  auto page = eng::Group::create();

  auto* background = page->addImage("Graficos/E000INDICE.jpg", 568, 384);
  background->anchor = {0.5, 0.5};
  background->placeAt(240, 160);

  addLabel(*page, "ayuda", 280, 290);
  addLabel(*page, "mapas", 310, 170);
  addLabel(*page, "notas", 133, 160);

  addArea(*page, 42, 13, 184, 151, "EGUIA01", eng::Transition::SlideFromTop);
  addArea(*page, 257, 15, 172, 160, "EMAPA", eng::Transition::SlideFromRight);
  addArea(*page, 150, 174, 184, 139, "EGPISTAS", eng::Transition::SlideFromBottom);

  // The close button lies over the maps area and claims its touch.
  auto* close = page->addImage("Graficos/Bcerrar.png", 58, 58);
  close->placeAt(410, 30);
  close->onTapClaim([] {
    game::inventario().mostrari();
    game::playClick();
    eng::engine().scenes().change(game::text("escena"), eng::Transition::CrossFade);
  });
  return page;
}

}  // namespace

void registerE000INDICE(eng::Engine& engine) {
  game::addScreen(engine, kIndexScreen, game::Records::Nothing, build);
}

}  // namespace notebook

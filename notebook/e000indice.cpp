// The notebook's index: its clues, maps and hints areas lead to the three
// sections, and its close button returns to the scene named by `escena`.

#include "notebook/notebook.h"

namespace notebook {

using namespace patterns;

namespace {

const eng::Color kBrown = eng::Color::rgb255(68, 37, 16);

// A section label: shown only while the game is not in English.
void addLabel(Scene& s, const char* key, double left, double top) {
  auto* label = s.add<eng::Text>(game::tableText(key), eng::Font{game::kTextFace, 16}, kBrown, 390);
  label->anchor = {0, 0};
  label->placeAt(left, top);
  label->visible = game::text("idioma") != "en";
}

// A section area: changes to the section's first page once that page exists.
void addArea(Scene& s, Box box, const char* target, Transition transition) {
  s.hotspot(target, box, [&s, target = std::string(target), transition] {
    if (!Scene::exists(target)) {
      Scene::log("The notebook page " + target + " is not built yet");
      return;
    }
    s.go(target, transition, Tray::AsItWas);
  });
}

}  // namespace

void E000INDICE(Scene& s) {
  auto* background = s.picture(kBackgroundNode, "Graficos/E000INDICE.jpg", {0, 0, 568, 384});
  background->anchor = {0.5, 0.5};
  background->placeAt(240, 160);

  addLabel(s, "ayuda", 280, 290);
  addLabel(s, "mapas", 310, 170);
  addLabel(s, "notas", 133, 160);

  addArea(s, {42, 13, 184, 151}, "EGUIA01", Transition::SlideFromTop);
  addArea(s, {257, 15, 172, 160}, "EMAPA", Transition::SlideFromRight);
  addArea(s, {150, 174, 184, 139}, "EGPISTAS", Transition::SlideFromBottom);

  // The close button lies over the maps area and claims its touch.
  auto* close = s.picture("close", "Graficos/Bcerrar.png", {410, 30, 58, 58});
  Scene::onTapClaiming(close, [&s] {
    game::inventario().mostrari();
    Scene::click();
    s.go(game::text("escena"), Transition::CrossFade, Tray::AsItWas);
  });
}

}  // namespace notebook

// The notebook's index: its clues, maps and hints areas lead to the three
// sections, and its close button returns to the scene named by `escena`.

#include "core/patterns/notebook_page.h"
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

// A section area: the page sound, then the section's first page.
void addArea(Scene& s, Box box, const char* target, Transition transition) {
  s.hotspot(target, box, [&s, target = std::string(target), transition] {
    if (!s.live()) return;
    pageSound(s);
    turnTo(s, target, transition);
  });
}

}  // namespace

void E000INDICE(Scene& s) {
  notebookBackground(s, "Graficos/E000INDICE.jpg");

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

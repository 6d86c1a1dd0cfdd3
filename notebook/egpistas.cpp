// The hint index EGPISTAS: the titles of the three levels, each opening its
// hint page, whatever the player's progress.

#include "core/patterns/notebook_page.h"
#include "notebook/notebook.h"

namespace notebook {

using namespace patterns;

void EGPISTAS(Scene& s) {
  notebookBackground(s, "Graficos/E000PISTAS.jpg");
  struct Title {
    const char* key;
    double cy;
    const char* page;
    bool pageSound;  // the first title opens its page without one
  } titles[] = {{"nivel1", 60, "EPISTAS01", false},
                {"nivel2", 160, "EPISTAS02", true},
                {"nivel3", 260, "EPISTAS03", true}};
  for (const Title& t : titles) {
    auto* title = s.add<eng::Text>(game::tableText(t.key), eng::Font{game::kTextFace, 35},
                                   eng::Color::rgb255(68, 37, 16), 390);
    title->name = std::string("title-") + t.key;
    title->anchor = {0.5, 0.5};
    title->placeAt(260, t.cy);
    Scene::onTap(title, [&s, page = std::string(t.page), sound = t.pageSound] {
      if (!s.live()) return;
      if (sound) pageSound(s);
      turnTo(s, page, Transition::CrossFade);
    });
  }
  notebookBackArrow(s, Box::centred(456, 29, 58, 58));
}

}  // namespace notebook

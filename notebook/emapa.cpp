// The map index EMAPA: Map A opens at once; Map B and Map C open once their
// areas have been reached, and until then show the notice.

#include "core/patterns/notebook_page.h"
#include "notebook/notebook.h"
#include "notebook/notebook_rules.h"

namespace notebook {

using namespace patterns;

namespace {

const eng::Color kBrown = eng::Color::rgb255(68, 37, 16);

// A map's button: "Map A" on the first line and "-" with the level's title
// on the next. The line is broken explicitly, where the blanks after the
// letter would otherwise break it by the font's metrics.
eng::Text* mapButton(Scene& s, char letter, const char* level, double cy) {
  std::string words = std::string("Map ") + letter + "\n-" + game::tableText(level);
  auto* button = s.add<eng::Text>(words, eng::Font{game::kTextFace, 30}, kBrown, 390);
  button->name = std::string("map-") + static_cast<char>(letter - 'A' + 'a');
  button->anchor = {0.5, 0.5};
  button->placeAt(260, cy);
  return button;
}

}  // namespace

void EMAPA(Scene& s) {
  notebookBackground(s, "Graficos/E000PISTAS.jpg");
  auto* mapA = mapButton(s, 'A', "nivel1", 60);
  auto* mapB = mapButton(s, 'B', "nivel2", 160);
  auto* mapC = mapButton(s, 'C', "nivel3", 260);
  Banner& notice = s.banner({.name = "notice",
                             .kind = BannerKind::Remark,
                             .lines = {tableLine("area")},
                             .size = 18,
                             .holdMs = 3000,
                             .guard = Guard::Band,
                             .form = BannerForm::TallPanel});

  Scene::onTap(mapA, [&s] {
    if (!s.live()) return;
    pageSound(s);
    turnTo(s, "EMAPA01", Transition::CrossFade);
  });
  for (auto [button, screen] : {std::pair{mapB, "EMAPA02"}, std::pair{mapC, "EMAPA03"}}) {
    Scene::onTap(button, [&s, &notice, screen = std::string(screen)] {
      if (!s.live()) return;
      if (mapOpen(*mapPage(screen), gameFields())) turnTo(s, screen, Transition::CrossFade);
      else notice.show();
    });
  }
  notebookBackArrow(s, Box::centred(456, 29, 58, 58));
  // Every map is drawn on the one large picture: read while this page shows, not after the touch.
  Scene::pictureSoon(kMapPicture);
}

}  // namespace notebook

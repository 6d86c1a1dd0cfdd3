// The list of destinations on the study's desk, close up. Its numbers are
// too small to read; the magnifying glass laid on it makes them legible,
// is used up, lets the wall map accept its code and takes the list's clue
// photo as its lens settles.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E33COORDENADAS(Scene& s) {
  s.background();  // the Spanish or the English list
  bool read = game::flag("lupausada");
  auto* lens = s.picture("lens", "Graficos/e33lupa.png", {156, 0, 324, 320}, shownWhen("lupausada"));
  CluePhoto& photo = s.cluePhoto("pista3b");
  Banner& unreadable = s.banner({.name = "list",
                                 .kind = BannerKind::Remark,
                                 .lines = {{"Una lista con cuatro destinos, hay numeros escritos",
                                            "Four different destinations, there are numbers written"},
                                           {"bajo cada uno, pero no se lee a simple vista",
                                            "below them but they can't be read with the naked eye"},
                                           {"Tambien hay una nota que dice \"El orden importa\"",
                                            "Theres also a note that reads \"The order matters\""}},
                                 .size = 17,
                                 .holdMs = 6000,
                                 .guard = Guard::Band});
  Sound lensDown = s.sound("Audio/slupa.wav");

  if (read) {
    // A player who left while the lens was settling gets the photo now.
    photo.take();
  } else {
    auto* list = s.hotspot("list", {297, 0, 183, 287});
    s.use({.spot = list,
           .item = "lupa",
           .done = "lupausada",
           .sound = lensDown,
           .effect =
               [lens, &photo] {
                 Scene::tween(lens, {.alpha = 1}, {.time = 500, .onComplete = [&photo] { photo.take(); }});
               },
           .refusal = &unreadable});
  }
  s.backArrow("E31ESTUDIO", {.tray = Tray::AsItWas});
}

}  // namespace act1

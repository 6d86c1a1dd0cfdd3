// The attic rooms above the study: the projector's film on the floor, the
// door to the roof room blocked by a handrail until it is pulled away, the
// butler's second note, the painting with its pose lock, and the ladder
// back down. Once the lock is solved the painting shows the small map.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E34CUARTOS(Scene& s) {
  s.background();
  auto* film = s.picture("film", "Graficos/e34film.png", {260.5, 198.5, 96, 39});
  auto* openDoor = s.picture("open-door", "Graficos/e34pabierta.png", {319, 0, 106, 200},
                             shownWhen("pcuartoa", Look::Hidden));
  auto* smallMap = s.picture("small-map", "Graficos/e34mapa.png", {230.5, 22, 58, 69},
                             shownWhen("dabierto", Look::Hidden));
  Scene::switchOff(smallMap);  // a touch there reaches the painting beneath
  Sound doorOpening = s.sound("Audio/spuerta.wav");
  Sound locked = s.sound("Audio/cerrada.wav");

  Banner& filmFound = s.banner({.name = "film-found",
                                .lines = {{"He encontrado una pelicula para el proyector, quizas",
                                           "I have found a projector film, maybe it contains"},
                                          {"contenga pistas acerca de lo que pasa en esta mansion",
                                           "some clues of what is going on in this manor"}},
                                .size = 18,
                                .holdMs = 4500,
                                .guard = Guard::Band});
  Banner& railRemoved = s.banner(
      {.name = "handrail-removed",
       .lines = {{"He quitado el pasamanos que bloqueaba la puerta", "I removed the handrail blocking the door"}},
       .size = 19,
       .holdMs = 3000,
       .guard = Guard::Band});
  filmFound.clears(railRemoved);
  railRemoved.clears(filmFound);
  s.pickUp({.item = "film", .taken = "filmtomado", .picture = film, .banner = &filmFound, .fadeMs = 200});

  Scene::onTap(openDoor, [&s] { s.leave("E30AZOTEA"); });
  if (!game::flag("pcuartoa")) {
    // Pulling the handrail away opens the door; only the next touch goes through.
    auto* door = s.hotspot("door", {319, 0, 108, 180});
    Scene::onTap(door, [&s, door, openDoor, doorOpening, locked, &railRemoved] {
      s.after(500, [&railRemoved] { railRemoved.show(); });
      s.play(doorOpening);
      s.play(locked);
      Scene::switchOff(door);
      game::set("pcuartoa", 1);
      openDoor->visible = true;
      openDoor->alpha = 0;
      Scene::tween(openDoor, {.alpha = 1}, {.time = 300});
    });
  }
  s.exit("painting", {221, 0, 81, 126}, "E35OSPREL");
  s.exit("ladder", {0, 102, 111, 149}, "E31ESTUDIO", {.sound = s.sound("Audio/spasosm.wav")});
  s.document("note", {164, 207, 76, 67}, "EP13MAYORDOMO2");
}

}  // namespace act1

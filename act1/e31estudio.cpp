// The owner's study, behind the landing's steel door: a remark on the first
// visit, the bookshelf, his notes, the wall map and the desk with the list
// of destinations. Once the lever behind the map is pulled the ladder comes
// down from the ceiling (animated the first time) and leads up to the attic,
// and the map no longer leads anywhere.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kLadderUpY = -210;  // wholly above the screen
constexpr double kLadderDelayMs = 1000, kLadderMs = 5000;

}  // namespace

void E31ESTUDIO(Scene& s) {
  s.background();
  bool ladderDown = game::flag("escaleraa");
  auto* ladder = s.picture("ladder", "Graficos/e31escalera.png", {383, kLadderUpY, 97, 209});
  s.picture("lever", "Graficos/e31palanca.png", {284.5, 14.5, 28, 45}, shownWhen("escaleraa", Look::Hidden));
  Banner& firstVisit = s.banner(
      {.name = "first-visit",
       .lines = {{"Este debe ser el estudio del Sr. Strange...", "This should be Mr. strange private study..."},
                 {"hay pilas de libros viejos por todos lados", "there are piles of old books everywhere"}},
       .size = 19,
       .holdMs = 4000,
       .guard = Guard::Band});
  Banner& books = s.banner(
      {.name = "bookshelf",
       .lines = {{"Fisica Cuantica, Filosofia, Quimica...", "Physics, Quantum Physics, Philosophy, Chemistry..."},
                 {"Hay libros sobre una infinidad de temas similares",
                  "There are books on an infinity of similar subjects"}},
       .size = 18,
       .holdMs = 4000,
       .guard = Guard::Band});
  books.clears(firstVisit);
  Sound ladderComing = s.sound("Audio/escalera.wav");
  Sound rungs = s.sound("Audio/spasosm.wav");
  s.paperSound();

  if (firstShowing("mestudio")) firstVisit.show();
  if (ladderDown) {
    if (firstShowing("aea")) {
      // The first build after the lever: the ladder comes down, and leads up
      // from the start of its way.
      s.play(ladderComing);
      Scene::tween(ladder, {.y = 0}, {.time = kLadderMs, .delay = kLadderDelayMs});
    } else {
      ladder->y = 0;
    }
    s.exit("ladder", {367, 0, 113, 194}, "E34CUARTOS", {.sound = rungs});
  }
  s.hotspot("bookshelf", {82, 165, 220, 108}, [&books] { books.show(); });
  s.document("note", {82, 32, 73, 66}, "EP12DSTRANGE1");
  auto* map = s.exit("wall-map", {227, 0, 130, 96}, "E32MAPA");
  if (ladderDown) Scene::switchOff(map);
  s.exit("desk", {227, 98, 130, 67}, "E33COORDENADAS");
  s.backArrow("E24HABITACIONES");
}

}  // namespace act1

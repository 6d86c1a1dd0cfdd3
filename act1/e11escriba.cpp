// The writing desk close up, decorated with knight figurines; the one in
// the middle is missing. The king's statuette set in its place opens a
// hidden compartment with the red book.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kStatuetteFadeMs = 200;
// Counted from the placing, as both fades are queued at once: the compartment runs from 700 to
// 1300 ms, the book from 700 to 1100 ms.
constexpr double kCompartmentDelayMs = 700;
constexpr double kCompartmentFadeMs = 600;
constexpr double kBookFadeMs = 400;

}  // namespace

void E11ESCRIBA(Scene& s) {
  Sound setInPlace = s.sound("Audio/ccaballero.wav");
  Sound compartmentOpening = s.sound("Audio/libror.wav");
  s.background();
  // These three pictures follow one flag: transparent until the statuette is placed, then all up
  // from the start on later visits.
  auto* statuette = s.picture("statuette", "Graficos/e11estatuilla.png", {224, 23, 70, 152}, shownWhen("caballero"));
  auto* compartment = s.picture("compartment", "Graficos/e11cubrelibro.png", {182, 186, 148, 121},
                                shownWhen("caballero"));
  // Its box lies wholly inside the compartment's, so it is created later to be drawn on top.
  auto* book = s.picture("red-book", "Graficos/e11libro.png", {209, 190.5, 93, 112}, shownWhen("caballero"));
  // Null once the statuette stands in place, so the desk takes no more touches and the block below
  // must test it.
  eng::Rect* desk = game::flag("caballero") ? nullptr : s.hotspot("desk", {80, 14, 323, 168});
  s.backArrow("E10SALA");

  Banner& bookFound = s.banner(
      {.name = "red-book-found",
       .lines = {{"Un libro rojo estaba oculto en el escritorio", "An old red book was hidden inside the desk"},
                 {"\"Chronos\" se lee en su portada", "\"Chronos\" can be read in its cover"}},
       .holdMs = 4500});
  Banner& deskRemark = s.banner({.name = "desk-remark",
                                 .kind = BannerKind::Remark,
                                 .lines = {{"Un grupo de caballeros adornan este escritorio",
                                            "A group of medieval knights decorate this old desk"},
                                           {"parece que falta uno de ellos en el centro",
                                            "It appears that one of them is missing in the middle"}},
                                 .size = 18,
                                 .holdMs = 4500,
                                 .guard = Guard::Band});
  bookFound.clears(deskRemark);

  // The item and the flag share a name; the drawing room reads the same flag to stand the
  // statuette on its desk.
  if (desk)
    s.use({.spot = desk,
           .item = "caballero",
           .done = "caballero",
           .sound = setInPlace,
           .effect =
               [&s, statuette, compartment, book, compartmentOpening] {
                 // The sound hangs on the end of this fade, so it starts at about 200 ms, well
                 // before the compartment begins to show at 700 ms.
                 Scene::tween(statuette, {.alpha = 1},
                              {.time = kStatuetteFadeMs,
                               .onComplete = [&s, compartmentOpening] { s.play(compartmentOpening); }});
                 Scene::tween(compartment, {.alpha = 1}, {.time = kCompartmentFadeMs, .delay = kCompartmentDelayMs});
                 Scene::tween(book, {.alpha = 1}, {.time = kBookFadeMs, .delay = kCompartmentDelayMs});
               },
           .refusal = &deskRemark});
  // The book can be taken as soon as it has begun to fade in.
  s.pickUp({.item = "libror", .taken = "librotomado", .picture = book, .banner = &bookFound, .fadeMs = 0});
}

}  // namespace act1

// The right-hand bedroom: the wardrobe that only the golden clover key
// opens, with the blue book on its shelf and the maid's hidden note inside
// its door, and the maid's other note on the little table beside it.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E25HABITACIOND(Scene& s) {
  s.background();
  auto* wardrobeOpen = s.picture("open-wardrobe", "Graficos/e25armario.png", {336.5, 0, 130, 321},
                                 shownWhen("armarioa", Look::Hidden));
  auto* book = s.picture("blue-book", "Graficos/e25libroa.png", {428, 108.5, 37, 63},
                         shownWhen("armarioa", Look::Hidden));
  Banner& locked = s.banner(
      {.name = "wardrobe-locked",
       .kind = BannerKind::Remark,
       .lines = {{"Este armario esta cerrado con llave...", "This wardrobe is locked ... There's"},
                 {"hay algo pintado en la puerta", "something painted on the door"}},
       .holdMs = 4000,
       .guard = Guard::Band});
  Banner& found = s.banner(
      {.name = "blue-book-found",
       .lines = {{"Encontre un libro azul estaba dentro del armario", "There's an old blue book inside this closet"},
                 {"\"Saturno\" se lee en su portada", "\"Saturn\" can be read on its cover"}},
       .holdMs = 4500});
  found.clears(locked);
  Sound opening = s.sound("Audio/closet.wav");
  Sound lockedSound = s.sound("Audio/ccerrada.wav");

  auto insideNote = [&s] { s.document("inside-note", {365, 60, 41, 52}, "EP10SIRVIENTA2"); };
  if (game::flag("armarioa")) {
    insideNote();
  } else {
    auto* wardrobe = s.hotspot("wardrobe", {412, 0, 68, 254});
    s.use({.spot = wardrobe,
           .item = "llavearm",
           .done = "armarioa",
           .sound = opening,
           .effect =
               [wardrobeOpen, book, insideNote] {
                 wardrobeOpen->visible = true;
                 book->visible = true;
                 insideNote();
               },
           .refusal = &locked,
           .refusalSound = lockedSound});
  }
  // Hidden until the wardrobe opens, so the touch that opens it takes no book.
  s.pickUp({.item = "libroa", .taken = "libroatomado", .picture = book, .banner = &found, .fadeMs = 200});
  s.document("note", {335, 182, 63, 47}, "EP09SIRVIENTA1");
  s.backArrow("E24HABITACIONES", {.transition = Transition::SlideFromLeft});
}

}  // namespace act1

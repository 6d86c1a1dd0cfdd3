// The secret passage behind the fireplace's bookshelf: two sliding panels,
// and between them a shelf missing two books, the blue one on the left and
// the red one on the right. With both in, the panels slide apart on the old
// computer.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E16LIBRERO(Scene& s) {
  s.background();
  passage::Look look = passage::look(game::flag("sactivado"), game::flag("libroac"), game::flag("librorc"));
  auto shown = [](bool on) { return on ? Look::Shown : Look::Hidden; };
  auto* left = s.picture("left-panel", "Graficos/e16pi.png", {104, 0, 124, 320}, shown(look.panels));
  auto* right = s.picture("right-panel", "Graficos/e16pd.png", {227.5, 0, 135, 316}, shown(look.panels));
  s.picture("panel-cover", "Graficos/e16cpuertas.png", {0, 0, 480, 320}, shown(look.panels));
  auto* shadows = s.picture("shadows", "Graficos/e16sombras.png", {19, 8, 424, 320}, shown(look.panels));
  auto* blueGap = s.picture("blue-book-gap", "Graficos/e16clibroazul.png", {178, 66, 10, 45}, shown(look.blueCover));
  auto* redGap = s.picture("red-book-gap", "Graficos/e16clibror.png", {273, 186.5, 12, 49}, shown(look.redCover));
  // The way to the computer is made in every state and lives once the
  // panels stand open; below the places, which are dead by then.
  auto* computer = s.exit("computer", {158, 87, 137, 125}, "E17COMPUTADORA");
  if (!look.computer) Scene::switchOff(computer);
  s.backArrow("E14CHIMENEA");

  // Each remark is shown and hidden as a whole; one starting clears the other.
  auto remark = [&s](const char* name, const char* es, const char* en) -> Banner& {
    return s.banner({.name = name,
                     .kind = BannerKind::Remark,
                     .lines = {{es, en}},
                     .size = 19,
                     .holdMs = 3000,
                     .guard = Guard::Band,
                     .form = BannerForm::Whole});
  };
  Banner& redMissing = remark("red-book-missing", "Un libro rojo falta en este lado del estante",
                              "A red book is missing on this side of the shelf");
  Banner& blueMissing = remark("blue-book-missing", "Un libro azul falta en este lado del estante",
                               "A blue book is missing on this side of the shelf");
  redMissing.clears(blueMissing);
  blueMissing.clears(redMissing);
  Sound bookIn = s.sound("Audio/clibro.wav");
  Sound panels = s.sound("Audio/spanel.wav");

  // With the panels open the places are dead: they are not made at all.
  if (look.computer) return;
  // The two places lie above everything.
  auto* leftPlace = s.hotspot("left-place", {132, 1, 93, 237});
  auto* rightPlace = s.hotspot("right-place", {232, 0, 97, 237});

  // When a book's gap has faded, both books in open the panels.
  auto panelTest = [&s, left, right, shadows, leftPlace, rightPlace, computer, panels] {
    if (!passage::opens(game::flag("libroac"), game::flag("librorc"))) return;
    game::playItemChime();
    Scene::switchOff(leftPlace);
    Scene::switchOff(rightPlace);
    Scene::switchOn(computer);
    s.play(panels);
    Scene::tween(left, {.x = -25}, {.time = 5000, .delay = 500});
    Scene::tween(right, {.x = 362.5}, {.time = 5000, .delay = 500});
    Scene::tween(shadows, {.alpha = 0}, {.time = 1000, .delay = 500});
    game::set("sactivado", 1);
  };
  auto place = [&s, bookIn, panelTest](eng::Rect* spot, bool live, ItemStem book, Field filled, eng::Image* gap,
                                       Banner& missing) {
    if (!live) {
      Scene::switchOff(spot);
      return;
    }
    s.use({.spot = spot,
           .item = book,
           .done = filled,
           .sound = bookIn,
           .effect = [gap, panelTest] { Scene::tween(gap, {.alpha = 0}, {.time = 100, .onComplete = panelTest}); },
           .refusal = &missing});
  };
  place(leftPlace, look.leftLive, "libroa", "libroac", blueGap, blueMissing);
  place(rightPlace, look.rightLive, "libror", "librorc", redGap, redMissing);
}

}  // namespace act1

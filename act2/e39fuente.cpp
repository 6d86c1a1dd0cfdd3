// The fountain: the gold dug up in front of it with the shovel, a mark over
// each of its three stone lions once that lion holds its medallion, and,
// when all three do, the safe that the moved bushes reveal.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

namespace {

bool allLionsServed() { return game::flag("l1colocado") && game::flag("l2colocado") && game::flag("l3colocado"); }

}  // namespace

void E39FUENTE(Scene& s) {
  s.background("Graficos/E39FUENTELBG.jpg");
  const bool dug = game::flag("tesorod");

  // The safe fades in on every visit once the three lions are served.
  auto* safe = s.picture("safe", "Graficos/e39cfuerte.png", {234.5, 176, 79, 66}, Look::Hidden);
  if (allLionsServed()) {
    safe->visible = true;
    safe->alpha = 0;
    Scene::tween(safe, {.alpha = 1}, {.time = 500});
    Scene::onTap(safe, [&s] { s.leave("E43CAJAFB"); });
  }
  auto* hole = s.picture("hole", "Graficos/e39agujero.png", {59.5, 194, 130, 65}, dug ? Look::Shown : Look::Hidden);
  auto* gold = s.picture("gold", "Graficos/e39oro.png", {123.5, 198, 61, 50},
                         dug && !game::flag("orotomado") ? Look::Shown : Look::Hidden);
  s.picture("mark-right", "Graficos/e39leon3.png", {299, 79, 26, 65}, shownWhen("l3colocado", Look::Hidden));
  s.picture("mark-middle", "Graficos/e39leon2.png", {253, 79, 26, 66}, shownWhen("l2colocado", Look::Hidden));
  s.picture("mark-left", "Graficos/e39leon1.png", {206, 79, 27, 65}, shownWhen("l1colocado", Look::Hidden));
  Banner& found = s.banner(
      {.name = "gold-found", .lines = {{"He encontrado una bolsa con oro!", "I have found a bag with gold!"}}});
  // The bag is hidden at once when taken; after a dig it can be taken as
  // soon as it starts to fade in.
  s.pickUp({.item = "oro", .taken = "orotomado", .picture = gold, .banner = &found, .fadeMs = 0});

  if (!dug) {
    auto* ground = s.hotspot("dig", {80, 190, 110, 69});
    // Without the shovel the ground gives no answer at all.
    s.use({.spot = ground,
           .item = "pala",
           .done = "tesorod",
           .sound = s.sound("Audio/cavar.wav"),
           .effect =
               [hole, gold] {
                 hole->visible = true;
                 hole->alpha = 0;
                 gold->visible = true;
                 gold->alpha = 0;
                 Scene::tween(hole, {.alpha = 1}, {.time = 1000, .delay = 300});
                 Scene::tween(gold, {.alpha = 1}, {.time = 1000, .delay = 600});
               },
           .refuse = [] {}});
  }
  s.exit("lions", {156, 15, 214, 128}, "E40LEONES");
  s.exit("statue-garden", {383, -19, 74, 183}, "E42BELLEZA");
  s.backArrow("E38JARDINES");
}

}  // namespace act2

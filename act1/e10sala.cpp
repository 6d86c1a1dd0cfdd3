// The drawing room, the ground floor's second hub, left of the hall: the
// knights' writing desk, the telephone, the bowl, the fireplace and the
// lady's painting. The telephone's number opens the painting, behind which
// lies the micro-chip; the king's statuette, once placed in the desk's
// close-up, stands on the desk here too.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E10SALA(Scene& s) {
  s.background();
  auto* openPainting = s.picture("open-painting", "Graficos/e10cabierta.png", {208, 15, 137, 119},
                                 shownWhen("cabierto", Look::Hidden));
  auto* chip = s.picture("chip", "Graficos/e10chip.png", {300, 78, 26, 15}, shownWhen("cabierto", Look::Hidden));
  eng::Rect* closedPainting = game::flag("cabierto") ? nullptr : s.hotspot("closed-painting", {274, 24, 71, 94});
  s.picture("statuette", "Graficos/e10caballero.png", {22, 100, 42, 75}, shownWhen("caballero", Look::Hidden));
  s.exit("desk", {0, 102, 85, 95}, "E11ESCRIBA");
  s.exit("telephone", {268, 132, 57, 57}, "E12TELEFONO");
  s.exit("right-edge", {384, 0, 96, 256}, "E07VESTIBULO", {.transition = Transition::SlideFromRight});
  s.exit("fireplace", {85, 18, 88, 179}, "E14CHIMENEA");
  s.exit("bowl", {197, 187, 56, 47}, "E13TAZON");

  // The banners lie above everything in this room.
  Banner& chipFound = s.banner(
      {.name = "chip-found",
       .lines = {{"Un Micro-chip estaba oculto tras la pintura", "There's a Microchip behind this painting"}}});
  Banner& paintingRemark = s.banner(
      {.name = "painting-remark",
       .kind = BannerKind::Remark,
       .lines = {{"Una copia de La Dama Sonriente de Osprel, siempre", "A copy of Osprel's famous Smiling Lady, I've"},
                 {"he creido que esa mirada oculta algo", "always believed that her smile hides something"}},
       .size = 19,
       .holdMs = 5000,
       .guard = Guard::FirstLine});
  if (closedPainting) Scene::onTap(closedPainting, [&paintingRemark] { paintingRemark.show(); });
  // Anywhere on the open painting takes the chip; once taken, it takes no touch.
  s.pickUp({.item = "chip", .taken = "chiptomado", .picture = chip, .banner = &chipFound, .touch = openPainting});
}

}  // namespace act1

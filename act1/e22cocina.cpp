// The manor's kitchen, off the dining room. Its garden door is locked
// until the silver key opens it; then the doorway leads out into the
// gardens, through the second act's title card the first time. The cook's
// note, the drawers and the stove, and the bottle fixed to the table.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kDoorFadeMs = 1000;

}  // namespace

void E22COCINA(Scene& s) {
  Sound doorOpening = s.sound("Audio/spuerta.wav");
  Sound locked = s.sound("Audio/cerrada.wav");
  s.background();
  auto* door = s.picture("door", "Graficos/e22puerta.png", {198, 41.5, 68, 131}, hiddenWhen("pcabierta"));
  s.picture("door-frame", "Graficos/e22cpuerta.png", {170, 31.5, 117, 148});  // the touch reaches the door below

  Banner& doorLocked = s.banner({.name = "door-locked",
                                 .kind = BannerKind::Remark,
                                 .lines = {{"Esta puerta esta cerrada con llave", "This door is locked"}},
                                 .guard = Guard::Band});
  Banner& drawersRemark = s.banner({.name = "drawers-remark",
                                    .lines = {{"No parece haber nada importante en estas gavetas",
                                               "There is nothing important inside these drawers"}},
                                    .size = 18,
                                    .guard = Guard::Band});
  Banner& stoveRemark = s.banner({.name = "stove-remark",
                                  .lines = {{"No hay nada sobre la estufa", "There is nothing above the stove"}},
                                  .guard = Guard::Band});
  doorLocked.clears(drawersRemark).clears(stoveRemark);
  drawersRemark.clears(doorLocked).clears(stoveRemark);
  stoveRemark.clears(doorLocked).clears(drawersRemark);

  // Out into the gardens: through the act's title card on the first passage.
  auto* doorway = s.hotspot("garden-doorway", {198, 41, 72, 124}, [&s] {
    if (!s.live()) return;
    s.leave(firstShowing("tjmostrado") ? "E38JARDINESI" : "E38JARDINES");
  });
  if (!game::flag("pcabierta")) Scene::switchOff(doorway);
  s.use({.spot = door,
         .item = "llavep",
         .done = "pcabierta",
         .sound = doorOpening,
         .effect =
             [door, doorway] {
               // The doorway can be used while the door is still fading.
               Scene::tween(door, {.alpha = 0}, {.time = kDoorFadeMs});
               Scene::switchOn(doorway);
             },
         .refusal = &doorLocked,
         .refusalSound = locked});
  s.hotspot("drawers", {152, 172, 88, 74}, [&drawersRemark] { drawersRemark.show(); });
  s.hotspot("stove", {375, 41, 105, 146}, [&stoveRemark] { stoveRemark.show(); });
  s.document("cook-note", {127, 70, 45, 66}, "EP11COCINERA1");
  s.exit("bottle", {278, 175, 83, 41}, "E23BOTELLA");
  s.backArrow("E18COMEDOR");
}

}  // namespace act1

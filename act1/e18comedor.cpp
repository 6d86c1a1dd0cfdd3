// The dining room, a hub of the ground floor: the table laid, a tapestry
// whose two cords lower it on a strongbox, the little figure with the
// heart-shaped hollow, the grandfather clock (open, with a sword inside,
// once its hands are set) and the doorways to the kitchen and the hall.
//
// The platform could deliver simultaneous touches here; the game delivers
// one touch at a time everywhere and nothing in this room needs more.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E18COMEDOR(Scene& s) {
  // The tapestry's slide plays on channel 8; every way out stops it.
  s.ownsChannel(8);
  s.background();
  bool lowered = game::flag("gobelinoa");
  bool clockOpen = game::flag("reloja");
  auto* table = s.hotspot("table", {76, 220, 333, 100});
  auto* leftHandle = s.hotspot("left-handle", {21, 119, 38, 75});
  auto* rightHandle = s.hotspot("right-handle", {145, 114, 40, 63});
  // The strongbox's way is made in every state and lives once the tapestry
  // is down: nothing above it takes a touch meanwhile, so this is the same
  // as making it when the tapestry slides.
  auto* strongbox = s.exit("strongbox", {52, 36, 86, 80}, "E21CAJAFA");
  eng::Image* tapestry = nullptr;
  if (!lowered) {
    Scene::switchOff(strongbox);
    tapestry = s.picture("tapestry", "Graficos/e18gobelino.png", {14, 0, 153, 131});
  }
  s.picture("tapestry-cover", "Graficos/e18cubregob.png", {-1, -1, 180, 321});
  eng::Image* sword = nullptr;
  if (clockOpen) {
    s.picture("open-clock", "Graficos/e18reloj.png", {443, 78, 37, 130});
    sword = s.picture("sword", "Graficos/e18espada.png", {445, 88, 35, 112}, hiddenWhen("espadatomada"));
  } else {
    s.exit("clock", {439, 60, 41, 136}, "E20RELOJ");
  }
  if (lowered && game::flag("cajafaa")) s.picture("open-strongbox", "Graficos/e18cfabierta.png", {0.5, 15, 131, 102});
  s.exit("kitchen-doorway", {360, 64, 69, 128}, "E22COCINA");
  s.exit("hall-way", {199, 60, 97, 161}, "E07VESTIBULO", {.transition = Transition::SlideFromLeft});
  s.exit("figure", {65, 131, 73, 48}, "E19FIGURA");

  // The banners, last; none touches another's alpha. Each remark starts
  // only while both remarks' texts are fully transparent.
  Banner& swordFound = s.banner(
      {.name = "sword-find",
       .lines = {{"Una espada estaba oculta dentro del reloj", "I found a sword hidden inside the clock"}},
       .clearsOthers = false});
  Banner& tableRemark = s.banner(
      {.name = "table-remark",
       .lines = {{"La mesa esta servida con un entremes", "The table is served with an appetizer"}},
       .guard = Guard::FirstLine,
       .clearsOthers = false});
  Banner& paintingRemark = s.banner(
      {.name = "painting-remark",
       .lines = {{"Una bella pintura adorna el comedor", "A beautiful painting decorates the dining room"}},
       .guard = Guard::FirstLine,
       .clearsOthers = false});
  tableRemark.waitsFor(paintingRemark);
  paintingRemark.waitsFor(tableRemark);
  Sound slide = s.sound("Audio/slide.wav");

  Scene::onTap(table, [&tableRemark] { tableRemark.show(); });
  if (sword) s.pickUp({.item = "espada", .taken = "espadatomada", .picture = sword, .banner = &swordFound});
  if (lowered) {
    Scene::switchOff(leftHandle);
    Scene::switchOff(rightHandle);
    return;
  }
  Scene::onTap(tapestry, [&paintingRemark] { paintingRemark.show(); });
  auto lower = [&s, tapestry, leftHandle, rightHandle, strongbox, slide] {
    Scene::switchOff(tapestry);  // no more painting remark
    Scene::switchOff(leftHandle);
    Scene::switchOff(rightHandle);
    s.playOn(8, slide);
    // Down under the cover.
    Scene::tween(tapestry, {.y = 140}, {.time = 1000});
    game::set("gobelinoa", 1);
    Scene::switchOn(strongbox);
  };
  Scene::onTap(leftHandle, lower);
  Scene::onTap(rightHandle, lower);
}

}  // namespace act1

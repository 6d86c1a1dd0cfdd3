// The grandfather clock's face, close up. The hands from the figure fit on
// it; the right-hand button turns the hour hand back a twelfth of a turn,
// the left-hand one the minute hand on. At ten to five the clock's door
// opens on the sword.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E20RELOJ(Scene& s) {
  s.background();
  bool fitted = game::flag("agujasc");
  Look handLook = fitted ? Look::Shown : Look::Hidden;
  // Every visit starts with both hands at 0: the hour hand up from its
  // pivot at its foot, the minute hand down from its pivot at its head.
  auto* hour = s.picture("hour-hand", "Graficos/e20ahoras.png", {241.5, 157.5, 31, 69}, handLook);
  hour->pivot = {0.5, 1};
  auto* minute = s.picture("minute-hand", "Graficos/e20aminutos.png", {250.5, 224, 13, 72}, handLook);
  minute->pivot = {0.5, 0};
  if (!fitted) hour->alpha = minute->alpha = 0;
  auto* hourButton = s.hotspot("hour-button", {316, 266, 63, 54});
  auto* minuteButton = s.hotspot("minute-button", {143, 266, 64, 55});
  // The two banners share one band.
  BannerBand& band = s.band("band");
  Banner& noHands = s.banner({.name = "no-hands-remark",
                              .kind = BannerKind::Remark,
                              .lines = {{"A este reloj le faltan las manecillas", "This clock has no hands"}},
                              .holdMs = 4000,
                              .guard = Guard::FirstLine,
                              .band = &band});
  Banner& doorOpen = s.banner({.name = "door-find",
                               .lines = {{"La puerta del reloj esta ahora abierta", "The clock's door is now open"}},
                               .holdMs = 4000,
                               .fadeOutMs = 1500,
                               .band = &band});
  Sound tick = s.sound("Audio/tile.wav");
  Sound unlock = s.sound("Audio/unlock.wav");

  if (!fitted) {
    Scene::switchOff(hourButton);
    Scene::switchOff(minuteButton);
    auto* face = s.hotspot("clock-face", {207, 146, 109, 159});
    s.use({.spot = face,
           .item = "agujas",
           .done = "agujasc",
           .effect =
               [hour, minute, hourButton, minuteButton] {
                 game::playItemChime();
                 hour->visible = minute->visible = true;
                 Scene::tween(hour, {.alpha = 1}, {.time = 100});
                 Scene::tween(minute, {.alpha = 1}, {.time = 200});
                 Scene::switchOn(hourButton);
                 Scene::switchOn(minuteButton);
               },
           .refusal = &noHands});
  }
  s.backArrow("E18COMEDOR");

  // Each arrival at the right time opens the door and, half a second later,
  // says so; a scene left before then says nothing.
  auto test = [&s, hour, minute, unlock, &doorOpen] {
    if (!clock::opens(hour->rotation, minute->rotation)) return;
    game::set("reloja", 1);
    s.after(500, [&s, unlock, &doorOpen] {
      s.play(unlock);
      doorOpen.show();
    });
  };
  Scene::onTap(hourButton, [&s, hour, tick, test] {
    s.play(tick);
    hour->rotation = clock::nextHour(hour->rotation);
    test();
  });
  Scene::onTap(minuteButton, [&s, minute, tick, test] {
    s.play(tick);
    minute->rotation = clock::nextMinute(minute->rotation);
    test();
  });
}

}  // namespace act1

// The machine hall, the hub of this corner of the complex. A wooden plank
// bars the changing rooms until the crowbar pries it off; a forklift
// stands in front of the exit door until the gas can gets its engine
// going and it drives away; the boiler room lets the player in only in
// the protective suit. The two side doors are shut again on every visit:
// one touch opens a door, a touch on the open door goes through.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr int kForkliftChannel = 11;
constexpr double kDoorFadeMs = 300;
constexpr double kForkliftStartsMs = 600;
constexpr double kForkliftDriveMs = 3000;

}  // namespace

void E69MAQUINAS(Scene& s) {
  Sound plankOff = s.sound("Audio/stabla.wav");
  Sound metalDoor = s.sound("Audio/pmetalc.wav");
  Sound plankHolds = s.sound("Audio/Sllavin.wav");
  Sound driving = s.sound("Audio/smcargas.wav");
  Sound engineStarts = s.sound("Audio/engine.wav");
  Sound noStart = s.sound("Audio/noarranca.wav");
  s.background();
  auto* changingOpen =
      s.picture("changing-room-door-open", "Graficos/e69vestidor.png", {7.5, 136.5, 63, 116}, Look::Transparent);
  auto* plank = s.picture("plank", "Graficos/e69cerrado.png", {0, 179.5, 86, 28}, hiddenWhen("tablac"));
  auto* exitOpen = s.picture("exit-door-open", "Graficos/e69salida.png", {396, 135, 84, 78}, Look::Transparent);
  auto* forklift = s.picture("forklift", "Graficos/e69mcargas.png", {368, 139, 112, 128}, hiddenWhen("mcargasm"));

  Banner& plankRemark = s.banner(
      {.name = "plank-remark",
       .kind = BannerKind::Remark,
       .lines = {{"Una tabla de madera bloquea esta puerta", "A wooden plank blocks this door"}}});
  Banner& forkliftRemark = s.banner(
      {.name = "forklift-remark",
       .kind = BannerKind::Remark,
       .lines = {{"Un montacargas bloquea la puerta, no lo puedo", "A forklift blocks the door, I can't move it the"},
                 {"mover, la llave esta puesta pero el motor no arranca",
                  "key is in place, but the engine doesn't start"}},
       .size = 18,
       .holdMs = 4500});
  Banner& suitRemark = s.banner(
      {.name = "suit-remark",
       .kind = BannerKind::Remark,
       .lines = {{"No puedo pasar sin un traje protector", "I cannot pass without protective clothing"}},
       .size = 19});

  // The side doors: the changing rooms' (a fade) and the exit's, to the
  // service elevator (a cross-fade). Made on entry once their way is clear,
  // or during the visit as it clears, over everything else.
  auto changingDoor = [&s, metalDoor, changingOpen](double height) {
    s.door({.name = "changing-room-door",
            .area = {0, 124, 82, height},
            .sound = metalDoor,
            .opens = changingOpen,
            .fadeMs = kDoorFadeMs,
            .throughOpenPicture = true,
            .target = "E71VESTIDORES",
            .transition = Transition::Fade});
  };
  auto exitDoor = [&s, metalDoor, exitOpen] {
    s.door({.name = "exit-door",
            .area = {397, 128, 83, 96},
            .sound = metalDoor,
            .opens = exitOpen,
            .fadeMs = kDoorFadeMs,
            .throughOpenPicture = true,
            .target = "E70ELEVADOR"});
  };

  s.use({.spot = plank,
         .item = "barra",
         .done = "tablac",
         .sound = plankOff,
         .effect =
             [plank, changingDoor] {
               Scene::tween(plank, {.alpha = 0}, {.time = 500});
               changingDoor(130);
             },
         .refusal = &plankRemark,
         .refusalSound = plankHolds});
  s.use({.spot = forklift,
         .item = "gas",
         .done = "mcargasm",
         .sound = engineStarts,
         .effect =
             [&s, forklift, driving, exitDoor] {
               exitDoor();
               // The engine catches; then the forklift drives off the right
               // edge, its noise dying away with it.
               s.after(kForkliftStartsMs, [&s, forklift, driving] {
                 Scene::tween(forklift, {.x = 500, .y = 169}, {.time = kForkliftDriveMs});
                 s.playOn(kForkliftChannel, driving);
                 s.fadeOutChannel(kForkliftChannel, kForkliftDriveMs);
               });
             },
         .refusal = &forkliftRemark,
         .refusalSound = noStart});

  if (game::flag("tablac")) changingDoor(135);
  if (game::flag("mcargasm")) exitDoor();
  s.hotspot("boiler-room-door", {314, 124, 58, 113}, [&s, &suitRemark] {
    if (game::flag("trajepuesto")) s.leave("E72CALDERA");
    else suitRemark.show();
  });
  s.backArrow("E66TUBERIAS", {.place = {60, 220, 58, 58}});
}

}  // namespace act3

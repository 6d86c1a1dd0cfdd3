// The lathe: the maintenance key on the wall, and the broken red valve,
// once mounted, repaired by a run of the lathe when the complex has power
// again. The four remarks share one band, so only one is up at a time.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr double kValveX = 195;
constexpr int kShakeMoves = 17;  // alternately to 198 and 192, one every 100 ms from 100 ms
constexpr double kShakeStepMs = 100;

}  // namespace

void E65TORNO(Scene& s) {
  s.background();
  auto* valve = s.picture("valve", "Graficos/e65valvula.png", {kValveX, 66, 174, 216},
                          game::flag("valvulartomada") ? Look::Hidden : shownWhen("valvulact"));
  auto* key = s.picture("key", "Graficos/e65llave.png", {421, 14.5, 59, 95});
  BannerBand& remarkBand = s.band("remark-band");
  BannerBand& findBand = s.band("find-band");
  Banner& keyFound = s.banner(
      {.name = "key-found",
       .lines = {{"He encontrado una pequena llave cilindrica", "I found a small cylindrical key"}},
       .size = 19,
       .guard = Guard::None,
       .clearsOthers = false,
       .band = &findBand});
  auto remark = [&s, &remarkBand, &keyFound](const char* name, BannerLine line, double size, double hold) -> Banner& {
    Banner& b = s.banner({.name = name,
                          .lines = {std::move(line)},
                          .size = size,
                          .holdMs = hold,
                          .guard = Guard::Band,
                          .clearsOthers = false,
                          .band = &remarkBand});
    b.clears(keyFound);
    keyFound.clears(b);
    return b;
  };
  Banner& lathe = remark("lathe-remark",
                         {"Un torno para reparar piezas industriales",
                          "This seems like an industrial parts repairing machine"},
                         18, 2500);
  Banner& noPower = remark("no-power",
                           {"No hay energia para hacer funcionar el torno",
                            "There is no power to activate the machine"},
                           18, 3500);
  Banner& repaired = remark("repaired", {"La valvula esta ahora reparada", "The valve is now repaired"}, 20, 3500);
  Banner& mustRun = remark("must-run",
                           {"Tengo que activar el torno para reparar la pieza",
                            "I have to turn on the machine to repair the valve"},
                           18, 3500);

  s.pickUp({.item = "llavel", .taken = "llavettomada", .picture = key, .banner = &keyFound});
  // The repaired valve: its find is the repaired remark, in the remark band
  // and under its guard (the valve is taken all the same).
  PickUp& takeValve = s.pickUp({.item = "valvular", .taken = "valvulartomada", .picture = valve, .banner = &repaired});
  // Before the run the mounted valve only asks for it.
  if (!game::flag("valvulartomada"))
    Scene::onTap(valve, [&takeValve, &mustRun] {
      if (game::flag("vreparada")) takeValve.take();
      else mustRun.show();
    });

  if (!game::flag("valvulact")) {
    auto* mount = s.hotspot("valve-mount", {105, 0, 248, 254});
    s.use({.spot = mount,
           .item = "valvula",
           .done = "valvulact",
           .sound = s.sound("Audio/ccaballero.wav"),
           .effect = [valve] { Scene::tween(valve, {.alpha = 1}, {.time = 200}); },
           .refusal = &lathe});
  }

  Sound dead = s.sound("Audio/apagada.wav");
  Sound running = s.sound("Audio/torno.wav");
  eng::Rect* lever = s.hotspot("switch", {14, 75, 91, 105});
  lever->onTap([&s, lever, valve, dead, running, &lathe, &noPower] {
    if (!game::flag("valvulact")) {
      lathe.show();
    } else if (!game::flag("cactivada")) {
      s.play(dead);
      noPower.show();
    } else {
      // The lathe runs once per visit: the valve shakes sideways and is repaired.
      s.play(running);
      for (int i = 0; i < kShakeMoves; ++i)
        Scene::tween(valve, {.x = i % 2 == 0 ? 198.0 : 192.0}, {.time = kShakeStepMs, .delay = kShakeStepMs * (i + 1)});
      Scene::tween(valve, {.x = kValveX}, {.time = kShakeStepMs, .delay = kShakeStepMs * (kShakeMoves + 1)});
      game::set("vreparada", 1);
      Scene::switchOff(lever);
    }
  });
  s.backArrow("E64CTORNO");
}

}  // namespace act3

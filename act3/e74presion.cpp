// The boiler's pressure gauge: three valves move the needle by fixed steps;
// exactly four turns that leave it on -17 degrees make the temperature safe
// and bring the boiler's fire down. Each visit starts afresh.

#include "act3/act3.h"
#include "act3/pressure.h"

namespace act3 {

using namespace patterns;

void E74PRESION(Scene& s) {
  s.background();
  auto* needle = s.picture("needle", "Graficos/e74aguja.png", {249, 39.5, 33, 118});
  needle->pivot = {0.5, 1};  // the middle of its bottom edge, (265.5, 157.5)
  needle->rotation = kNeedleStart;
  s.picture("gauge-face", "Graficos/e74caguja.png", {159.5, 0, 230, 208});
  Banner& safe = s.banner({.name = "temperature-safe",
                           .lines = {{"La temperatura es ahora segura", "The temperature is now safe"}},
                           .guard = Guard::None});

  Sound valveTurned = s.sound("Audio/steamv.wav");
  Sound wrong = s.sound("Audio/wrong.wav");
  Gauge& gauge = s.keep(Gauge{});
  auto valve = [&s, &gauge, &safe, needle, valveTurned, wrong](const char* name, Box box, Valve which) {
    s.hotspot(name, box, [&s, &gauge, &safe, needle, valveTurned, wrong, which] {
      const Turn turn = turnValve(gauge, which);
      if (turn == Turn::Refused) return;
      s.play(valveTurned);
      if (turn == Turn::Solved) {
        s.play(game::sitem);
        game::set("fuegoa", 1);
        game::set("animarf", 1);
        safe.show();
      } else if (turn == Turn::Failed) {
        s.play(wrong);
      }
      needle->rotation = gauge.needle;
    });
  };
  valve("left-valve", {0, 69, 114, 135}, Valve::Left);
  valve("bottom-valve", {193, 181, 114, 139}, Valve::Bottom);
  valve("right-valve", {369, 69, 111, 135}, Valve::Right);
  s.backArrow("E72CALDERA");
}

}  // namespace act3

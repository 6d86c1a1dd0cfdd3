// The complex's security door: two steel leaves that stay shut, answering
// knocks, until the switch panel beside them is set right with the
// emergency battery in its slot. From then on the leaves slide apart on
// every entry and the doorway leads into the complex. The left edge leads
// back to the cellar. No back arrow.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr double kSlideDelayMs = 400;
constexpr double kSlideMs = 4600;

}  // namespace

void E61PORTONC(Scene& s) {
  const bool open = game::flag("portona");
  s.background();
  auto* right = s.picture("right-leaf", "Graficos/e61puertad.png", {181, 41.5, 82, 210});
  auto* left = s.picture("left-leaf", "Graficos/e61puertai.png", {116.5, 59, 70, 194});
  // The frame lies over both leaves and takes no touch: a touch goes on to them.
  auto* frame = s.picture("door-frame", "Graficos/e61cpuertas.png", {0, 0, 435, 263});
  Scene::switchOff(frame);
  s.picture("battery", "Graficos/e61bateria.png", {364.5, 142.5, 30, 24}, shownWhen("bateriac", Look::Hidden));
  Banner& knockBanner = s.banner(
      {.name = "closed-door",
       .lines = {{"Una puerta de seguridad industrial cerrada", "An industrial safety door , it's closed "},
                 {"debe de haber algun modo de poder abrirla", "but there must be a way to open it"}},
       .holdMs = 4500,
       .guard = Guard::Band});

  if (open) {
    // The leaves are drawn shut and slide apart under the frame by themselves;
    // the doorway is live from the start.
    s.play(s.sound("Audio/sportonc.wav"));
    Scene::tween(left, {.x = 40}, {.time = kSlideMs, .delay = kSlideDelayMs});
    Scene::tween(right, {.x = 270}, {.time = kSlideMs, .delay = kSlideDelayMs});
    s.exit("doorway", {113, 47, 149, 212}, "E63COMPLEJOS");
  } else {
    Sound knock = s.sound("Audio/tportonc.wav");
    auto onKnock = [&s, knock, &knockBanner] {
      s.play(knock);
      knockBanner.show();  // only while its band is clear
    };
    Scene::onTap(right, onKnock);
    Scene::onTap(left, onKnock);
  }
  s.exit("way-back", {5, 47, 82, 212}, "E60BOTVINO", {.sound = s.sound("Audio/spasosm.wav")});
  s.exit("panel", {276, 28, 127, 158}, "E62PANELPC");
}

}  // namespace act3

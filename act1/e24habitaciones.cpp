// The upper landing, the floor's hub: the study's steel door (shut until the
// old computer's terminal releases it, then a two-tap door), the two bedroom
// doors, the stairs up to the roof room and down to the hall, and the
// corridor to the main bedroom. No back arrow.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E24HABITACIONES(Scene& s) {
  s.background();
  auto* steelClosed = s.picture("steel-door-closed", "Graficos/e24pmetal.png", {1, 0.5, 107, 303});
  auto* leftOpen = s.picture("left-open-door", "Graficos/e24pi.png", {255.5, 88, 29, 124}, Look::Transparent);
  auto* rightOpen = s.picture("right-open-door", "Graficos/e24pd.png", {322, 88.5, 28, 142}, Look::Transparent);
  // Lit from the build on once the door is released; it takes no touch.
  s.picture("lamp", "Graficos/e24luz.png", {119, 110.5, 23, 23}, shownWhen("paabierta", Look::Hidden));
  Banner& steelShut = s.banner(
      {.name = "steel-door-shut",
       .kind = BannerKind::Remark,
       .lines = {{"Una pesada puerta de acero solido, esta", "This heavy steel door is tightly closed, It "},
                 {"cerrada firmemente y no tiene cerrojo", "seems like there is no way to open it from here"}},
       .size = 19,
       .holdMs = 4500,
       .guard = Guard::Band});
  Sound sideDoor = s.sound("Audio/puerta.wav");
  Sound steelOpening = s.sound("Audio/pmetal.wav");
  Sound steps = s.sound("Audio/pasos.wav");
  Sound knock = s.sound("Audio/smetal.wav");

  constexpr Box kSteelDoor{12, 24, 92, 215};
  if (game::flag("paabierta")) {
    s.door({.name = "steel-door",
            .area = kSteelDoor,
            .sound = steelOpening,
            .closes = steelClosed,
            .fadeMs = 800,
            .target = "E31ESTUDIO"});
  } else {
    // The knock on every touch; the remark only while it is down.
    s.hotspot("steel-door", kSteelDoor, [&s, knock, &steelShut] {
      s.play(knock);
      steelShut.show();
    });
  }
  s.door({.name = "left-door",
          .area = {240, 78, 52, 138},
          .sound = sideDoor,
          .opens = leftOpen,
          .target = "E26HABITACIONI"});
  s.door({.name = "right-door",
          .area = {313, 79, 49, 153},
          .sound = sideDoor,
          .opens = rightOpen,
          .target = "E25HABITACIOND"});
  s.exit("stairs-up", {123, 0, 109, 256}, "E30AZOTEA", {.sound = steps});
  s.exit("right-edge", {383, 0, 99, 263}, "E28HABITACIONP", {.transition = Transition::SlideFromRight});
  s.exit("stairs-down", {85, 256, 270, 86}, "E07VESTIBULO", {.transition = Transition::Fade, .sound = steps});
}

}  // namespace act1

// The complex's entrance hall, the hub of the act: the security door has
// shut behind the player for good, so there is no way back. A steel door
// leads to the janitor's room, an opening to the workshop and a passage to
// the steam corridor.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

void E63COMPLEJOS(Scene& s) {
  s.background();
  auto* open = s.picture("janitor-door-open", "Graficos/e63puertaa.png", {84.5, 40.5, 146, 227}, Look::Transparent);
  Banner& arrival = s.banner(
      {.name = "arrival",
       .lines = {{"La puerta se esta cerrando detras de mi...", "The industrial door is closing behind me..."},
                 {"Parece que tendre que buscar otra salida", "It seems like I will have to find another exit"}},
       .holdMs = 5000});
  // The first entry hears the big door shut; later entries are silent.
  if (firstShowing("mcomplejo")) {
    s.play(s.sound("Audio/sportonc.wav"));
    arrival.show();
  }
  // Shut again on every entry: the first touch opens it, the open door leads on.
  s.door({.name = "janitor-door",
          .area = {87, 34, 139, 215},
          .sound = s.sound("Audio/pmetalc.wav"),
          .opens = open,
          .throughOpenPicture = true,
          .target = "E67CONSERJE"});
  s.exit("workshop", {359, 64, 121, 200}, "E64CTORNO");
  s.exit("steam-corridor", {245, 0, 88, 259}, "E66TUBERIAS", {.sound = s.sound("Audio/spasosm.wav")});
}

}  // namespace act3

// The storehouse in the gardens: its door is padlocked until the padlock's
// combination is set (with the kitchen bottle uncorked), and then swings
// open on the next view and leads inside. An old battery lies above the
// window.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E53BODEGA(Scene& s) {
  s.background();
  // The door's state is decided once, as the screen is built.
  const bool unlocked = game::flag("puertaboda");
  auto* open = s.picture("door-open", "Graficos/e53pabierta.png", {323, 48.5, 102, 230},
                         unlocked ? Look::Shown : Look::Hidden);
  auto* battery = s.picture("battery", "Graficos/e53bateria.png", {80, 151, 43, 34}, hiddenWhen("bateriatomada"));
  Banner& found = s.banner(
      {.name = "battery-found",
       .lines = {{"Una bateria vieja estaba sobre la ventana", "There is an old battery above the window"}}});
  s.pickUp({.item = "bateria", .taken = "bateriatomada", .picture = battery, .banner = &found});
  Sound doorSound = s.sound("Audio/spuerta.wav");

  if (unlocked) {
    // The open door is the way in; it takes touches once it is no longer
    // fully transparent.
    Scene::onTap(open, [&s] { s.leave("E55INTBODEGA"); });
    if (firstShowing("animarpb")) {
      // The first view after the unlock: the door swings open.
      s.play(doorSound);
      open->alpha = 0;
      Scene::tween(open, {.alpha = 1}, {.time = 800, .delay = 500});
    }
  } else {
    s.exit("storehouse-door", {317, 27, 104, 232}, "E54CANDADO");
  }
  s.backArrow("E38JARDINES");
}

}  // namespace act2

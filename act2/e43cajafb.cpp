// The safe under the fountain: three dials and a handle. The handle gives
// when the dials stand where the arrow marks under the statues' medallions
// point; inside lie the second stone emblem and a bottle of wine.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E43CAJAFB(Scene& s) {
  s.background();
  // Whether the safe was open on entry: then neither the dials nor the handle react.
  const bool open = game::flag("cajafba");
  Sound turn = s.sound("Audio/ccaballero.wav");
  Sound opens = s.sound("Audio/scajaf.wav");
  Sound stuck = s.sound("Audio/cfcerrada.wav");

  auto* handle = s.picture("handle", "Graficos/e43manija.png", {349, 124.5, 121, 79});
  static const char* const kDialNames[] = {"dial-top", "dial-lower-left", "dial-lower-right"};
  eng::Image* dial[3];
  for (int i = 0; i < 3; ++i) {
    const SafeDial& d = kSafeDials[i];
    dial[i] = s.picture(kDialNames[i], "Graficos/e43dial.png", {d.x, d.y, d.w, d.h});
  }
  auto* door = s.picture("door-open", "Graficos/e43cajaa.png", {0, 1.5, 359, 319}, shownWhen("cajafba", Look::Hidden));
  Scene::switchOff(door);  // it lies over the dials and takes no touch
  auto* emblem = s.picture("emblem", "Graficos/e43emblema.png", {138.5, 98, 190, 207},
                           open && !game::flag("emb2tomado") ? Look::Shown : Look::Hidden);
  auto* bottle = s.picture("bottle", "Graficos/e43botella.png", {103, 19, 254, 74},
                           open && !game::flag("botellatomada") ? Look::Shown : Look::Hidden);
  Banner& emblemFound = s.banner(
      {.name = "emblem-found",
       .lines = {{"He encontrado otro emblema de piedra", "I have found another stone emblem"}},
       .holdMs = 3000});
  Banner& bottleFound = s.banner(
      {.name = "bottle-found",
       .lines = {{"Una botella de vino \"Le Grand Ratone\"", "A bottle of wine \"Le Grand Mouse\""}},
       .holdMs = 3000});
  s.pickUp({.item = "emb2", .taken = "emb2tomado", .picture = emblem, .banner = &emblemFound, .fadeMs = 200});
  s.pickUp({.item = "botella", .taken = "botellatomada", .picture = bottle, .banner = &bottleFound, .fadeMs = 200});

  if (!open) {
    // The visit's angles: every visit starts at 0.
    auto& angles = s.keep(std::array<double, 3>{0, 0, 0});
    for (int i = 0; i < 3; ++i) {
      eng::Image* picture = dial[i];
      // A dial turns only for a touch inside its own circle, so that the
      // overlapping corners of two pictures never turn both.
      picture->onTouch([&s, &angles, picture, i, turn](const eng::Touch& t) {
        if (t.phase != eng::Touch::Phase::Ended || dialAt(t.point.x, t.point.y) != i) return false;
        s.play(turn);
        angles[i] = turnedDial(angles[i]);
        picture->rotation = angles[i];
        return false;
      });
    }
    // Dials and handle keep reacting after the opening during the visit,
    // hidden under the open door as they are.
    Scene::onTap(handle, [&s, &angles, handle, door, emblem, bottle, opens, stuck] {
      if (safeOpens(angles)) {
        s.play(opens);
        Scene::tween(handle, {.rotation = 90}, {.time = 400});
        door->visible = true;
        door->alpha = 0;
        Scene::tween(door, {.alpha = 1}, {.time = 200});
        if (!game::flag("emb2tomado")) emblem->visible = true;
        if (!game::flag("botellatomada")) bottle->visible = true;
        game::set("cajafba", 1);
        return;
      }
      s.play(stuck);
      Scene::tween(handle, {.rotation = 30}, {.time = 100});
      Scene::tween(handle, {.rotation = 0}, {.time = 100, .delay = 100});
    });
  }
  s.backArrow("E39FUENTE");
}

}  // namespace act2

// The strongbox behind the dining-room tapestry: a keypad lock with the
// code 5917 that opens only once the roof room's projector has run its film
// (where the code is shown). Inside lie the first stone emblem and the
// silver key of the kitchen's garden door.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E21CAJAFA(Scene& s) {
  s.background();
  bool open = game::flag("cajafaa");
  KeypadLock& keypad = s.keypad(kSafeKeypad);
  auto* closedLamp = s.picture("closed-lamp", "Graficos/e21luzcerrada.png", {295, 184.5, 36, 27});
  auto* openLamp = s.picture("open-lamp", "Graficos/e21luzabierta.png", {281.5, 184.5, 36, 27}, Look::Transparent);
  s.picture("open-door", "Graficos/e21cfabierta.png", {0, 23, 420, 290}, open ? Look::Shown : Look::Hidden);
  auto* emblem = s.picture("emblem", "Graficos/e21emblema.png", {98.5, 120, 285, 155},
                           open && !game::flag("emb1tomado") ? Look::Shown : Look::Hidden);
  auto* key = s.picture("silver-key", "Graficos/e21llavecocina.png", {150, 50.5, 186, 81},
                        open && !game::flag("llavectomada") ? Look::Shown : Look::Hidden);
  Sound opening = s.sound("Audio/scajaf.wav");
  if (!open) {
    Sound wrong = keypad.failureSound();
    keypad.makeKeys({.code = kSafeCode,
                     .gate = [] { return game::flag("vactivado"); },
                     .success =
                         [&s, closedLamp, openLamp, opening] {
                           game::set("cajafaa", 1);
                           Scene::tween(closedLamp, {.alpha = 0}, {.time = 200});
                           Scene::tween(openLamp, {.alpha = 1}, {.time = 200});
                           s.play(opening);
                           // Built again open, the door over the keypad.
                           s.reloadAfter(1000);
                         },
                     .failure = [&s, wrong] { s.play(wrong); }});
  }
  // One line each on its own band; each clears the other when it starts.
  Banner& emblemFound = s.banner(
      {.name = "emblem-find",
       .lines = {{"Un emblema de piedra estaba dentro de la caja", "I found a stone emblem inside the safe"}}});
  Banner& keyFound = s.banner(
      {.name = "key-find", .lines = {{"He encontrado una llave plateada", "I found a silver key"}}});
  emblemFound.clears(keyFound);
  keyFound.clears(emblemFound);
  s.pickUp({.item = "emb1", .taken = "emb1tomado", .picture = emblem, .banner = &emblemFound, .fadeMs = 200});
  s.pickUp({.item = "llavep", .taken = "llavectomada", .picture = key, .banner = &keyFound, .fadeMs = 200});
  s.backArrow("E18COMEDOR");
}

}  // namespace act1

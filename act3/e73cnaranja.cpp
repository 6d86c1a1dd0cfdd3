// The orange box taken from the boiler: the orange key from the janitor's
// room opens it, and inside lies the coded key for the janitor's safe.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

void E73CNARANJA(Scene& s) {
  const bool open = game::flag("cajana");
  s.background();
  // The open box is a picture laid over the background, and it shares the cajana field with the
  // key's look and the spot below.
  auto* openBox = s.picture("open-box", "Graficos/e73cabierta.png", {91.5, 0, 332, 230}, shownWhen("cajana"));
  auto* key = s.picture("coded-key", "Graficos/e73llave.png", {154.5, 117.5, 133, 109},
                        open ? Look::Shown : Look::Hidden);
  Banner& keyFound = s.banner({.name = "key-found",
                               .lines = {{"Una llave de alta seguridad estaba en la caldera",
                                          "I found a high security key in the boiler"}},
                               .holdMs = 4000,
                               .guard = Guard::None});  // clears the locked remark at once
  Banner& locked = s.banner({.name = "locked",
                             .kind = BannerKind::Remark,
                             .lines = {{"Esta cerrada con llave", "It's locked"}},
                             .holdMs = 3500,
                             .guard = Guard::Band,
                             .clearsOthers = false});

  Sound opening = s.sound("Audio/scajita.wav");
  Sound lockedSound = s.sound("Audio/ccerrada.wav");
  if (!open) {
    // The spot covers the whole area of the key's picture, so it is built only when the box is
    // still locked on entry.
    auto* spot = s.hotspot("box", {97, 65, 276, 195});
    s.use({.spot = spot,
           .item = "llaven",
           .done = "cajana",
           .sound = opening,
           .effect =
               [openBox, key] {
                 Scene::tween(openBox, {.alpha = 1}, {.time = 200});
                 // The key was built hidden, so it needs switching on; it appears at once while
                 // the open box fades in over 200 ms.
                 key->visible = true;
               },
           .refusal = &locked,
           .refusalSound = lockedSound});
  }
  // Opening the box and taking the key are separate fields, so a key left behind is built shown
  // again on the next visit.
  s.pickUp({.item = "llaveo", .taken = "llavecfctomada", .picture = key, .banner = &keyFound, .fadeMs = 200});
  s.backArrow("E72CALDERA");
}

}  // namespace act3

// The right-hand stone lion, close up: the small key in its mouth, the
// game's first item. Taking it also shows the balloon that points at the
// tray toggle.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E00LEON(Scene& s) {
  s.background();
  auto* key = s.picture("key", "Graficos/e00llave.png", {273.5, 211, 87, 36});
  Balloon& balloon = s.balloon(kLionBalloon);
  Banner& found = s.banner({.name = "key-found",
                            .lines = {{"He encontrado una llave!", "I found a key!"}},
                            .size = 22,
                            .holdMs = 3500,
                            .delayMs = 200});
  Banner& holding = s.banner(
      {.name = "lion-holds-something",
       .kind = BannerKind::Remark,
       .lines = {{"Este leon parece sostener algo en su boca", "This lion is holding something in his mouth"}},
       .size = 22,
       .holdMs = 2500,
       .delayMs = 200});
  // The find fades the arrival remark away; its line then fades out faster.
  found.fadesAway(holding, 100, 200);
  Sound chime = s.sound("Audio/item.wav");

  if (!game::flag("llaveltomada")) holding.show();
  s.pickUp({.item = "llavecajita",
            .taken = "llaveltomada",
            .picture = key,
            .banner = &found,
            .chime = chime,
            .also = [&balloon] { balloon.show(); }});
  s.backArrow("E01PORTONES");
}

}  // namespace act1

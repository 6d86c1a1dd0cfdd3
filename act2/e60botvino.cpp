// The wine shelf at the back of the cellar: one bottle is missing. The wine
// bottle from the safe under the fountain, set in its place, makes the
// shelf shrink a little and slide behind the wall, and opens the passage to
// the complex. The first passage shows the act-3 card; later ones go
// straight to the security door.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

namespace {

constexpr Box kShelf{76, 34.5, 346, 286};
constexpr double kShelfGoneCentreX = -430;  // behind the wall, off the screen

}  // namespace

void E60BOTVINO(Scene& s) {
  s.background();  // the wall with the opened passage
  const bool open = game::flag("panelva");
  Sound stone = s.sound("Audio/cemb.wav");
  Sound steps = s.sound("Audio/spasosm.wav");
  auto passage = [&s, steps] {
    if (!s.live()) return;
    if (firstShowing("tcmostrado")) {
      s.leave("E61PORTONCI");
      return;
    }
    s.play(steps);
    s.leave("E61PORTONC");
  };
  if (!open) {
    auto* shelf = s.picture("shelf", "Graficos/e60panel.png", kShelf);
    s.picture("wall-cover", "Graficos/e60cpanel.png", {0, 0, 238, 320});
    auto* empty = s.picture("empty-place", "Graficos/e60cbotella.png", {201.5, 184.5, 71, 71});
    // Above the shelf and the wall cover, which would hide it.
    Banner& missing = s.banner(
        {.name = "bottle-missing",
         .kind = BannerKind::Remark,
         .lines = {{"Falta una botella en este estante de vinos", "A bottle is missing from this wine shelf"}},
         .holdMs = 3000,
         .fadeOutMs = 1000,
         .guard = Guard::Band});
    s.use({.spot = empty,
           .item = "botella",
           .done = "panelva",
           .sound = game::sitem,
           .effect =
               [&s, shelf, empty, stone, passage] {
                 Scene::tween(empty, {.alpha = 0}, {.time = 100});
                 Scene::tween(shelf, {.xScale = 0.95, .yScale = 0.95}, {.time = 500, .delay = 1000});
                 Scene::tween(shelf, {.x = kShelfGoneCentreX - kShelf.w / 2},
                              {.time = 3000, .delay = 2000, .onStart = [&s, stone] { s.play(stone); }});
                 // The passage can be used at once, while the shelf still moves.
                 s.hotspot("passage", {157, 56, 195, 264}, passage);
               },
           .refusal = &missing});
  } else {
    s.hotspot("passage", {157, 56, 195, 264}, passage);
  }
  s.backArrow("E59FVINOS");
}

}  // namespace act2

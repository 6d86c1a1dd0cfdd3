// The study's wall map, close up: a grid of 37 cells, four of them the
// places of the owner's journeys. Touched in the list's order (once the
// list has been read through the magnifying glass), the map's middle panels
// slide apart on a lever that lowers the study's ladder; any other four
// touches sound an error and rebuild the map with its marks cleared.

#include "act1/act1.h"
#include "act1/wall_map.h"

namespace act1 {

using namespace patterns;

void E32MAPA(Scene& s) {
  s.background();
  bool solved = game::flag("mresuelto");
  auto* pulled = s.picture("pulled-lever", "Graficos/e32pabajo.png", {202.5, 91, 58, 153}, Look::Transparent);
  auto* raised = s.picture("raised-lever", "Graficos/e32parriba.png", {202.5, 90.5, 58, 153},
                           shownWhen("mresuelto", Look::Hidden));
  auto* left = s.picture("left-panel", "Graficos/e32pizquierda.png", {204, 92, 51, 154}, hiddenWhen("mresuelto"));
  auto* right = s.picture("right-panel", "Graficos/e32pderecha.png", {256, 91, 53, 155}, hiddenWhen("mresuelto"));
  Banner& leverFound = s.banner(
      {.name = "lever",
       .lines = {{"Hay una palanca oculta detras del mapa", "There is a lever hidden behind the map"},
                 {"me pregunto que pasara si la muevo?", "I wonder what will happen if I move it?"}},
       .holdMs = 4500,
       .fadeOutMs = 1500});
  Sound wrong = s.sound("Audio/wrong.wav");
  Sound tick = s.sound("Audio/tile.wav");
  Sound pull = s.sound("Audio/palanca.wav");

  if (!solved) {
    auto& entry = s.keep(wallmap::Entry{});
    for (const auto& cell : wallmap::cells()) {
      auto* spot = s.hotspot(cell.name, {cell.x, cell.y, wallmap::kCellSize, wallmap::kCellSize});
      spot->fill = eng::Color{0, 0, 0, 1};
      char digit = cell.digit;
      Scene::onTap(spot, [&s, &entry, spot, digit, raised, left, right, &leverFound, wrong, tick] {
        auto outcome = entry.touch(digit, game::flag("lupausada"));
        if (outcome == wallmap::Outcome::Ignored) return;
        spot->alpha = 0.5;  // the mark: half-dark until the map is rebuilt
        s.play(tick);
        if (outcome == wallmap::Outcome::Accepted) {
          s.play(game::sitem);
          game::set("mresuelto", 1);
          raised->visible = true;
          Scene::tween(left, {.x = 153}, {.time = 1000});
          Scene::tween(right, {.x = 309}, {.time = 1000});
          s.after(1000, [&leverFound] { leverFound.show(); });
        } else if (outcome == wallmap::Outcome::TurnedDown) {
          // The second copy starts as the reload is asked for, so both sound together.
          s.play(wrong);
          s.reload();
          s.play(wrong);
        }
      });
    }
  }
  // The lever acts while it is shown and opaque: once per visit, since it
  // fades out as it is pulled.
  Scene::onTap(raised, [&s, raised, pulled, pull] {
    if (!raised->visible || raised->alpha < 1) return;
    s.play(pull);
    Scene::tween(raised, {.alpha = 0}, {.time = 200});
    Scene::tween(pulled, {.alpha = 1}, {.time = 200});
    game::set("escaleraa", 1);
  });
  s.backArrow("E31ESTUDIO");
}

}  // namespace act1

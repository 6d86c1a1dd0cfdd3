// The left-hand bedroom's wooden mechanism, close up: the inner disc and
// the middle ring turn in steps of 45 degrees when touched, the outer ring
// is fixed. Set upright, the mechanism locks for good and its picture goes
// into the notebook as a clue.
//
// The ring lies over the inner disc and covers it at every angle, and
// neither stops a touch: a touch on the inner disc turns the ring first
// (with its check), then the inner disc (with its own).

#include "act1/act1.h"
#include "act1/disc_mechanism.h"

namespace act1 {

using namespace patterns;

void E26PUZZLE(Scene& s) {
  s.background();
  bool solved = game::flag("puzzler");
  auto* inner = s.picture("inner-disc", "Graficos/e26p1.png", {188, 99.5, 121, 121});
  auto* ring = s.picture("middle-ring", "Graficos/e26p2.png", {153.5, 65, 190, 189});
  s.picture("outer-ring", "Graficos/e26p3.png", {126, 37, 245, 246});
  Banner& locked = s.banner(
      {.name = "mechanism",
       .kind = BannerKind::Remark,
       .lines = {{"Que raro mecanismo, quedo fijo en una posicion", "What a strange wood mechanism..."},
                 {"me pregunto que significaran estas flechas", "I wonder what this marks mean"}},
       .holdMs = 5500,
       .guard = Guard::Band});
  CluePhoto& photo = s.cluePhoto("pista2b");
  Sound tick = s.sound("Audio/tile.wav");

  if (solved) {
    // Locked upright, whichever inner angle solved it.
    inner->rotation = discs::kUpright;
    ring->rotation = discs::kUpright;
    locked.show();
    photo.take();
    Scene::onTap(inner, [&locked] { locked.show(); });
    Scene::onTap(ring, [&locked] { locked.show(); });
  } else {
    inner->rotation = discs::kInnerStart;
    ring->rotation = discs::kRingStart;
    auto turn = [&s, inner, ring, tick](eng::Image* disc) {
      s.play(tick);
      disc->rotation = discs::step(static_cast<int>(disc->rotation));
      if (!discs::locks(static_cast<int>(inner->rotation), static_cast<int>(ring->rotation))) return;
      s.play(game::sitem);
      game::set("puzzler", 1);
      s.reload();
    };
    Scene::onTap(inner, [turn, inner] { turn(inner); });
    Scene::onTap(ring, [turn, ring] { turn(ring); });
  }
  s.backArrow("E26HABITACIONI");
}

}  // namespace act1

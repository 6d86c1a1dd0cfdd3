// The dining room's little figure, close up: a heart-shaped hollow in its
// chest. The ruby from the gardens set into it slides the stone lid of its
// plinth away, uncovering the clock's hands.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E19FIGURA(Scene& s) {
  s.background();
  bool rubyIn = game::flag("corazonc");
  bool handsHere = rubyIn && !game::flag("agujast");
  auto* hands = s.picture("hands", "Graficos/e19agujas.png", {138.5, 251.5, 192, 36},
                          handsHere ? Look::Shown : Look::Hidden);
  auto* lid = s.picture("lid", "Graficos/e19tapadera.png", {94.5, 243, 296, 47}, rubyIn ? Look::Hidden : Look::Shown);
  s.picture("lid-cover", "Graficos/e19cubrea.png", {49.5, 289, 393, 31});
  auto* ruby = s.picture("ruby", "Graficos/e19ruby.png", {133, 140.5, 46, 41},
                         rubyIn ? Look::Shown : Look::Transparent);
  Banner& handsFound = s.banner(
      {.name = "hands-find",
       .lines = {{"He encontrado las manecillas del reloj!", "I have found the clock hands!"}},
       .holdMs = 3500});
  Banner& hollowRemark = s.banner({.name = "hollow-remark",
                                   .kind = BannerKind::Remark,
                                   .lines = {{"Hay un hueco con foma de corazon en esta figura",
                                              "There is a heart-shaped empty slot in this figure"}},
                                   .size = 19,
                                   .holdMs = 4500,
                                   .guard = Guard::FirstLine});
  Sound rubySet = s.sound("Audio/ccaballero.wav");
  Sound stone = s.sound("Audio/stoneg.wav");

  if (!rubyIn) {
    auto* hollow = s.hotspot("hollow", {96, 100, 119, 110});
    s.use({.spot = hollow,
           .item = "ruby",
           .done = "corazonc",
           .sound = rubySet,
           .effect =
               [&s, ruby, lid, hands, stone] {
                 Scene::tween(ruby, {.alpha = 1}, {.time = 200});
                 // The lid slides down under the plinth's front, grinding as it starts.
                 Scene::tween(lid, {.y = 293}, {.time = 1800, .delay = 500, .onStart = [&s, stone] { s.play(stone); }});
                 // The hands take touches at once, while the lid still covers them.
                 hands->visible = true;
               },
           .refusal = &hollowRemark});
  }
  s.pickUp({.item = "agujas", .taken = "agujast", .picture = hands, .banner = &handsFound});
  s.backArrow("E18COMEDOR");
}

}  // namespace act1

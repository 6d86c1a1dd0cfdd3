// The five portraits above the fireplace, close up. Two touches swap two
// portraits; hung from left to right in the order of a life (baby, girl,
// young woman, adult man, old man) they open the bookshelf, and the scene
// takes the player back to the fireplace by itself.

#include <array>

#include "act1/act1.h"

namespace act1 {

using namespace patterns;
using portraits::Pick;
using portraits::Portrait;

void E15RETRATERAS(Scene& s) {
  s.background();
  struct Frame {
    const char* name;
    const char* file;
    double w, h;
  };
  const std::array<Frame, portraits::kCount> frames{{
      {"old-man", "Graficos/e15viejo.png", 88, 103},
      {"adult-man", "Graficos/e15adulto.png", 84, 101},
      {"girl", "Graficos/e15nina.png", 85, 102},
      {"young-woman", "Graficos/e15joven.png", 85, 102},
      {"baby", "Graficos/e15bebe.png", 85, 102},
  }};
  // Each portrait is placed by its centre, which is its slot.
  auto& nodes = s.keep(std::array<eng::Image*, portraits::kCount>{});
  for (int i = 0; i < portraits::kCount; ++i) {
    const Frame& f = frames[i];
    nodes[i] = s.picture(f.name, f.file, Box::centred(portraits::kStart[i], portraits::kCentreY, f.w, f.h));
    nodes[i]->anchor = {0.5, 0.5};
    nodes[i]->placeAt(portraits::kStart[i], portraits::kCentreY);
  }
  s.backArrow("E14CHIMENEA");
  Banner& inscription = s.banner(
      {.name = "inscription",
       .lines = {{"Hay un grupo de retratos sobre la chimenea", "There is a group of portraits above the fireplace"},
                 {"\"Destino inevitable\" esta escrito debajo", "\"Unavoidable fate\" is written below"}},
       .holdMs = 4500});
  Banner& solvedMessage = s.banner(
      {.name = "solved-message",
       .lines = {{"Al colocar los retratos en el orden correcto", "By placing the portraits in the right order"},
                 {"se activo algun tipo de mecanismo", "some kind of mechanism is activated"}},
       .holdMs = 3500});
  Sound swapSound = s.sound("Audio/cambior.wav");
  Sound shelfSound = s.sound("Audio/librerom.wav");

  struct Visit {
    portraits::Picking picking;
    int moving = 0;  // swaps whose move has not ended
    bool solved = false;
  };
  Visit& visit = s.keep(Visit{});

  auto row = [&nodes] {
    portraits::Row r{};
    for (int i = 0; i < portraits::kCount; ++i) r[i] = nodes[i]->x;
    return r;
  };
  auto solve = [&s, &visit, &inscription, &solvedMessage, shelfSound] {
    visit.solved = true;
    game::playItemChime();
    game::set("libreroa", 1);
    s.backArrowNode()->visible = false;
    inscription.clear();
    // The fireplace follows when the message has faded out, 4 s from now.
    solvedMessage.show({.whenDown = [&s, shelfSound] {
      s.play(shelfSound);
      s.go("E14CHIMENEA", Transition::Fade, Tray::Closes);
    }});
  };
  auto allBack = [&nodes] {
    for (auto* n : nodes) n->xScale = n->yScale = 1;
  };
  for (int i = 0; i < portraits::kCount; ++i) {
    // A portrait takes its touches for itself: nothing below it acts.
    Scene::onTapClaiming(nodes[i], [&s, &nodes, &visit, i, row, solve, allBack, swapSound] {
      Pick pick = visit.picking.touch(static_cast<Portrait>(i), visit.moving > 0, visit.solved);
      switch (pick.kind) {
        case Pick::Kind::Ignored:
          return;
        case Pick::Kind::First:
          // The pick is heard with the game's button click.
          Scene::click();
          nodes[i]->xScale = nodes[i]->yScale = 1.1;
          return;
        case Pick::Kind::Cancel:
          allBack();
          s.play(swapSound);
          return;
        case Pick::Kind::Swap:
          break;
      }
      allBack();
      s.play(swapSound);
      eng::Image* a = nodes[pick.a];
      eng::Image* b = nodes[pick.b];
      double ax = a->x, bx = b->x;
      visit.moving += 1;
      Scene::tween(a, {.x = bx}, {.time = 200});
      Scene::tween(b, {.x = ax}, {.time = 200, .onComplete = [&visit, row, solve] {
                                    visit.moving -= 1;
                                    if (!visit.solved && portraits::solved(row())) solve();
                                  }});
    });
  }
  inscription.show();
}

}  // namespace act1

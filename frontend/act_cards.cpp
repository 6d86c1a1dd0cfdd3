#include "frontend/act_cards.h"

#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/music.h"
#include "core/patterns/scene.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "frontend/checkpoint.h"

namespace frontend {

namespace {

// The card's title is drawn in the system font, not in the game's text font.
constexpr const char* kSystemFace = "system";
constexpr double kShowMs = 3000;
constexpr double kFadeMs = 1000;

struct ActCard {
  const char* screen;
  const char* spanish;
  const char* english;
  const game::MusicChange& music;
  // The later cards: drawn in a layer above every screen and the overlay,
  // hide the overlay at build and write the checkpoint. The act-1 card comes
  // from the opening, where the overlay is already hidden, and is drawn in
  // its own screen group under the overlay.
  bool overEverything;
  const char* next;
};

const ActCard kActCards[] = {
    {"E01PORTONESI", "Acto 01 La Mansion", "Act 01 The Manor", game::kMusicAct1, false, "E01PORTONES"},
    {"E38JARDINESI", "Acto 02 Los Jardines", "Act 02 The Gardens", game::kMusicAct2, true, "E38JARDINES"},
    {"E61PORTONCI", "Acto 03 Complejo Secreto", "Act 03 Secret Complex", game::kMusicAct3, true, "E61PORTONC"},
    {"E75LAB1I", "Acto Final Laboratorio Secreto", "Final Act Secret Laboratory", game::kMusicFinalAct, true,
     "E75LAB1"},
};

// A black 480x320 card with the title centred on (240,190).
void drawCard(eng::Group& into, const ActCard& card) {
  auto* black = into.addRect(480, 320, eng::Color{0, 0, 0, 1});
  black->name = "card";
  auto* title = into.add<eng::Text>(card.spanish, eng::Font{kSystemFace, 20}, eng::Color{1, 1, 1, 1});
  title->name = "act title";
  if (game::text("idioma") == "en") title->setText(card.english);
  title->placeAt(240, 190);
}

// Sits in a later card's (empty) screen group: should the card's screen go
// before its timed move hands the layer over to its fade, the layer goes
// with it rather than stay over every later screen.
class LayerGuard : public eng::Group {
 public:
  ~LayerGuard() override {
    if (handedOver) return;
    if (auto l = layer.lock(); l && l->parent()) l->removeSelf();
  }
  std::weak_ptr<eng::Node> layer;
  bool handedOver = false;
};

// The layer of a later card belongs to the stage, so that it outlives the
// card's screen (which goes at the end of the cross-fade) while it fades
// over the incoming scene; it is released once it is transparent.
void fadeAndRelease(eng::Group* layer) {
  auto& engine = eng::engine();
  engine.invoke(engine.stageLifetime(), [layer] {
    std::weak_ptr<eng::Node> weak = layer->weak_from_this();
    eng::tween(layer, {.alpha = 0}, {.time = kFadeMs, .onComplete = [weak] {
                                        if (auto l = weak.lock()) l->removeSelf();
                                      }});
  });
}

std::shared_ptr<eng::Group> build(const ActCard& card) {
  auto& engine = eng::engine();
  auto screen = std::make_shared<patterns::Scene>(card.screen);
  patterns::Scene* s = screen.get();

  game::cambiarmusica(card.music);

  eng::Group* layer = nullptr;
  if (card.overEverything) {
    game::inventario().esconderi();
    engine.invoke(engine.stageLifetime(), [&] {
      layer = engine.topLayer().addGroup();
      layer->name = std::string(card.screen) + " layer";
      drawCard(*layer, card);
    });
  } else {
    drawCard(*screen, card);
  }

  LayerGuard* guard = nullptr;
  if (layer) {
    guard = screen->add<LayerGuard>();
    guard->name = "layer guard";
    guard->layer = layer->weak_from_this();
  }

  // The timed move. A next scene that is not built yet leaves the card up
  // (the scene manager logs the unknown name).
  engine.after(kShowMs, [s, &card, guard, layer] {
    auto& scenes = eng::engine().scenes();
    if (!scenes.has(card.next)) {
      scenes.change(card.next, eng::Transition::CrossFade);
      return;
    }
    if (!s->live()) return;
    if (guard) {
      guard->handedOver = true;
      fadeAndRelease(layer);
    }
    game::inventario().mostrari();
    s->go(card.next, eng::Transition::CrossFade, patterns::Tray::AsItWas);
  });

  if (card.overEverything) writeCheckpoint();
  return screen;
}

}  // namespace

void registerActCards(eng::Engine& engine) {
  for (const ActCard& card : kActCards)
    game::addScreen(engine, card.screen, game::Records::Nothing, [&card] { return build(card); });
}

}  // namespace frontend

// The four act title cards: each makes its act's music change, shows the
// act's title on black for 3000 ms and then moves on to the act's first
// scene.

#include <memory>
#include <string>

#include "engine/engine.h"
#include "frontend/checkpoint.h"
#include "frontend/frontend.h"

namespace frontend {

namespace {

// The card's title is drawn in the system font, not in the game's text font.
constexpr const char* kSystemFace = "system";
constexpr double kShowMs = 3000;
constexpr double kFadeMs = 1000;

struct ActCard {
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

// A black 480x320 card with the title centred on (240,190).
void drawCard(eng::Group& into, const ActCard& card) {
  auto* black = into.addRect(480, 320, eng::Color{0, 0, 0, 1});
  black->name = "card";
  auto* title = into.add<eng::Text>(card.spanish, eng::Font{kSystemFace, 20}, eng::Color{1, 1, 1, 1});
  title->name = "act-title";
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

void actCard(patterns::Scene& s, const ActCard& card) {
  auto& engine = eng::engine();
  game::changeMusic(card.music);

  eng::Group* layer = nullptr;
  if (card.overEverything) {
    engine.invoke(engine.stageLifetime(), [&] {
      layer = engine.topLayer().addGroup();
      layer->name = s.sceneName() + "-layer";
      drawCard(*layer, card);
    });
  } else {
    drawCard(s, card);
  }

  LayerGuard* guard = nullptr;
  if (layer) {
    guard = s.add<LayerGuard>();
    guard->name = "layer-guard";
    guard->layer = layer->weak_from_this();
  }

  // The timed move, dropped with the card when the player left it first.
  engine.after(kShowMs, [&s, &card, guard, layer] {
    if (!s.live()) return;
    if (guard) {
      guard->handedOver = true;
      fadeAndRelease(layer);
    }
    game::inventario().mostrari();
    s.go(card.next, eng::Transition::CrossFade, patterns::Tray::AsItWas);
  });

  if (card.overEverything) writeCheckpoint();
}

const ActCard kAct1{"Acto 01 La Mansion", "Act 01 The Manor", game::kMusicAct1, false, "E01PORTONES"};
const ActCard kAct2{"Acto 02 Los Jardines", "Act 02 The Gardens", game::kMusicAct2, true, "E38JARDINES"};
const ActCard kAct3{"Acto 03 Complejo Secreto", "Act 03 Secret Complex", game::kMusicAct3, true, "E61PORTONC"};
const ActCard kFinalAct{"Acto Final Laboratorio Secreto", "Final Act Secret Laboratory", game::kMusicFinalAct, true,
                        "E75LAB1"};

}  // namespace

void E01PORTONESI(patterns::Scene& s) { actCard(s, kAct1); }
void E38JARDINESI(patterns::Scene& s) { actCard(s, kAct2); }
void E61PORTONCI(patterns::Scene& s) { actCard(s, kAct3); }
void E75LAB1I(patterns::Scene& s) { actCard(s, kFinalAct); }

}  // namespace frontend

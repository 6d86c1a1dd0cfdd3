/*
 * Moves items between a scene and the tray through callbacks set at build time. PickUp and ItemUse
 * read their saved field in the constructor and, if it is already set, leave the node without a
 * tap; otherwise a touch does the work once and writes the field. Each also keeps a flag of its
 * own for the current visit. Balloon is made invisible and waits for show(), which a scene can
 * call from a pick-up's `also` step.
 */
#include "core/patterns/items.h"

#include "core/fonts.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/inventory/items.h"
#include "core/patterns/banner.h"
#include "core/patterns/scene.h"
#include "core/shared.h"
#include "core/text/traducciones.h"
#include "engine/engine.h"

namespace patterns {

// ---- Item pick-up ----

PickUp::PickUp(Scene& scene, PickUpSpec spec) : scene_(scene), spec_(std::move(spec)) {
  if (!spec_.touch) spec_.touch = spec_.picture;
  if (game::flag(spec_.taken)) {
    done_ = true;
    if (spec_.picture) spec_.picture->visible = false;
    return;
  }
  Scene::onTap(spec_.touch, [this] { take(); });
}

void PickUp::take() {
  if (done_) return;
  if (spec_.gate && !spec_.gate()) return;
  // Set only after the gate has let the touch through, so a refused touch can be tried again.
  done_ = true;
  // Once taken, neither the picture nor what took the touch acts again.
  Scene::switchOff(spec_.touch);

  scene_.play(spec_.chime ? spec_.chime : game::sitem);
  if (spec_.banner) spec_.banner->show();
  game::Field taken = spec_.taken;
  if (spec_.picture) {
    if (spec_.fadeMs <= 0) {
      spec_.picture->visible = false;
    } else {
      std::function<void()> whenFaded;
      if (spec_.takenWhenFaded) whenFaded = [taken] { game::set(taken, 1); };
      eng::engine().tween(spec_.picture, {.alpha = 0}, {.time = spec_.fadeMs, .onComplete = std::move(whenFaded)});
    }
  }
  // Sets the field here unless the tween will: with takenWhenFaded, a picture and fadeMs 100 it
  // waits for onComplete, but with fadeMs 0 there is no tween to do it.
  if (!spec_.takenWhenFaded || !spec_.picture || spec_.fadeMs <= 0) game::set(taken, 1);
  game::set(game::heldField(spec_.item), 1);
  if (spec_.also) spec_.also();
  if (game::hasInventario()) game::inventario().abrirmanual();
}

// ---- Item use ----

ItemUse::ItemUse(Scene& scene, UseSpec spec) : scene_(scene), spec_(std::move(spec)) {
  // With no done field the use is not remembered here: used_ starts false on each build.
  if (!spec_.done.empty() && game::flag(spec_.done)) {
    used_ = true;
    return;
  }
  Scene::onTap(spec_.spot, [this] { touch(); });
}

void ItemUse::touch() {
  if (used_) return;
  bool inventory = game::hasInventario();
  // Without a tray nothing counts as selected, so a touch falls through to the refusal.
  auto selected = [inventory](std::string_view stem) { return inventory && game::inventario().selected(stem); };

  if (selected(spec_.item)) {
    used_ = true;
    if (spec_.sound) scene_.play(spec_.sound);
    if (spec_.effect) spec_.effect();
    if (!spec_.done.empty()) game::set(spec_.done, 1);
    if (inventory) {
      game::inventario().remover(spec_.item);
      game::inventario().cierremanual();
    }
    if (spec_.switchesOff) Scene::switchOff(spec_.spot);
    return;
  }
  for (const ItemAnswer& a : spec_.answers) {
    if (!selected(a.item)) continue;
    // The first match ends the touch even when its answer is null, so no refusal follows.
    if (a.answer) a.answer();
    return;
  }
  if (spec_.refuse) {
    spec_.refuse();
    return;
  }
  if (spec_.refusalSoundWithBanner) {
    // A banner that is not ready holds back the sound as well, so the two start together or not at
    // all.
    if (spec_.refusal && !spec_.refusal->ready()) return;
    if (spec_.refusalSound) scene_.play(spec_.refusalSound);
    if (spec_.refusal) spec_.refusal->show();
    return;
  }
  if (spec_.refusalSound) scene_.play(spec_.refusalSound);
  if (spec_.refusal) spec_.refusal->show();
}

// ---- Item balloon ----

const BalloonSpec kLionBalloon{
    .centre = {138, 201.75},
    .xScale = 1,
    .yScale = -1,
    .captionKey = "items",
    .captionSize = 20,
    .captionCentre = {143, 196.75},
    .delayMs = 1200,
    .fadeMs = 300,
};

const BalloonSpec kDiaryBalloon{
    .centre = {55, 100},
    .xScale = 1.05,
    .yScale = 1,
    .captionKey = "pintar",
    .captionSize = 18,
    .captionCentre = {55, 105},
    .delayMs = 500,
    .fadeMs = 500,
};

Balloon::Balloon(Scene& scene, const BalloonSpec& spec) : spec_(spec) {
  picture_ = scene.picture(kBalloonNode, "Graficos/e000globo.png", Box::centred(spec.centre.x, spec.centre.y, 117, 128),
                           Look::Transparent);
  picture_->xScale = spec.xScale;
  picture_->yScale = spec.yScale;
  caption_ = scene.add<eng::Text>(game::tableText(spec.captionKey), eng::Font{game::kLabelFace, spec.captionSize},
                                  eng::Color{1, 1, 1, 1}, 100);
  caption_->name = kBalloonCaptionNode;
  // Each line centred in the balloon keeps the words off its border.
  caption_->centredLines = true;
  caption_->placeAt(spec.captionCentre.x, spec.captionCentre.y);
  caption_->alpha = 0;
}

void Balloon::show() {
  // Equal delay and time keep the two in step: kLionBalloon's start at 1200 ms and are full at
  // 1500 ms.
  for (eng::Node* n : {static_cast<eng::Node*>(picture_), static_cast<eng::Node*>(caption_)})
    eng::engine().tween(n, {.alpha = 1}, {.time = spec_.fadeMs, .delay = spec_.delayMs});
}

}  // namespace patterns

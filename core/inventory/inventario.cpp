#include "core/inventory/inventario.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/fonts.h"
#include "core/game_state.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace game {

namespace {

std::weak_ptr<eng::Node> gOverlay;

constexpr double kTrayWidth = 330, kTrayHeight = 66;
constexpr double kIconSize = 55;
constexpr double kLabelSize = 18;

// The tray group's origin is the tray picture's centre.
constexpr double kTrayCentreX = 85 + kTrayWidth / 2;
double trayOriginY(double top) { return top + kTrayHeight / 2; }

}  // namespace

Inventario& Minventario(eng::Engine& engine) {
  auto overlay = std::make_shared<Inventario>();
  overlay->name = "inventory-overlay";
  engine.content().insert(overlay);
  gOverlay = overlay;
  overlay->build(engine);
  return *overlay;
}

bool hasInventario() { return !gOverlay.expired(); }

Inventario& inventario() {
  auto node = gOverlay.lock();
  if (!node) {
    std::fputs("The inventory overlay is used before start-up has built it\n", stderr);
    std::abort();
  }
  return static_cast<Inventario&>(*node);
}

void Inventario::build(eng::Engine& engine) {
  engine_ = &engine;
  auto list = items();

  // 1. Nothing selected, free to select.
  selected_.fill(false);
  free_ = true;

  // 2. The tray sound, kept for the whole run.
  traySound_ = engine.audio().loadSound(kTraySound, engine.stageLifetime());

  // 3. The tray toggle: the closed icon opaque, the open one transparent.
  closedIcon_ = addImage("Graficos/InvCerrado.png", 67, 58);
  closedIcon_->placeAt(10, 256);
  openIcon_ = addImage("Graficos/InvAbierto.png", 67, 58);
  openIcon_->placeAt(10, 256);
  openIcon_->alpha = 0;

  // 4. The tray; its picture claims every touch on it, so nothing on the
  // open tray reaches the screen below.
  tray_ = addGroup();
  tray_->name = "tray";
  auto* trayPicture = tray_->addImage("Graficos/FInventario.png", kTrayWidth, kTrayHeight);
  trayPicture->anchor = {0.5, 0.5};
  trayPicture->onTouch([](const eng::Touch&) { return true; });

  // 5. The label band: three backgrounds, then the 35 labels, all transparent.
  band_ = addGroup();
  band_->name = "labels";
  auto background = [this](const char* name) {
    auto* b = band_->addImage("Graficos/ifondon.png", 115, 16);
    b->name = name;
    b->anchor = {0.5, 0.5};
    b->alpha = 0;
    return b;
  };
  sharedBackground_ = background("label-background");
  chipBackground_ = background("chip-label-background");
  shovelBackground_ = background("shovel-label-background");
  for (int i = 0; i < kItemCount; ++i) {
    auto& v = views_[i];
    v.label = band_->add<eng::Text>("", eng::Font{kLabelFace, kLabelSize}, eng::Color{1, 1, 1, 1});
    v.label->placeAt(0, -2);
    v.label->alpha = 0;
    v.label->visible = !labelHiddenUntilSelected(list[i].stem);
    v.background = list[i].stem == "chip"   ? chipBackground_
                   : list[i].stem == "pala" ? shovelBackground_
                                            : sharedBackground_;
  }

  // 6. Labels filled, then the band placed by the top centre of its content.
  idiomaI();
  eng::Vec2 min, max;
  if (!band_->contentBounds(min, max)) min = max = {0, 0};
  bandX_ = 250 - (min.x + max.x) / 2;
  bandClosedY_ = kBandTopClosed - min.y;
  bandOpenY_ = kBandTopOpen - min.y;
  band_->placeAt(bandX_, bandClosedY_);

  // 7. The icons, item by item, hidden, in the unselected look.
  for (int i = 0; i < kItemCount; ++i) {
    auto& v = views_[i];
    double x = slotOffset(list[i].slot);
    v.normal = tray_->addImage(std::string(list[i].normalIcon), kIconSize, kIconSize);
    v.highlighted = tray_->addImage(std::string(list[i].highlightedIcon), kIconSize, kIconSize);
    for (auto* icon : {v.normal, v.highlighted}) {
      icon->anchor = {0.5, 0.5};
      icon->placeAt(x, 0);
      icon->visible = false;
    }
    v.highlighted->alpha = 0;
    // Each icon claims its touch: the tray would anyway, and while a fade
    // runs both icons are partly opaque, so only the topmost may act. They
    // act only on the tray at rest open: a touch while it slides selects
    // and deselects nothing.
    v.normal->onTouch([this, i](const eng::Touch& t) {
      if (t.phase == eng::Touch::Phase::Ended && restsOpen() && !selected_[i] && free_) select(i);
      return true;
    });
    v.highlighted->onTouch([this, i](const eng::Touch& t) {
      if (t.phase == eng::Touch::Phase::Ended && restsOpen() && selected_[i]) deselect(i);
      return true;
    });
  }

  // 8. The tray rests closed, below the canvas.
  tray_->placeAt(kTrayCentreX, trayOriginY(kTrayTopClosed));

  // 9. The toggle claims its touch, so a scene hotspot beneath it does not
  // act as well.
  closedIcon_->onTapClaim([this] {
    refresh();
    playTraySound();
    showOpen();
  });
  openIcon_->onTapClaim([this] {
    refresh();
    closingDeselection();
    playTraySound();
    showClosed();
  });

  // 10. The notebook and menu buttons.
  buttons_ = addGroup();
  buttons_->name = "buttons";
  notebookButton_ = buttons_->addImage("Graficos/BotonNotas.png", 60, 34);
  notebookButton_->placeAt(12, 10);
  notebookButton_->onTapClaim([this] { leaveTo("E000INDICE", eng::Transition::CrossFade); });
  menuButton_ = buttons_->addImage("Graficos/Bmenu.png", 58, 58);
  menuButton_->placeAt(417, 262);
  menuButton_->onTapClaim([this] { leaveTo("E00MENU", eng::Transition::FlipDown); });

  // 11. The black band below the canvas, never hidden.
  bottomBand_ = addRect(480, 60, eng::Color{0, 0, 0, 1});
  bottomBand_->placeAt(0, 320);
  bottomBand_->name = "bottom-band";
}

// ---- Opening, closing, showing ----

void Inventario::abrirmanual() {
  refresh();
  playTraySound();
  showOpen();
}

void Inventario::cierremanual() {
  closingDeselection();
  showClosed();
}

void Inventario::showOpen() {
  openIcon_->alpha = 1;
  closedIcon_->alpha = 0;
  engine_->tween(tray_, {.y = trayOriginY(kTrayTopOpen)}, {.time = kMoveMs});
  engine_->tween(band_, {.y = bandOpenY_}, {.time = kMoveMs});
}

void Inventario::showClosed() {
  closedIcon_->alpha = 1;
  openIcon_->alpha = 0;
  engine_->tween(tray_, {.y = trayOriginY(kTrayTopClosed)}, {.time = kMoveMs});
  engine_->tween(band_, {.y = bandClosedY_}, {.time = kMoveMs});
}

void Inventario::mostrari() {
  for (eng::Node* n : switchable()) n->visible = true;
}

void Inventario::esconderi() {
  for (eng::Node* n : switchable()) n->visible = false;
}

std::array<eng::Node*, 5> Inventario::switchable() const { return {closedIcon_, openIcon_, tray_, band_, buttons_}; }

bool Inventario::isOpen() const { return openIcon_->alpha >= 1; }

bool Inventario::restsOpen() const { return isOpen() && tray_->y == trayOriginY(kTrayTopOpen); }

bool Inventario::isShown() const { return tray_->visible; }

void Inventario::idiomaI() {
  std::string lang = text("idioma");
  if (lang != "en" && lang != "es") return;
  auto list = items();
  for (int i = 0; i < kItemCount; ++i)
    views_[i].label->setText(std::string(lang == "en" ? list[i].english : list[i].spanish));
}

void Inventario::playTraySound() { engine_->audio().play(traySound_); }

void Inventario::leaveTo(const std::string& screen, eng::Transition transition) {
  auto& scenes = engine_->scenes();
  // Without that screen the overlay would be hidden with no way back.
  if (!scenes.has(screen)) {
    engine_->log("The " + screen + " screen is not built yet");
    return;
  }
  Particles().clearAll();
  playClick();
  // Nothing else stops the loops that scenes keep on their own channels.
  for (int channel : kSceneEffectChannels) engine_->audio().stop(channel);
  scenes.closePopup();
  cierremanual();
  esconderi();
  scenes.change(screen, transition);
}

// ---- Selection ----

void Inventario::fade(eng::Node* node, double alpha) { engine_->tween(node, {.alpha = alpha}, {.time = kFadeMs}); }

void Inventario::fitBackground(ItemView& v) {
  // The background is 115x16, but labels at 18 points run up to half as wide
  // again and are taller: the strip grows to hold the one it is shown with.
  constexpr double kPadding = 14;
  eng::Vec2 words = v.label->size();
  v.background->xScale = std::max(1.0, (words.x + kPadding) / 115);
  v.background->yScale = std::max(1.0, (words.y + 2) / 16);
}

void Inventario::select(int i) {
  auto& v = views_[i];
  free_ = false;
  fitBackground(v);
  fade(v.normal, 0);
  fade(v.highlighted, 1);
  fade(v.label, 1);
  fade(v.background, 1);
  if (labelHiddenUntilSelected(items()[i].stem)) v.label->visible = true;
  selected_[i] = true;
}

void Inventario::deselect(int i) {
  auto& v = views_[i];
  fade(v.normal, 1);
  fade(v.highlighted, 0);
  fade(v.label, 0);
  fade(v.background, 0);
  selected_[i] = false;
  free_ = !anySelected();
}

void Inventario::closingDeselection() {
  auto list = items();
  for (int i = 0; i < kItemCount; ++i) {
    if (isSticky(list[i].stem)) continue;
    auto& v = views_[i];
    fade(v.normal, 1);
    fade(v.highlighted, 0);
    fade(v.label, 0);
    fade(sharedBackground_, 0);
    selected_[i] = false;
    if (labelHiddenUntilSelected(list[i].stem)) v.label->visible = false;
  }
  // A sticky item selected stays the only one: nothing may join it.
  free_ = !anySelected();
}

void Inventario::refresh() {
  if (chipes() || palaes()) free_ = false;
  auto list = items();
  for (int i = 0; i < kItemCount; ++i) {
    if (num(heldField(list[i].stem)) != 1) continue;
    auto& v = views_[i];
    v.normal->visible = true;
    v.highlighted->visible = true;
    if (isSticky(list[i].stem)) {
      v.label->visible = true;
      v.background->visible = true;
    }
  }
}

void Inventario::remover(std::string_view stem) {
  int i = itemIndex(stem);
  if (i < 0) {
    engine_->log("No item " + std::string(stem) + " to remove");
    return;
  }
  auto& v = views_[i];
  v.normal->visible = false;
  v.highlighted->visible = false;
  set(heldField(stem), 0);
  selected_[i] = false;
  if (isSticky(stem)) {
    // The closing that follows does not reach the sticky items.
    v.label->visible = false;
    v.background->visible = false;
    v.label->alpha = 0;
    v.background->alpha = 0;
    v.normal->alpha = 1;
    v.highlighted->alpha = 0;
  }
}

void Inventario::vremover() {
  auto& v = views_[itemIndex("chip")];
  selected_[itemIndex("chip")] = false;
  v.label->alpha = 0;
  chipBackground_->alpha = 0;
}

bool Inventario::anySelected() const { return std::find(selected_.begin(), selected_.end(), true) != selected_.end(); }

bool Inventario::selected(std::string_view stem) const {
  int i = itemIndex(stem);
  return i >= 0 && selected_[i];
}

const Inventario::ItemView& Inventario::view(std::string_view stem) const { return views_.at(itemIndex(stem)); }

}  // namespace game

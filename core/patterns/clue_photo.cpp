#include "core/patterns/clue_photo.h"

#include "core/game_state.h"
#include "core/patterns/scene.h"
#include "engine/engine.h"

namespace patterns {

namespace {

// The photo's timeline: each step a tween that starts this long after the
// photo is taken.
struct Step {
  bool icon;  // the camera icon, or the flash
  double start;
  eng::TweenTo change;
  double time;
};

const Step kTimeline[] = {
    {false, 0, {.alpha = 0.7}, 100},      {false, 100, {.yScale = 0}, 200},  // squashed to a line through y 160
    {false, 300, {.yScale = 1}, 200},     {false, 500, {.alpha = 0}, 600},     {true, 600, {.alpha = 1}, 400},
    {true, 1000, {.rotation = -10}, 100}, {true, 1100, {.rotation = 10}, 100}, {true, 1200, {.rotation = 0}, 100},
    {true, 1500, {.x = 40}, 600},  // toward the notebook button
    {true, 2000, {.alpha = 0}, 200},
};

}  // namespace

CluePhoto::CluePhoto(Scene& scene, game::Field field) : scene_(scene), field_(field) {
  flash_ = scene.addRect(eng::kCanvasWidth, eng::kCanvasHeight, eng::Color{1, 1, 1, 1});
  flash_->name = kFlashNode;
  flash_->alpha = 0;  // scaled about its centre (240,160)
  icon_ = scene.picture(kCameraNode, "Graficos/ifoto.png", Box::centred(120, 28.75, 37, 45), Look::Transparent);
  icon_->anchor = {0.5, 0.5};
  icon_->placeAt(120, 28.75);
  sound_ = scene.sound("Audio/foto.wav");
}

bool CluePhoto::take() {
  if (game::num(field_) != 0) return false;
  game::set(field_, 1);
  scene_.play(sound_);
  for (const Step& s : kTimeline)
    eng::engine().tween(s.icon ? static_cast<eng::Node*>(icon_) : flash_, s.change, {.time = s.time, .delay = s.start});
  return true;
}

}  // namespace patterns

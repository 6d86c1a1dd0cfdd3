/*
 * Runs a door that takes two touches: the constructor gives the first spot a tap that calls
 * open(), and open() retires that spot and arms the second with leave().
 */
#include "core/patterns/door.h"

#include "core/patterns/scene.h"
#include "engine/engine.h"

namespace patterns {

Door::Door(Scene& scene, DoorSpec spec) : scene_(scene), spec_(std::move(spec)) {
  first_ = spec_.first ? spec_.first : scene_.hotspot(spec_.name, spec_.area);
  Scene::onTap(first_, [this] { open(); });
}

void Door::open() {
  if (open_) return;
  open_ = true;
  Scene::switchOff(first_);
  if (spec_.sound) scene_.play(spec_.sound);
  // Skips a null picture, since a spec may give only one of the two; the node is made visible
  // first because a change of alpha does not show on a hidden one.
  auto fade = [this](eng::Node* node, double alpha) {
    if (!node) return;
    node->visible = true;
    eng::engine().tween(node, {.alpha = alpha}, {.time = spec_.fadeMs, .delay = spec_.fadeDelayMs});
  };
  fade(spec_.opens, 1);
  fade(spec_.closes, 0);
  // The way through is live as soon as this touch has ended.
  std::string target = spec_.target;
  eng::Transition transition = spec_.transition;
  auto through = [this, target, transition] { scene_.leave(target, transition); };
  if (spec_.throughOpenPicture && spec_.opens) {
    way_ = spec_.opens;
    Scene::onTap(way_, through);
  } else {
    way_ = scene_.hotspot(spec_.name + "-open", spec_.area, through);
  }
}

}  // namespace patterns

#pragma once

// The two-tap door: the first touch plays the door sound and shows the door
// open, the second goes through. The open door is visit state: every build
// starts with the door shut.

#include <functional>
#include <string>

#include "core/patterns/box.h"
#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scenes.h"

namespace patterns {

class Scene;

struct DoorSpec {
  std::string name = "door";  // the way through is NAME-open
  Box area;                   // the first hotspot, and the second one
  eng::Sound sound{};
  eng::Node* first = nullptr;   // takes the first touch in place of a hotspot (a door picture)
  eng::Node* opens = nullptr;   // the open-door picture that fades in
  eng::Node* closes = nullptr;  // or the closed-door picture that fades out
  double fadeMs = 200, fadeDelayMs = 0;
  bool throughOpenPicture = false;  // the open picture takes the second touch (no new hotspot)
  std::string target;
  eng::Transition transition = eng::Transition::CrossFade;
};

class Door {
 public:
  Door(Scene& scene, DoorSpec spec);

  // The first touch: sound, the door shown open, the first spot switched
  // off and the way through made live.
  void open();
  bool isOpen() const { return open_; }
  eng::Node* firstSpot() const { return first_; }
  eng::Node* way() const { return way_; }

 private:
  Scene& scene_;
  DoorSpec spec_;
  eng::Node* first_ = nullptr;
  eng::Node* way_ = nullptr;
  bool open_ = false;
};

}  // namespace patterns

#pragma once

// The clue photo: the first time a clue is seen the screen flashes like a
// camera and a camera icon flies toward the notebook button. Each clue has
// its own field (`pista1a` .. `pista4b`) that goes from 0 to 1 once.

#include <string>

#include "core/fields.h"

#include "engine/audio/audio.h"
#include "engine/node.h"

namespace patterns {

class Scene;

inline constexpr const char* kFlashNode = "flash";
inline constexpr const char* kCameraNode = "camera";

class CluePhoto {
 public:
  // Makes the flash (white, 480x320, alpha 0) and the camera icon (37x45
  // centred on (120,28.75), alpha 0) in the scene where it is called, above
  // what the flash is to cover, and loads the camera sound.
  CluePhoto(Scene& scene, game::Field field);

  // Takes the photo: nothing when the field, as a number, is not 0;
  // otherwise the field becomes 1, the camera sound plays and the timeline
  // runs. True when the photo was taken.
  bool take();

  game::Field field() const { return field_; }
  eng::Rect* flash() const { return flash_; }
  eng::Image* icon() const { return icon_; }

 private:
  Scene& scene_;
  game::Field field_;
  eng::Rect* flash_ = nullptr;
  eng::Image* icon_ = nullptr;
  eng::Sound sound_;
};

}  // namespace patterns

#pragma once

// Turns SDL's mouse and finger events into the engine's one stream of
// touches. SDL can copy each kind into the other (a mouse click as a touch, a
// touch as a mouse click); those copies are ignored here, as well as switched
// off with hints, so a tap never arrives twice.

#include <SDL.h>

#include <functional>
#include <map>
#include <utility>

#include "engine/node.h"
#include "engine/screen_fit.h"

namespace eng {

class TouchInput {
 public:
  using Deliver = std::function<void(const Touch&)>;

  // Feeds one event; events that are not pointer events are ignored.
  void handle(const SDL_Event& event, const ScreenFit& fit, const Deliver& deliver);
  // Ends every touch under way as cancelled (the window lost focus, say).
  void cancelAll(const Deliver& deliver);
  bool active() const { return mouse_.id != 0 || !fingers_.empty(); }

 private:
  struct Open {
    int id = 0;  // 0 = none
    Vec2 start;
    Vec2 last;
  };
  void begin(Open& open, Vec2 point, const Deliver& deliver);
  static void send(Open& open, Touch::Phase phase, Vec2 point, const Deliver& deliver);

  Open mouse_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, Open> fingers_;
  int nextId_ = 1;
};

}  // namespace eng

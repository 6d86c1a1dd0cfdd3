/*
 * Keeps one open record for the left mouse button and one per finger, and reports each change
 * through the caller's callback before returning. A press goes through begin, which sets the id
 * and start point; moves and releases reuse that record and are dropped without one. After
 * cancelAll, a finger still held down therefore stays silent until its next press.
 */
#include "engine/sdl/touch_input.h"

#include <vector>

namespace eng {

void TouchInput::send(Open& open, Touch::Phase phase, Vec2 point, const Deliver& deliver) {
  // Kept because a cancel has no position of its own and reports this one.
  open.last = point;
  Touch t;
  t.phase = phase;
  t.point = point;
  t.start = open.start;
  t.id = open.id;
  deliver(t);
}

void TouchInput::begin(Open& open, Vec2 point, const Deliver& deliver) {
  // A press whose release never came (it happened outside the window, say)
  // is ended before the new one starts.
  if (open.id != 0) send(open, Touch::Phase::Cancelled, open.last, deliver);
  // Every touch gets a fresh id, so one that ended never mixes with the next.
  open.id = nextId_;
  // Id 0 marks a record with no touch, so after 0x7fffffff the count restarts at 1.
  nextId_ = nextId_ == 0x7fffffff ? 1 : nextId_ + 1;
  open.start = point;
  send(open, Touch::Phase::Began, point, deliver);
}

void TouchInput::handle(const SDL_Event& e, const ScreenFit& fit, const Deliver& deliver) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      begin(mouse_, fit.windowToCanvas({double(e.button.x), double(e.button.y)}), deliver);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || mouse_.id == 0) return;
      send(mouse_, Touch::Phase::Moved, fit.windowToCanvas({double(e.motion.x), double(e.motion.y)}), deliver);
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouse_.id == 0) return;
      send(mouse_, Touch::Phase::Ended, fit.windowToCanvas({double(e.button.x), double(e.button.y)}), deliver);
      mouse_ = {};
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
      Vec2 point = fit.fractionToCanvas({e.tfinger.x, e.tfinger.y});
      if (e.type == SDL_FINGERDOWN) {
        // A new key gets a record with id 0, so nothing is cancelled; a repeated press finds the
        // old id and cancels that touch first.
        begin(fingers_[key], point, deliver);
        return;
      }
      auto it = fingers_.find(key);
      if (it == fingers_.end()) return;
      if (e.type == SDL_FINGERMOTION) {
        send(it->second, Touch::Phase::Moved, point, deliver);
      } else {
        // Copied and erased before delivery, so a handler that calls cancelAll during Ended cannot
        // end this finger twice.
        Open open = it->second;
        fingers_.erase(it);
        send(open, Touch::Phase::Ended, point, deliver);
      }
      return;
    }
    default:
      return;
  }
}

void TouchInput::cancelAll(const Deliver& deliver) {
  // Cleared before delivering, so a handler that looks back in finds nothing open.
  std::vector<Open> open;
  if (mouse_.id != 0) open.push_back(mouse_);
  for (auto& [key, finger] : fingers_) open.push_back(finger);
  mouse_ = {};
  fingers_.clear();
  for (auto& o : open) send(o, Touch::Phase::Cancelled, o.last, deliver);
}

}  // namespace eng

#pragma once

// Tells whether the stage would draw anything different from the frame drawn
// last, so that a backend can leave an unchanged frame undrawn and
// unpresented while the clock, timers, tweens and audio run on.
//
// Game code sets objects' fields directly, so nothing marks them changed:
// each frame the parts of the stage that drawing reads (what is shown, where,
// how opaque, which picture or text, the running transition) are written
// into a compact record, which is compared with the last frame's byte for
// byte. An emitter with live particles counts as a change every frame.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Node;

class FrameChanges {
 public:
  // Whether a frame drawn now at this pixel size would differ from the last
  // one this object was asked about (always true the first time, and after
  // `forget`).
  bool changed(Engine& engine, int pixelWidth, int pixelHeight);
  // The next frame is drawn whatever it holds (the window was exposed, resized).
  void forget() { known_ = false; }

 private:
  void record(const Node& node);
  template <class T>
  void put(const T& value);
  void putText(const std::string& text);

  std::vector<std::uint8_t> last_, now_;
  bool known_ = false;
  bool moving_ = false;  // live particles were found while recording
};

}  // namespace eng

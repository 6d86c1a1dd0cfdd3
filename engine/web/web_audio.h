#pragma once

// The audio device in the browser, over Web Audio (manor_library.js): whole
// sounds on the numbered channels, the one music stream, each with the
// volume the channel model hands in (master included).

#include "engine/audio/audio.h"

namespace eng {

class WebAudioDevice : public AudioDevice {
 public:
  int load(const std::string& path, bool stream) override;
  void unload(int handle) override;
  void play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) override;
  void stop(int channel, bool stream) override;
  void setVolume(int channel, bool stream, double volume) override;
  bool playing(int channel, bool stream) override;
  bool canDecodeMp3() override { return true; }
};

}  // namespace eng

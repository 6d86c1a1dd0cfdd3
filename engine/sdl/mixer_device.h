#pragma once

// The players' audio device over SDL_mixer: 64 mixing channels for whole
// sounds and SDL_mixer's one music stream for streamed tracks. SDL_mixer's
// master volume does not reach the music, so it is not used: the channel
// model hands in volumes that already include the master. Without a sound
// card the device plays silent and the game goes on.

#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace eng {

class MixerDevice : public AudioDevice {
 public:
  MixerDevice();
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  int load(const std::string& path, bool stream) override;
  void unload(int handle) override;
  void play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) override;
  void stop(int channel, bool stream) override;
  void setVolume(int channel, bool stream, double volume) override;
  bool playing(int channel, bool stream) override;
  bool canDecodeMp3() override;
  std::string silentReason() const override;

  // Whether a sound device is open (otherwise everything is silent).
  bool opened() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

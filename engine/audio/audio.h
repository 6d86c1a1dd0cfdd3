#pragma once

// Numbered audio channels over a device (SDL_mixer for players, a recorder for
// tests). Channels 0..25 are kept for the numbers the game uses; "any free
// channel" picks from 26 up. Channels 20..25 are the music channels: they share
// the device's one music stream, and at most one of them plays at a time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/lifetime.h"

namespace eng {

inline constexpr int kChannelCount = 64;
inline constexpr int kFirstFreeChannel = 26;
inline constexpr int kFirstMusicChannel = 20;
inline constexpr int kLastMusicChannel = 25;
inline constexpr int kAnyChannel = -1;
inline constexpr int kLoopForever = -1;

inline bool isMusicChannel(int channel) { return channel >= kFirstMusicChannel && channel <= kLastMusicChannel; }

// A loaded sound. Copies refer to the same buffer; an empty handle plays nothing.
struct Sound {
  int id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const Sound&, const Sound&) = default;
};

struct PlayOptions {
  int channel = kAnyChannel;
  int loops = 0;  // extra repeats; kLoopForever loops until stopped
  double fadeInMs = 0;
};

// What the device below the channel model must do. Volumes handed to the
// device already include the master volume and any fade, so the device only
// applies them. `stream` tells whether the handle is a stream (the device's
// one music stream) or a whole sound; it belongs to the sound, not to the
// channel number. The channel model guarantees that at most one stream plays
// at a time and never frees a handle that still plays.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a file; returns a device handle (>0) or 0 when it cannot be read.
  virtual int load(const std::string& path, bool stream) = 0;
  // The same, told the game's file name ("Audio/item.wav") for records.
  virtual int loadNamed(const std::string& path, const std::string& /*name*/, bool stream) {
    return load(path, stream);
  }
  virtual void unload(int handle) = 0;
  // `loops` counts extra repeats (kLoopForever: until stopped). The channel
  // model ramps its fades itself, so that volume and master changes reach a
  // fading channel, and passes 0 as `fadeInMs`; a device asked for a fade-in
  // starts silent and rises to `volume` over that time.
  virtual void play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) = 0;
  virtual void stop(int channel, bool stream) = 0;
  virtual void setVolume(int channel, bool stream, double volume) = 0;
  // Whether the device still plays on that channel (a whole sound ends by itself).
  virtual bool playing(int channel, bool stream) = 0;
  virtual bool canDecodeMp3() = 0;
  // The channel model's clock, in ms, told at the start of each step.
  virtual void tick(double /*now*/) {}
  // Why the device plays silent (no sound card, ...), or "" when it works.
  virtual std::string silentReason() const { return {}; }
};

class Audio {
 public:
  // `resolve` maps a game file name ("Audio/item.wav") to a path, or "" when
  // missing. A null device plays nothing.
  Audio(std::unique_ptr<AudioDevice> device, std::function<std::string(const std::string&)> resolve,
        std::function<void(const std::string&)> log);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loads a whole sound or opens a stream. Owned by `owner`: released when the
  // owner's screen goes (a null owner keeps it until it is released). Loads of
  // the same file share one buffer. A missing file gives a handle that plays
  // nothing (logged once per file).
  Sound loadSound(const std::string& file, const LifetimeRef& owner);
  Sound loadStream(const std::string& file, const LifetimeRef& owner);
  // Idempotent; the buffer is freed once no sound holds it and no channel
  // plays it any more. Releasing never stops a channel.
  void release(Sound sound);
  // Releases every sound of `owner`, and any whose owner has already gone.
  void releaseOwnedBy(const Lifetime* owner);

  // Plays on a numbered channel (replacing what plays there) or on a free one;
  // returns the channel, or -1 when nothing could be played. A sound on a
  // music channel stops the other music channels; a stream stops any other
  // stream. A missing or released sound plays nothing.
  int play(Sound sound, PlayOptions options = {});
  void stop(int channel);
  void stopAll();
  // Fades the channel to silence, stops it, then restores its volume.
  void fadeOut(int channel, double ms);

  // The channel's own volume, 0..1 (clamped): kept across plays and through
  // fades; set it before the channel starts. Default 1.
  void setVolume(int channel, double volume);
  double volume(int channel) const;
  void setMasterVolume(double volume);  // over every channel, music included
  double masterVolume() const;
  // What the device is given for the channel: volume x master x fade.
  double deviceVolume(int channel) const;

  bool isPlaying(int channel) const;
  // The game file name playing on the channel, or "" when silent.
  std::string playingFile(int channel) const;
  // The loop count the channel plays with (kLoopForever), 0 when silent.
  int loops(int channel) const;
  bool fading(int channel) const;

  // Buffers held on the device (loaded and not yet freed).
  size_t bufferCount() const;
  // Sounds the channel model still keeps: the unreleased ones, and released
  // ones whose buffer a channel still plays.
  size_t soundCount() const;

  // Advances fades and notices sounds that have ended; `now` in ms.
  void step(double now);

  bool mp3Supported() const { return mp3_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool mp3_ = false;
};

}  // namespace eng

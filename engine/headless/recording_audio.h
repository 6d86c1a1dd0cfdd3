#pragma once

// The headless audio device: no sound is made. Every call is written to a
// readable log ("play 20 Audio/intro.mp3 loops=-1 vol=0.54") and each
// channel's state is kept, so tests and the script player can ask what plays
// where. A whole WAV sound that does not loop ends by itself after its length
// (read from the file's header); other files play until stopped. The clock is
// the one the channel model passes through tick().

#include <array>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

namespace eng {

class RecordingAudio : public AudioDevice {
 public:
  struct ChannelState {
    bool active = false;  // started and neither stopped nor ended (see endsAt)
    std::string file;     // the game file name last played here
    bool stream = false;
    int loops = 0;
    double volume = 1;  // as the device last got it (master included)
    double startedAt = 0;
    double endsAt = std::numeric_limits<double>::infinity();
  };

  // ---- AudioDevice ----
  int load(const std::string& path, bool stream) override { return loadNamed(path, path, stream); }
  int loadNamed(const std::string& path, const std::string& name, bool stream) override;
  void unload(int handle) override;
  void play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) override;
  void stop(int channel, bool stream) override;
  void setVolume(int channel, bool stream, double volume) override;
  bool playing(int channel, bool stream) override;
  bool canDecodeMp3() override { return mp3_; }
  void tick(double now) override;

  // ---- Queries ----
  // Every call in order, one line each.
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The file playing on the channel, or "" when it is silent.
  std::string file(int channel) const;
  bool isPlaying(int channel) const;
  int loops(int channel) const;      // 0 when silent
  double volume(int channel) const;  // the device volume last set, playing or not
  const ChannelState& channel(int channel) const;
  // Game file names held loaded, in load order (a file loaded twice shows twice).
  std::vector<std::string> loaded() const;
  // Misuse the channel model must never cause: freeing a buffer that still
  // plays, playing a freed or unknown handle, two streams at once.
  const std::vector<std::string>& faults() const { return faults_; }
  double now() const { return now_; }

  // Lets a test pretend MP3 cannot be decoded.
  void setMp3(bool supported) { mp3_ = supported; }

  // The length of a WAV file in ms from its RIFF header, or -1 when the file
  // is not a readable WAV.
  static double wavDurationMs(const std::string& path);

 private:
  struct Loaded {
    std::string name;
    bool stream = false;
    double durationMs = -1;  // -1: never ends by itself
  };
  bool live(int channel) const;
  void record(std::string line);

  std::unordered_map<int, Loaded> loaded_;
  std::vector<int> loadOrder_;
  std::array<ChannelState, kChannelCount> channels_{};
  std::array<int, kChannelCount> handles_{};
  std::vector<std::string> calls_;
  std::vector<std::string> faults_;
  double now_ = 0;
  int next_ = 0;
  bool mp3_ = true;
};

}  // namespace eng

/*
 * Stands in for a sound device by writing each call down as a text line and working out from file
 * lengths when a sound would end. Loading yields a handle, play() ties it to a channel with an end
 * time, and tick() moves the clock and closes channels whose time has come. Misuse goes to a
 * separate fault list instead of stopping the run. Time stands still between ticks, so queries
 * depend on tick() being called.
 */
#include "engine/headless/recording_audio.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace eng {

namespace {

// "0.54", "1", "0.333": short enough to read, precise enough to compare.
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // "1.000" has become "1." by now and ends as "1"; the dot also stops the zero stripping, so
  // "100.000" keeps its zeros.
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as "-0.000" and would otherwise end as "-0".
  if (s == "-0") s = "0";
  return s;
}

bool endsWithWav(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

bool validChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

}  // namespace

// Walks the file's chunks until the sound data and divides its size by the byte rate; -1 means the
// length could not be found.
double RecordingAudio::wavDurationMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return -1;
  // The file was opened at its end, so the read position is its size.
  const std::uint64_t size = std::uint64_t(in.tellg());
  in.seekg(0);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12)) return -1;
  if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
    return -1;
  std::uint64_t pos = 12;
  double byteRate = 0;
  bool haveFmt = false;
  while (pos + 8 <= size) {
    unsigned char chunk[8];
    // Seeking from `pos` each time means it does not matter how much of the previous chunk was
    // read.
    in.seekg(std::streamoff(pos));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return -1;
    std::string id(reinterpret_cast<char*>(chunk), 4);
    std::uint64_t length = le32(chunk + 4);
    pos += 8;
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (length < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      std::uint32_t rate = le32(fmt + 4);
      byteRate = le32(fmt + 8);
      unsigned blockAlign = fmt[12] | fmt[13] << 8;
      // A missing byte rate is rebuilt from the frame rate and frame size: 44100 frames of 4 bytes
      // give 176400 bytes a second.
      if (byteRate == 0) byteRate = double(rate) * blockAlign;
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt || byteRate <= 0) return -1;
      // A header written before the length was known may claim more than the file holds.
      std::uint64_t data = std::min(length, size - pos);
      // For example, 88200 bytes at 176400 a second last 500 ms.
      return double(data) * 1000.0 / byteRate;
    }
    pos += length + (length & 1);  // chunks are padded to even lengths
  }
  return -1;
}

void RecordingAudio::record(std::string line) { calls_.push_back(std::move(line)); }

// Returns a new handle, or 0 on failure. Only WAV files are measured, and one that cannot be
// measured fails to load; other files need only open, and keep the length -1 for unknown.
int RecordingAudio::loadNamed(const std::string& path, const std::string& name, bool stream) {
  std::string what = name + (stream ? " stream" : "");
  Loaded l{name, stream, -1};
  if (endsWithWav(path)) {
    l.durationMs = wavDurationMs(path);
    if (l.durationMs < 0) {
      record("load failed " + what);
      return 0;
    }
  } else if (!std::ifstream(path, std::ios::binary)) {
    record("load failed " + what);
    return 0;
  }
  record("load " + what);
  int handle = ++next_;
  loaded_[handle] = l;
  loadOrder_.push_back(handle);
  return handle;
}

void RecordingAudio::unload(int handle) {
  auto it = loaded_.find(handle);
  if (it == loaded_.end()) {
    faults_.push_back("unload of unknown handle " + std::to_string(handle));
    return;
  }
  // Stopped channels keep their old handle, so the live check is needed to avoid false reports.
  // The unload goes ahead even after a fault.
  for (int ch = 0; ch < kChannelCount; ++ch)
    if (live(ch) && handles_[ch] == handle)
      faults_.push_back("unload of " + it->second.name + " while it plays on " + std::to_string(ch));
  record("unload " + it->second.name);
  loaded_.erase(it);
  loadOrder_.erase(std::find(loadOrder_.begin(), loadOrder_.end(), handle));
}

void RecordingAudio::play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) {
  auto it = loaded_.find(handle);
  if (!validChannel(channel) || it == loaded_.end()) {
    faults_.push_back("play of handle " + std::to_string(handle) + " on " + std::to_string(channel));
    return;
  }
  const Loaded& l = it->second;
  // Recorded before the checks below, so a play with a fault still shows among the calls.
  record("play " + std::to_string(channel) + " " + l.name + " loops=" + std::to_string(loops) +
         " vol=" + number(volume) + (fadeInMs > 0 ? " fade=" + number(fadeInMs) : ""));
  if (stream != l.stream) faults_.push_back("play of " + l.name + " with the wrong kind");
  if (stream) {
    // The device has one music stream: a new one takes it from the other channel.
    for (int ch = 0; ch < kChannelCount; ++ch) {
      if (ch == channel || !live(ch) || !channels_[ch].stream) continue;
      faults_.push_back("stream on " + std::to_string(channel) + " while one plays on " + std::to_string(ch));
      channels_[ch].active = false;
    }
  }
  ChannelState& c = channels_[channel];
  c.active = true;
  c.file = l.name;
  c.stream = stream;
  c.loops = loops;
  c.volume = volume;
  c.startedAt = now_;
  // `loops` counts repeats after the first pass: a 1000 ms sound with loops=2 ends 3000 ms from
  // now. With negative loops or an unknown length it runs until stopped or replaced.
  c.endsAt = (l.durationMs >= 0 && loops >= 0) ? now_ + l.durationMs * (loops + 1)
                                               : std::numeric_limits<double>::infinity();
  handles_[channel] = handle;
}

void RecordingAudio::stop(int channel, bool) {
  record("stop " + std::to_string(channel));
  // Clearing the flag here also keeps tick() from recording an "end" line for a sound that was
  // stopped.
  if (validChannel(channel)) channels_[channel].active = false;
}

void RecordingAudio::setVolume(int channel, bool, double volume) {
  record("volume " + std::to_string(channel) + " " + number(volume));
  if (validChannel(channel)) channels_[channel].volume = volume;
}

bool RecordingAudio::playing(int channel, bool stream) { return live(channel) && channels_[channel].stream == stream; }

void RecordingAudio::tick(double now) {
  now_ = now;
  for (int ch = 0; ch < kChannelCount; ++ch) {
    ChannelState& c = channels_[ch];
    if (c.active && c.endsAt <= now_) {
      c.active = false;
      record("end " + std::to_string(ch) + " " + c.file);
    }
  }
}

bool RecordingAudio::live(int channel) const {
  // The time check matters for a sound of zero length, which is over at once although its flag
  // stays set until the next tick.
  return validChannel(channel) && channels_[channel].active && now_ < channels_[channel].endsAt;
}

std::string RecordingAudio::file(int channel) const { return live(channel) ? channels_[channel].file : ""; }

bool RecordingAudio::isPlaying(int channel) const { return live(channel); }

int RecordingAudio::loops(int channel) const { return live(channel) ? channels_[channel].loops : 0; }

// Unlike the file and loop queries, this answers for a silent channel too, with the last volume
// set.
double RecordingAudio::volume(int channel) const { return validChannel(channel) ? channels_[channel].volume : 0; }

const RecordingAudio::ChannelState& RecordingAudio::channel(int channel) const {
  // Static, so the reference returned for an invalid channel stays valid after the call.
  static const ChannelState none;
  return validChannel(channel) ? channels_[channel] : none;
}

std::vector<std::string> RecordingAudio::loaded() const {
  std::vector<std::string> names;
  for (int handle : loadOrder_) names.push_back(loaded_.at(handle).name);
  return names;
}

}  // namespace eng

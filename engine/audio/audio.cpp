#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

// Stands in when no device was given: loads succeed, nothing ever plays.
class SilentDevice : public AudioDevice {
 public:
  int load(const std::string&, bool) override { return ++next_; }
  void unload(int) override {}
  void play(int, int, bool, int, double, double) override {}
  void stop(int, bool) override {}
  void setVolume(int, bool, double) override {}
  bool playing(int, bool) override { return false; }
  bool canDecodeMp3() override { return true; }
  std::string silentReason() const override { return "no audio device"; }

 private:
  int next_ = 0;
};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

bool validChannel(int channel) { return channel >= 0 && channel < kChannelCount; }

}  // namespace

struct Audio::Impl {
  // One device buffer, shared by every load of the same file (whole or
  // streamed). `refs` counts the unreleased sounds that hold it plus the
  // channels that play it; it is freed when that reaches 0.
  struct Buffer {
    std::string file;
    bool stream = false;
    int handle = 0;
    int refs = 0;
  };
  // One load. A released entry stays as a name while a channel plays its
  // buffer, so that playing it again meanwhile is logged with its file; after
  // that it is erased, so that a long game does not keep one entry for
  // every sound it ever loaded.
  struct Entry {
    std::string file;
    int buffer = 0;  // 0: the file was missing or unreadable
    bool released = false;
    bool owned = false;
    LifetimeWeak owner;
    const Lifetime* ownerKey = nullptr;
  };
  enum class Fade { None, In, Out };
  struct Channel {
    double volume = 1;  // the channel's own volume, kept across plays
    bool active = false;
    int buffer = 0;
    bool stream = false;
    int loops = 0;
    std::string file;
    Fade fade = Fade::None;
    double fadeFrom = 1, fadeStart = 0, fadeMs = 0;
    double level = 1;  // the fade's factor
    double sent = -1;  // the device volume last handed over
  };

  std::unique_ptr<AudioDevice> device;
  std::function<std::string(const std::string&)> resolve;
  std::function<void(const std::string&)> log;
  std::unordered_map<int, Buffer> buffers;
  std::unordered_map<std::string, int> bufferByKey;
  std::unordered_map<int, Entry> entries;
  // The unreleased entries of each owner, so that a screen's teardown costs
  // what that screen loaded.
  std::unordered_map<const Lifetime*, std::vector<int>> byOwner;
  // Released entries kept while a channel plays their buffer, by buffer.
  std::unordered_map<int, std::vector<int>> releasedWhilePlaying;
  std::array<Channel, kChannelCount> channels;
  std::set<std::string> logged;
  double master = 1;
  double now = 0;
  int nextSound = 0;
  int nextBuffer = 0;

  static std::string keyOf(const std::string& file, bool stream) { return (stream ? "stream:" : "whole:") + file; }

  void logOnce(const std::string& key, const std::string& line) {
    if (logged.insert(key).second && log) log(line);
  }

  double deviceVolume(const Channel& c) const { return clamp01(c.volume * master * c.level); }

  void push(int ch) {
    Channel& c = channels[ch];
    if (!c.active) return;
    double v = deviceVolume(c);
    if (v == c.sent) return;
    c.sent = v;
    device->setVolume(ch, c.stream, v);
  }

  void unref(int id) {
    auto it = buffers.find(id);
    if (it == buffers.end()) return;
    if (--it->second.refs > 0) return;
    device->unload(it->second.handle);
    bufferByKey.erase(keyOf(it->second.file, it->second.stream));
    buffers.erase(it);
  }

  // Ends what the channel plays (telling the device when it did not end by
  // itself) and lets go of its buffer. The fade's factor goes back to 1, which
  // is what restores the volume after a fade-out.
  void finish(int ch, bool tellDevice) {
    Channel& c = channels[ch];
    if (!c.active) return;
    if (tellDevice) device->stop(ch, c.stream);
    c.active = false;
    c.fade = Fade::None;
    c.level = 1;
    c.sent = -1;
    c.file.clear();
    c.loops = 0;
    int buffer = c.buffer;
    c.buffer = 0;
    unref(buffer);
    if (!playedAnywhere(buffer)) eraseReleased(buffer);
  }

  bool playedAnywhere(int buffer) const {
    for (const Channel& c : channels)
      if (c.active && c.buffer == buffer) return true;
    return false;
  }

  void eraseReleased(int buffer) {
    auto it = releasedWhilePlaying.find(buffer);
    if (it == releasedWhilePlaying.end()) return;
    for (int id : it->second) entries.erase(id);
    releasedWhilePlaying.erase(it);
  }

  bool alive(int ch) const {
    const Channel& c = channels[ch];
    return c.active && device->playing(ch, c.stream);
  }

  // Notices a sound that ended by itself.
  void sweep(int ch) {
    if (channels[ch].active && !device->playing(ch, channels[ch].stream)) finish(ch, false);
  }

  Sound load(const std::string& file, const LifetimeRef& owner, bool stream) {
    Entry e;
    e.file = file;
    e.owned = owner != nullptr;
    e.owner = owner;
    e.ownerKey = owner.get();
    std::string key = keyOf(file, stream);
    if (auto it = bufferByKey.find(key); it != bufferByKey.end()) {
      e.buffer = it->second;
      ++buffers[e.buffer].refs;
    } else {
      std::string path = resolve ? resolve(file) : std::string();
      if (path.empty()) {
        logOnce("missing:" + file, "audio: sound not found: " + file);
      } else if (int handle = device->loadNamed(path, file, stream); handle <= 0) {
        logOnce("unreadable:" + file, "audio: cannot load " + file);
      } else {
        e.buffer = ++nextBuffer;
        buffers[e.buffer] = Buffer{file, stream, handle, 1};
        bufferByKey[key] = e.buffer;
      }
    }
    int id = ++nextSound;
    if (e.owned) {
      std::vector<int>& mine = byOwner[e.ownerKey];
      // An owner that went without its teardown may have left its address
      // to this one: what it loaded goes first.
      if (!mine.empty() && !isAlive(entries.at(mine.front()).owner)) releaseAll(e.ownerKey);
      byOwner[e.ownerKey].push_back(id);
    }
    entries[id] = std::move(e);
    return Sound{id};
  }

  // Releases one entry: its buffer is let go, and the entry itself is erased
  // now, or once no channel plays that buffer.
  void release(int id) {
    auto it = entries.find(id);
    if (it == entries.end() || it->second.released) return;
    Entry& e = it->second;
    e.released = true;
    int buffer = e.buffer;
    e.buffer = 0;
    if (e.owned) {
      if (auto mine = byOwner.find(e.ownerKey); mine != byOwner.end()) {
        std::erase(mine->second, id);
        if (mine->second.empty()) byOwner.erase(mine);
      }
    }
    if (buffer && playedAnywhere(buffer)) releasedWhilePlaying[buffer].push_back(id);
    else entries.erase(it);
    if (buffer) unref(buffer);
  }

  void releaseAll(const Lifetime* owner) {
    auto mine = byOwner.find(owner);
    if (mine == byOwner.end()) return;
    std::vector<int> ids = std::move(mine->second);
    byOwner.erase(mine);
    for (int id : ids) release(id);
  }

  int freeChannel() {
    for (int ch = kFirstFreeChannel; ch < kChannelCount; ++ch) {
      sweep(ch);
      if (!channels[ch].active) return ch;
    }
    return -1;
  }

  int play(Sound sound, const PlayOptions& o) {
    if (!sound) return -1;
    auto it = entries.find(sound.id);
    if (it == entries.end()) return -1;
    const Entry& e = it->second;
    if (e.released) {
      logOnce("released:" + e.file, "audio: played after release: " + e.file);
      return -1;
    }
    if (!e.buffer) return -1;  // missing: logged at load
    int ch = o.channel;
    if (ch == kAnyChannel) {
      ch = freeChannel();
      if (ch < 0) {
        logOnce("nofree", "audio: no free channel");
        return -1;
      }
    } else if (!validChannel(ch)) {
      logOnce("channel:" + std::to_string(ch), "audio: no channel " + std::to_string(ch));
      return -1;
    }
    Buffer& b = buffers.at(e.buffer);
    ++b.refs;  // held before anything is stopped, so a shared buffer never goes in between
    finish(ch, true);
    for (int other = 0; other < kChannelCount; ++other) {
      if (other == ch || !channels[other].active) continue;
      bool bothMusic = isMusicChannel(ch) && isMusicChannel(other);
      bool bothStreams = b.stream && channels[other].stream;
      if (bothMusic || bothStreams) finish(other, true);
    }
    Channel& c = channels[ch];
    c.active = true;
    c.buffer = e.buffer;
    c.stream = b.stream;
    c.loops = o.loops < 0 ? kLoopForever : o.loops;
    c.file = e.file;
    if (o.fadeInMs > 0) {
      c.fade = Fade::In;
      c.fadeFrom = 0;
      c.fadeStart = now;
      c.fadeMs = o.fadeInMs;
      c.level = 0;
    }
    c.sent = deviceVolume(c);
    device->play(ch, b.handle, b.stream, c.loops, 0, c.sent);
    return ch;
  }

  void stepFade(int ch) {
    Channel& c = channels[ch];
    if (c.fade == Fade::None) return;
    double t = std::clamp((now - c.fadeStart) / c.fadeMs, 0.0, 1.0);
    if (c.fade == Fade::In) {
      c.level = c.fadeFrom + (1 - c.fadeFrom) * t;
      if (t >= 1) c.fade = Fade::None;
    } else {
      if (t >= 1) {
        finish(ch, true);
        return;
      }
      c.level = c.fadeFrom * (1 - t);
    }
    push(ch);
  }
};

Audio::Audio(std::unique_ptr<AudioDevice> device, std::function<std::string(const std::string&)> resolve,
             std::function<void(const std::string&)> log)
    : impl_(std::make_unique<Impl>()) {
  impl_->device = device ? std::move(device) : std::make_unique<SilentDevice>();
  impl_->resolve = std::move(resolve);
  impl_->log = std::move(log);
  if (std::string why = impl_->device->silentReason(); !why.empty() && impl_->log)
    impl_->log("audio: playing silent: " + why);
  mp3_ = impl_->device->canDecodeMp3();
  if (!mp3_ && impl_->log) impl_->log("audio: MP3 cannot be decoded; MP3 sounds and music stay silent");
}

Audio::~Audio() {
  for (int ch = 0; ch < kChannelCount; ++ch) impl_->finish(ch, true);
  for (auto& [id, b] : impl_->buffers) impl_->device->unload(b.handle);
}

Sound Audio::loadSound(const std::string& file, const LifetimeRef& owner) { return impl_->load(file, owner, false); }

Sound Audio::loadStream(const std::string& file, const LifetimeRef& owner) { return impl_->load(file, owner, true); }

void Audio::release(Sound sound) { impl_->release(sound.id); }

void Audio::releaseOwnedBy(const Lifetime* owner) {
  impl_->releaseAll(owner);
  // Owners that went without a teardown of their own: one look per owner.
  std::vector<const Lifetime*> gone;
  for (const auto& [key, ids] : impl_->byOwner)
    if (!ids.empty() && !isAlive(impl_->entries.at(ids.front()).owner)) gone.push_back(key);
  for (const Lifetime* key : gone) impl_->releaseAll(key);
}

int Audio::play(Sound sound, PlayOptions options) { return impl_->play(sound, options); }

void Audio::stop(int channel) {
  if (validChannel(channel)) impl_->finish(channel, true);
}

void Audio::stopAll() {
  for (int ch = 0; ch < kChannelCount; ++ch) impl_->finish(ch, true);
}

void Audio::fadeOut(int channel, double ms) {
  if (!validChannel(channel)) return;
  impl_->sweep(channel);
  auto& c = impl_->channels[channel];
  if (!c.active) return;
  if (ms <= 0) {
    impl_->finish(channel, true);
    return;
  }
  c.fade = Impl::Fade::Out;
  c.fadeFrom = c.level;
  c.fadeStart = impl_->now;
  c.fadeMs = ms;
}

void Audio::setVolume(int channel, double volume) {
  if (!validChannel(channel)) return;
  impl_->channels[channel].volume = clamp01(volume);
  impl_->push(channel);
}

double Audio::volume(int channel) const { return validChannel(channel) ? impl_->channels[channel].volume : 0; }

void Audio::setMasterVolume(double volume) {
  impl_->master = clamp01(volume);
  for (int ch = 0; ch < kChannelCount; ++ch) impl_->push(ch);
}

double Audio::masterVolume() const { return impl_->master; }

double Audio::deviceVolume(int channel) const {
  return validChannel(channel) ? impl_->deviceVolume(impl_->channels[channel]) : 0;
}

bool Audio::isPlaying(int channel) const { return validChannel(channel) && impl_->alive(channel); }

std::string Audio::playingFile(int channel) const { return isPlaying(channel) ? impl_->channels[channel].file : ""; }

int Audio::loops(int channel) const { return isPlaying(channel) ? impl_->channels[channel].loops : 0; }

bool Audio::fading(int channel) const {
  return isPlaying(channel) && impl_->channels[channel].fade != Impl::Fade::None;
}

size_t Audio::bufferCount() const { return impl_->buffers.size(); }

size_t Audio::soundCount() const { return impl_->entries.size(); }

void Audio::step(double now) {
  impl_->now = now;
  impl_->device->tick(now);
  for (int ch = 0; ch < kChannelCount; ++ch) {
    impl_->sweep(ch);
    if (impl_->channels[ch].active) impl_->stepFade(ch);
  }
}

}  // namespace eng

/*
 * Plays whole sounds as SDL_mixer chunks on numbered channels and streamed tracks through the
 * single music stream. Loading hands out integer handles from one counter, and play looks them up
 * in the map that fits the kind of sound. Since there is one stream, the device remembers which
 * channel owns it and ignores stream calls from the others. If the device did not open, load still
 * gives handles and the playback calls return early.
 */
#include "engine/sdl/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace eng {

namespace {

// Half volume gives 0.5 * 128 = 64. The clamp matters below zero too, where SDL_mixer would report
// the volume instead of setting it.
int mixVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

struct MixerDevice::Impl {
  bool sdlAudio = false;  // this device started SDL's audio subsystem
  bool open = false;
  bool mp3 = false;
  std::string reason;
  // Incremented before use, so the first handle is 1 and 0 is left to mean failure.
  int next = 0;
  std::unordered_map<int, Mix_Chunk*> chunks;
  std::unordered_map<int, Mix_Music*> music;
  std::unordered_set<int> silent;  // handles loaded while no device is open
  int musicChannel = -1;           // the channel number that owns the music stream
  int musicHandle = 0;

  // Forgets the owner along with halting, so that later stream calls find no channel to act on.
  void haltMusic() {
    Mix_HaltMusic();
    musicChannel = -1;
    musicHandle = 0;
  }
};

MixerDevice::MixerDevice() : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m.reason = std::string("no audio: ") + SDL_GetError();
    return;
  }
  // Kept apart from open: if the mixer fails to open after this, the destructor must still shut
  // the subsystem down.
  m.sdlAudio = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    m.reason = std::string("cannot open the sound device: ") + Mix_GetError();
    return;
  }
  m.open = true;
  if (Mix_AllocateChannels(kChannelCount) < kChannelCount) SDL_Log("audio: fewer than %d channels", kChannelCount);
  // The decoder lists are complete once the device is open.
  m.mp3 = m.mp3 || Mix_HasMusicDecoder("MP3") == SDL_TRUE;
}

// Playback is halted and the sounds freed while the device is still open; the libraries are shut
// down last.
MixerDevice::~MixerDevice() {
  Impl& m = *impl_;
  if (m.open) {
    Mix_HaltChannel(-1);
    m.haltMusic();
    for (auto& [handle, chunk] : m.chunks) Mix_FreeChunk(chunk);
    for (auto& [handle, music] : m.music) Mix_FreeMusic(music);
    Mix_CloseAudio();
  }
  Mix_Quit();
  if (m.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::opened() const { return impl_->open; }

std::string MixerDevice::silentReason() const { return impl_->reason; }

bool MixerDevice::canDecodeMp3() { return impl_->mp3; }

int MixerDevice::load(const std::string& path, bool stream) {
  Impl& m = *impl_;
  if (!m.open) {
    // Silent: a file that exists still gives a handle, so the game runs the same.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return 0;
    SDL_RWclose(file);
    m.silent.insert(++m.next);
    return m.next;
  }
  if (stream) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
      SDL_Log("audio: cannot open %s: %s", path.c_str(), Mix_GetError());
      return 0;
    }
    m.music[++m.next] = music;
  } else {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      SDL_Log("audio: cannot load %s: %s", path.c_str(), Mix_GetError());
      return 0;
    }
    m.chunks[++m.next] = chunk;
  }
  return m.next;
}

// Handles are never shared between the maps, so at most one branch finds it; an unknown handle
// does nothing.
void MixerDevice::unload(int handle) {
  Impl& m = *impl_;
  m.silent.erase(handle);
  if (auto it = m.chunks.find(handle); it != m.chunks.end()) {
    Mix_FreeChunk(it->second);  // halts any channel still playing it
    m.chunks.erase(it);
  }
  if (auto it = m.music.find(handle); it != m.music.end()) {
    // Ownership must go before the track is freed, or the channel would still claim a stream that
    // is gone.
    if (m.musicHandle == handle) m.haltMusic();
    Mix_FreeMusic(it->second);
    m.music.erase(it);
  }
}

void MixerDevice::play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) {
  Impl& m = *impl_;
  if (!m.open || channel < 0 || channel >= kChannelCount) return;
  if (stream) {
    auto it = m.music.find(handle);
    if (it == m.music.end()) return;
    // Set first: starting the music applies the music volume as it stands.
    Mix_VolumeMusic(mixVolume(volume));
    // Music counts plays (0 and 1 both play once), chunks count repeats.
    int plays = loops < 0 ? -1 : loops + 1;
    int fade = static_cast<int>(std::lround(fadeInMs));
    int played = fade > 0 ? Mix_FadeInMusic(it->second, plays, fade) : Mix_PlayMusic(it->second, plays);
    if (played != 0) {
      SDL_Log("audio: cannot play music on %d: %s", channel, Mix_GetError());
      m.haltMusic();
      return;
    }
    // Starting a track replaces the one before it, so ownership moves here even if another channel
    // held it.
    m.musicChannel = channel;
    m.musicHandle = handle;
    return;
  }
  auto it = m.chunks.find(handle);
  if (it == m.chunks.end()) return;
  // A chunk takes the channel over from the stream. This comes after the lookup, so an unknown
  // handle leaves the music running.
  if (m.musicChannel == channel) m.haltMusic();
  Mix_Volume(channel, mixVolume(volume));
  // With loops at 2, a chunk gets 2 repeats and music gets 3 plays, so both are heard three times.
  int repeats = loops < 0 ? -1 : loops;
  int fade = static_cast<int>(std::lround(fadeInMs));
  int played = fade > 0 ? Mix_FadeInChannel(channel, it->second, repeats, fade)
                        : Mix_PlayChannel(channel, it->second, repeats);
  if (played < 0) SDL_Log("audio: cannot play on %d: %s", channel, Mix_GetError());
}

void MixerDevice::stop(int channel, bool stream) {
  Impl& m = *impl_;
  // The range check also keeps out -1, which SDL_mixer takes to mean all channels.
  if (!m.open || channel < 0 || channel >= kChannelCount) return;
  if (stream) {
    if (m.musicChannel == channel) m.haltMusic();
  } else {
    Mix_HaltChannel(channel);
  }
}

void MixerDevice::setVolume(int channel, bool stream, double volume) {
  Impl& m = *impl_;
  if (!m.open || channel < 0 || channel >= kChannelCount) return;
  if (stream) {
    if (m.musicChannel == channel) Mix_VolumeMusic(mixVolume(volume));
  } else {
    Mix_Volume(channel, mixVolume(volume));
  }
}

bool MixerDevice::playing(int channel, bool stream) {
  Impl& m = *impl_;
  if (!m.open || channel < 0 || channel >= kChannelCount) return false;
  // A track that ends by itself leaves its owner set, so the stream must also be checked for still
  // playing.
  if (stream) return m.musicChannel == channel && Mix_PlayingMusic() != 0;
  return Mix_Playing(channel) != 0;
}

}  // namespace eng

#include "core/music.h"

#include <string>

#include "core/game_state.h"
#include "engine/engine.h"

namespace game {

void changeMusic(const MusicChange& change) {
  auto& audio = eng::engine().audio();
  std::string track(change.track);
  setText("pista", track);
  for (int channel : change.stops)
    if (eng::isMusicChannel(channel)) audio.stop(channel);
  // The volume is set before the track starts, so a music slider at 0 starts
  // it silent; a track that plays on takes it too (after a reset `vmusica`
  // may no longer be what the channel was left at).
  audio.setVolume(change.channel, num("vmusica"));
  if (audio.isPlaying(change.channel) && audio.playingFile(change.channel) == track) return;
  // Streamed with no owner and let go at once: the channel holds the stream
  // while it plays, and it is freed as soon as a later change stops it.
  eng::Sound stream = audio.loadStream(track, nullptr);
  audio.play(stream, {.channel = change.channel, .loops = eng::kLoopForever});
  audio.release(stream);
}

void setMusicVolume(double volume) {
  auto& audio = eng::engine().audio();
  for (int channel : kMusicChannels) audio.setVolume(channel, volume);
}

}  // namespace game

#pragma once

// The music channels and the music change.
//
// Channel 20 loops the start-up track (the one `pista` named when the app
// started). Every other track has a channel of its own, 21 to 25. A music
// change records its track in `pista` (so the next start-up plays it on 20),
// stops the channels it lists and loops its track on its own channel at the
// music volume `vmusica`. The options' music slider sets all six channels.

#include <array>
#include <string_view>

namespace game {

inline constexpr int kMusicChannels[] = {20, 21, 22, 23, 24, 25};

struct MusicChange {
  std::string_view track;      // "Audio/musica.mp3"
  int channel;                 // its own channel
  std::array<int, 5> stops{};  // the music channels it stops first (0: none)
};

// The six changes of the game, and who makes them.
// The act-1 card.
inline constexpr MusicChange kMusicAct1{"Audio/musica.mp3", 21, {20, 22, 23, 24, 25}};
// The manor's front doorway, before it cross-fades into the hall.
inline constexpr MusicChange kMusicHouse{"Audio/mansion.mp3", 22, {20, 21}};
// The act-2, act-3 and final-act cards.
inline constexpr MusicChange kMusicAct2{"Audio/jardines.mp3", 23, {20, 22}};
inline constexpr MusicChange kMusicAct3{"Audio/complejo.mp3", 24, {20, 23}};
inline constexpr MusicChange kMusicFinalAct{"Audio/laboratorio.mp3", 25, {20, 24}};
// The first page of either ending.
inline constexpr MusicChange kMusicEnding{"Audio/musica.mp3", 21, {20, 25}};

// Makes the change: `pista`, the stops, then the track streamed and looping
// on its channel at `vmusica`. When the channel already plays that very
// track (a second ride down to the laboratory, a new game begun after an
// ending) it plays on without a jump, at `vmusica` like a track started anew.
void changeMusic(const MusicChange& change);

// Sets the volume of the six music channels at once (the music slider).
void setMusicVolume(double volume);

}  // namespace game

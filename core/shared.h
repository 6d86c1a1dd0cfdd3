#pragma once

// What start-up prepares once for every screen: the text font's face, the
// button click and the item chime, the start-up track and the particle
// package's handle.

#include <string>

#include "engine/audio/audio.h"

namespace eng {
class Particles;
}

namespace game {

// The face name of the text font.
extern std::string fuente;
// The button click ("Audio/SBoton.wav") and the item chime ("Audio/item.wav").
extern eng::Sound SBoton;
extern eng::Sound sitem;
// The start-up track, the file named by `pista`, looping on channel 20.
extern eng::Sound MusicaFondo;

inline constexpr int kStartupMusicChannel = 20;
// Effect channels that scenes keep for their own loops and stop by number.
inline constexpr int kSceneEffectChannels[] = {2, 5, 8, 11, 15};

// The handle of the particle-effects package.
eng::Particles& Particles();

// Plays the button click or the item chime on any free channel.
void playClick();
void playItemChime();

}  // namespace game

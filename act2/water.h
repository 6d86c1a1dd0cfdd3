#pragma once

// The water the lions spout once they hold their medallions (E40LEONES):
// one emitter under each lion, each throwing two kinds of particle, drops
// and a splash of foam, and one looping water sound on channel 2 however
// many lions spout.

#include "engine/audio/audio.h"

namespace eng {
class Emitter;
struct ParticleType;
}  // namespace eng

namespace patterns {
class Scene;
}

namespace act2 {

inline constexpr int kWaterChannel = 2;

// Clears every particle effect (and marks the scene to clear them again on
// each exit), defines the two kinds and the automatic update, and makes an
// emitter named `name` at (x, y) in the scene group above what is there;
// it is not started.
eng::Emitter* makeFountainJet(patterns::Scene& scene, const char* name, double x, double y);

// Starts a jet made by `makeFountainJet`.
void startJet(eng::Emitter* jet);

// Loops the water sound on its channel, unless the channel already plays.
void startWaterLoop(patterns::Scene& scene, eng::Sound water);

// The two particle kinds.
eng::ParticleType dropsType();
eng::ParticleType splashType();

}  // namespace act2

#pragma once

// The fog that drifts over the grounds: a few slow wisps of smoke near the
// top of the picture that fade in, drift, and fade out after about a minute.
// The guard's cabin has one emitter, the drive two; both use the same
// particle type "Fog".

#include <initializer_list>

namespace eng {
struct ParticleType;
}

namespace patterns {
class Scene;
}

namespace act1 {

struct FogEmitter {
  const char* name;
  double x, y;
  double rate;  // particles per second, for the first second
};

// Clears every particle effect (and marks the scene to clear them again on
// each of its exits), makes the emitters in the scene group above what is
// there, attaches the fog to each, starts them and the automatic update.
void startFog(patterns::Scene& scene, std::initializer_list<FogEmitter> emitters);

// The particle type "Fog" that `startFog` defines.
eng::ParticleType fogType();

}  // namespace act1

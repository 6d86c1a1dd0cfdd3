#pragma once

// The fire that burns in the drawing room's fireplace: flame tongues rising
// slowly from one point, additively blended, one a second for as long as
// the scene is shown.

namespace eng {
struct ParticleType;
}

namespace patterns {
class Scene;
}

namespace act1 {

// Clears every particle effect (and marks the scene to clear them again on
// each of its exits), makes the emitter "Ellama" in the scene group above
// what is there, attaches the flame type "llama", starts it and the
// automatic update.
void startFlames(patterns::Scene& scene);

// The particle type "llama" that `startFlames` defines.
eng::ParticleType flameType();

}  // namespace act1

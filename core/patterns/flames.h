#pragma once

// A fire of flame tongues rising from one point, additively blended, one
// tongue a second for as long as the scene is shown: the drawing room's
// fireplace and the boiler burn with it, each at its own place, size and
// rise speed.

namespace eng {
struct ParticleType;
}

namespace patterns {

class Scene;

struct FireSpec {
  double x = 0, y = 0;  // the emitter, in the scene group, pointing up
  double scale = 1;     // the emitter's scale
  double speed = 3;     // the tongues' rise speed and its variation
  double speedVariation = 5;
};

// The particle type of the flame tongue ("Graficos/efllamag.png", 64 x 75)
// at a rise speed.
eng::ParticleType flameTongue(double speed, double speedVariation);

// Clears every particle effect (and marks the scene to clear them again on
// each of its exits), makes the emitter "Ellama" in the scene group above
// what is there, attaches the flame type "llama", starts it and the
// automatic update.
void startFire(Scene& scene, const FireSpec& fire);

}  // namespace patterns

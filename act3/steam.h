#pragma once

// The steam corridor's jet: one emitter of soft puffs blowing to the right
// from the broken pipe, made through the game's particle package.

namespace eng {
class Emitter;
}
namespace patterns {
class Scene;
}

namespace act3 {

// Clears every running effect, makes the jet in the scene's group, starts
// the package's per-frame update and the emitter. The emitter goes with
// the scene.
eng::Emitter* startSteam(patterns::Scene& scene);

// Stops the jet emitting; the puffs already out live their lifetime.
void stopSteam(eng::Emitter* jet);

}  // namespace act3
